#include "simulator/gateway/Server.h"

#include "platform/Trace.h"
#include "simulator/gateway/Link.h"
#include "simulator/gateway/Method.h"

#include <QPointer>

namespace sim {

Server::Server(Gateway &gateway)
    : m_gateway(gateway)
{
    connect(&m_listener, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_listener.nextPendingConnection())
            adopt(socket);
    });
}

bool Server::listen(quint16 port)
{
    m_listener.close();
    if (!m_listener.listen(QHostAddress::LocalHost, port))
        return false;
    m_port = m_listener.serverPort();
    return true;
}

void Server::setOnline(bool online)
{
    if (std::exchange(m_online, online) == online)
        return;
    if (!online) {
        m_listener.close();
        m_portHold = std::make_unique<QTcpSocket>();
        if (!m_portHold->bind(QHostAddress::LocalHost, m_port, QAbstractSocket::ReuseAddressHint))
            qCWarning(trace) << "The simulated gateway could not keep its port:" << m_portHold->errorString();
        closeLinks();
        m_frozen.reset();
        return;
    }
    m_portHold.reset();
    if (!listen(m_port)) {
        qCWarning(trace) << "The simulated gateway has lost its port:" << errorString();
    }
}

void Server::adopt(QTcpSocket *socket)
{
    new Link(socket, std::bind_front(&Server::receive, this), this);
}

void Server::closeLinks()
{
    for (Link *link : links())
        link->close();
}

void Server::expireLogins()
{
    for (Link *link : links())
        link->authenticated = false;
}

void Server::sendSignal(const QString &name, const QStringList &arguments)
{
    const QByteArray packet = signalPacket(name, arguments);
    if (m_heldSignals)
        m_heldSignals->append(packet);
    else
        whenAwake([this, packet] { broadcast(packet); });
}

void Server::sendRaw(const QByteArray &bytes)
{
    whenAwake([this, bytes] {
        for (Link *link : links())
            link->write(bytes);
    });
}

void Server::thaw()
{
    if (!m_frozen)
        return;
    std::deque<std::function<void()>> held = std::move(*m_frozen);
    m_frozen.reset();
    while (!held.empty() && !m_frozen) {
        const std::function<void()> work = std::move(held.front());
        held.pop_front();
        work();
    }
    // What was handled froze the gateway again: the rest waits for the next thaw, ahead of what comes.
    if (m_frozen)
        m_frozen->insert(m_frozen->begin(), std::make_move_iterator(held.begin()),
                         std::make_move_iterator(held.end()));
}

void Server::whenAwake(std::function<void()> work)
{
    if (m_frozen)
        m_frozen->push_back(std::move(work));
    else
        work();
}

QList<Request> Server::requests(const QString &method) const
{
    QList<Request> result = m_requests;
    if (!method.isEmpty())
        result.removeIf([&](const Request &request) { return request.method != method; });
    return result;
}

QStringList Server::methods() const
{
    QStringList names;
    for (const Request &request : m_requests)
        names.append(request.method);
    return names;
}

QList<Link *> Server::links() const
{
    QList<Link *> open;
    for (QObject *child : children()) {
        if (auto *link = dynamic_cast<Link *>(child); link && link->isOpen())
            open.append(link);
    }
    return open;
}

void Server::receive(Link &link, const QByteArray &message)
{
    if (m_frozen) {
        whenAwake([this, link = QPointer(&link), message] {
            if (link)
                receive(*link, message);
        });
        return;
    }
    std::optional<Request> request = Request::parse(message);
    if (!request)
        return reject(link, {}, "not a request packet");
    request->received = Clock::elapsed();
    m_requests.append(*request);

    const Method *method = Method::find(request->object, request->method);
    if (!method)
        return reject(link, *request, "no such method");
    if (!request->envelopeFault.isEmpty())
        return reject(link, *request, request->envelopeFault);
    if (const QString mismatch = method->mismatch(*request); !mismatch.isEmpty())
        return reject(link, *request, mismatch);

    const Fault fault = faults.take(request->method);
    const Milliseconds delay = m_latency + (fault.kind == Fault::Delay ? fault.delay : 0ms);
    if (fault.kind == Fault::Close)
        link.close();
    else if (fault.kind == Fault::Drop)
        return;
    else if (delay > 0ms)
        callLater(delay, &link, [=, this, &link] {
            whenAwake([=, this, link = QPointer(&link)] {
                if (link)
                    answer(*link, *request, *method, fault);
            });
        });
    else
        answer(link, *request, *method, fault);
}

void Server::answer(Link &link, const Request &request, const Method &method, const Fault &fault)
{
    m_heldSignals.emplace();
    const QByteArray packet = replyTo(link, request, method, fault).packet(request);
    const QByteArrayList caused = *std::exchange(m_heldSignals, std::nullopt);

    if (fault.kind == Fault::Split)
        link.sendSplit(packet);
    else
        link.send(packet);
    for (const QByteArray &message : caused)
        broadcast(message);
}

Reply Server::replyTo(Link &link, const Request &request, const Method &method, const Fault &fault)
{
    if (!link.authenticated && method.trait != Method::BeforeLogin)
        return Reply::failed("not authenticated");

    switch (fault.kind) {
    case Fault::Refuse:
        return method.trait == Method::GivesId ? Reply{wireTexts(fault.status, 0)}
                                               : Reply::refused(fault.status);
    case Fault::Fail:
        return Reply::failed(fault.error);
    case Fault::Answer:
        return {.arguments = fault.arguments};
    default:
        Call call(m_gateway, link, request.values());
        return method.handler(call);
    }
}

void Server::reject(Link &link, const Request &request, const QString &reason)
{
    m_rejections.append(request.method.isEmpty() ? reason : request.method + ": " + reason);
    qCWarning(trace).noquote() << "The simulated gateway rejects" << m_rejections.last();
    link.send(Reply::failed(reason).packet(request));
}

void Server::broadcast(const QByteArray &message)
{
    for (Link *link : links()) {
        if (link->authenticated)
            link->send(message);
    }
}

} // namespace sim

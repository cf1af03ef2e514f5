#pragma once

#include "simulator/gateway/Faults.h"
#include "simulator/gateway/Reply.h"
#include "simulator/gateway/Request.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <deque>
#include <memory>

namespace sim {

class Gateway;
class Link;
struct Method;

/// The gateway's side of the protocol: it accepts links on 127.0.0.1, checks and records their requests,
/// and has them answered.
class Server : public QObject
{
public:
    explicit Server(Gateway &gateway);

    /// Port 0 takes any free one.
    [[nodiscard]] bool listen(quint16 port);
    quint16 port() const { return m_port; }
    QString errorString() const { return m_listener.errorString(); }

    /// Going offline, as a killed process does, closes every link and refuses new ones, and forgets what a
    /// frozen gateway held; the port stays the same.
    void setOnline(bool online);
    bool isOnline() const { return m_online; }

    /// Takes over a connection that was accepted elsewhere.
    void adopt(QTcpSocket *socket);

    qsizetype linkCount() const { return links().size(); }
    void closeLinks();

    /// From now on the open links are answered "not authenticated", until they log in again.
    void expireLogins();

    /// Goes to every authenticated link. A signal that a request causes follows that request's reply.
    void sendSignal(const QString &name, const QStringList &arguments = {});

    /// Writes to every link, with no zero byte added.
    void sendRaw(const QByteArray &bytes);

    /// A frozen gateway, like a stopped process, keeps its links and takes requests in, but handles
    /// nothing and sends nothing. Thawing handles what came meanwhile in order, each request answered
    /// late as a real gateway would, and sends what was held back.
    void freeze() { m_frozen.emplace(); }
    void thaw();
    bool isFrozen() const { return m_frozen.has_value(); }

    /// Every reply, with the signals it causes, goes out that much later than it would; 0 is prompt.
    void setLatency(Milliseconds latency) { m_latency = latency; }

    /// Every request received, in order; or those of one method.
    QList<Request> requests(const QString &method = {}) const;

    /// The method of each request received, in order.
    QStringList methods() const;

    void forgetRequests() { m_requests.clear(); }

    /// One line for each message that broke the protocol. A sound client leaves this empty.
    const QStringList &rejections() const { return m_rejections; }

    Faults faults;

private:
    QList<Link *> links() const;
    void receive(Link &link, const QByteArray &message);
    void answer(Link &link, const Request &request, const Method &method, const Fault &fault);
    Reply replyTo(Link &link, const Request &request, const Method &method, const Fault &fault);
    void reject(Link &link, const Request &request, const QString &reason);
    void broadcast(const QByteArray &message);
    /// Does it now, or once thawed.
    void whenAwake(std::function<void()> work);

    Gateway &m_gateway;
    QTcpServer m_listener;
    /// Bound without listening while the gateway is offline: the port stays its own, refusing connections,
    /// so that no other peer on the machine is given it meanwhile.
    std::unique_ptr<QTcpSocket> m_portHold;
    quint16 m_port = 0;
    bool m_online = true;
    Milliseconds m_latency{0};
    QList<Request> m_requests;
    QStringList m_rejections;
    std::optional<QByteArrayList> m_heldSignals;               ///< Present while a request is being answered.
    std::optional<std::deque<std::function<void()>>> m_frozen; ///< What waits for the thaw.
};

} // namespace sim

#include "qkFramework/Controllers/GatewayChannel.h"

#include "platform/Trace.h"
#include "qkFramework/Communications/PacketTrace.h"
#include "qkFramework/Events/ObjectEvent.h"

namespace {

bool tryToRead(const GatewayChannel::Handler &read, const XmlElement &packet)
{
    try {
        read(Reply(packet));
        return true;
    } catch (const Reply::Unreadable &error) {
        qCWarning(trace).noquote().nospace() << "Error parsing the xml response. Msg: " << error.what()
                                             << "\nXML:" << PacketTrace::masked(packet);
        return false;
    }
}

struct Packets
{
    QList<XmlElement> replies;
    QList<XmlElement> unsolicited;
};

// A message is nearly always a packet itself, but may wrap any number of them.
Packets packetsIn(const XmlElement &message)
{
    Packets packets;
    for (QList<XmlElement> pending{message}; !pending.isEmpty();) {
        const XmlElement element = pending.takeLast();
        if (element.name() == "zbpPacketResponse")
            packets.replies.append(element);
        else if (element.name() == "zbpPacketSignal")
            packets.unsolicited.append(element);
        else
            std::ranges::reverse_copy(element.children(), std::back_inserter(pending));
    }
    return packets;
}

} // namespace

GatewayChannel::GatewayChannel(GenericSocket &link, EventSource &controller)
    : m_link(link)
    , m_controller(controller)
{
    link.subscribe(SocketEvent::ON_MSG_ARRIVED, this, &GatewayChannel::dispatch);
    link.subscribe(SocketEvent::ON_REQUEST_FAILED, this,
                   [this](const QString &methodName) { raise(ObjectEvent::REQUEST_FAILED, methodName); });
    link.subscribe(SocketEvent::ON_REQUEST_SENT, this,
                   [this](const QString &methodName) { raise(ObjectEvent::REQUEST_SENT, methodName); });
    link.subscribe(SocketEvent::ON_REQUEST_ANSWERED, this,
                   [this](const QString &methodName) { raise(ObjectEvent::REQUEST_ANSWERED, methodName); });
    link.subscribe(SocketEvent::ON_REQUEST_UNANSWERED, this,
                   [this](const QString &methodName) { raise(ObjectEvent::REQUEST_UNANSWERED, methodName); });
    link.subscribe(SocketEvent::ON_REQUEST_UNSENT, this,
                   [this](const QString &methodName) { raise(ObjectEvent::REQUEST_UNSENT, methodName); });
    link.subscribe(SocketEvent::ON_HEARD_AGAIN, this, [this] { raise(ObjectEvent::HEARD_AGAIN); });
}

bool GatewayChannel::send(const QString &request, Urgency urgency, std::function<void()> unanswered,
                          std::function<void(bool)> verdict, std::function<void()> unsent)
{
    if (!verdict)
        return m_link.writeToSocket(request, urgency, {}, std::move(unanswered), std::move(unsent));
    // The link fails a request that met silence or never left too, right after telling so.
    const auto silent = std::make_shared<bool>(false);
    const auto toldBy = [silent](std::function<void()> told) {
        return [silent, told = std::move(told)] {
            *silent = true;
            if (told)
                told();
        };
    };
    // The reply goes on to its route once, with the asker that the others joined.
    const auto routes = std::make_shared<bool>(true);
    const auto settle = [this, silent, routes, verdict = std::move(verdict)](const XmlElement &reply) {
        if (!reply) {
            if (!*silent)
                verdict(false);
            return;
        }
        const QPointer<QObject> alive(this);
        verdict(Reply(reply).accepted());
        if (alive && *routes)
            dispatch(reply);
    };
    const bool joined = m_link.writeToSocket(request, urgency, settle, toldBy(std::move(unanswered)),
                                             toldBy(std::move(unsent)));
    *routes = !joined;
    return joined;
}

void GatewayChannel::fetch(const QString &request, Urgency urgency, Handler read,
                           std::function<void()> failed)
{
    fetch(request, urgency, std::move(read), [failed = std::move(failed)](bool) {
        if (failed)
            failed();
    });
}

void GatewayChannel::fetch(const QString &request, Urgency urgency, Handler read,
                           std::function<void(bool answered)> failed)
{
    // An error reply fails the request as well, but the gateway has answered it. One that was never sent
    // for want of a link has not.
    const auto silent = std::make_shared<bool>(false);
    const auto settle = [this, read = std::move(read), failed = std::move(failed),
                         silent](const XmlElement &packet) {
        if (packet) {
            PacketTrace::reply(packet);
            if (tryToRead(read, packet))
                return;
        }
        const QPointer<QObject> alive(this);
        if (failed)
            failed(!*silent && m_link.connected());
        // The link itself reports a request that got no reply.
        if (packet && alive)
            reportUnreadable(packet);
    };
    m_link.writeToSocket(request, urgency, settle, [silent] { *silent = true; });
}

void GatewayChannel::change(const QString &request, std::function<void(bool)> done)
{
    const auto failed = [done] { done(false); };
    const auto read = [this, done = std::move(done)](const Reply &reply) {
        if (raiseVerdict(reply))
            done(reply.accepted());
    };
    fetch(request, Urgency::Asked, read, failed);
}

void GatewayChannel::add(const QString &request, std::function<void(std::optional<int>)> done)
{
    const auto failed = [done] { done(std::nullopt); };
    const auto read = [this, done = std::move(done)](const Reply &reply) {
        const std::optional<int> id = reply.accepted() ? std::optional(reply.id(1)) : std::nullopt;
        if (raiseVerdict(reply))
            done(id);
    };
    fetch(request, Urgency::Asked, read, failed);
}

void GatewayChannel::routeStatus(const QString &methodName)
{
    routeReply(methodName, [this](const Reply &reply) { raiseVerdict(reply); });
}

bool GatewayChannel::raiseVerdict(const Reply &reply)
{
    return raise(reply.accepted() ? ObjectEvent::REQUEST_ACCEPTED : ObjectEvent::REQUEST_REFUSED,
                 reply.method());
}

void GatewayChannel::routeReply(const QString &methodName, Handler handler)
{
    m_replyRoutes[methodName] = std::move(handler);
}

void GatewayChannel::routeSignal(const QString &signalName, Handler handler)
{
    m_signalRoutes[signalName] = std::move(handler);
}

void GatewayChannel::dispatch(const XmlElement &message)
{
    const Packets packets = packetsIn(message);
    for (const XmlElement &packet : packets.replies) {
        PacketTrace::reply(packet);
        if (!deliver(packet, packet.child("methodName").text(), m_replyRoutes, "Arrived"))
            return;
    }
    for (const XmlElement &packet : packets.unsolicited) {
        PacketTrace::signal(packet);
        if (!deliver(packet, packet.child("signalName").text(), m_signalRoutes, "Arrrived"))
            return;
    }
}

// Tells whether to go on with the message's other packets.
bool GatewayChannel::deliver(const XmlElement &packet, const QString &name, const Routes &routes,
                             const char *suffix)
{
    const QPointer<QObject> alive(this);
    if (const Handler handler = routes.value(name)) {
        if (tryToRead(handler, packet))
            return !alive.isNull();
        reportUnreadable(packet);
        return false;
    }

    const std::string type = name.toStdString() + suffix;
    return raise(Event<QStringList>{type}, Reply(packet).texts());
}

void GatewayChannel::reportUnreadable(const XmlElement &packet)
{
    if (packet.name() == "zbpPacketResponse")
        raise(ObjectEvent::REQUEST_FAILED, packet.child("methodName").text());
}

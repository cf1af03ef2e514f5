#pragma once

#include "qkFramework/Communications/GenericSocket.h"
#include "qkFramework/Communications/Reply.h"

#include <QHash>
#include <QPointer>

/// What the collaborators of a `VelluneController` talk through: it sends their requests, brings each
/// reply to its own handler, and raises their events on the controller.
///
/// A reply that its handler cannot read is raised as `REQUEST_FAILED`, like one that never came.
///
/// Raising an event may destroy the controller with all its collaborators. So raise last, or go on only
/// if `raise` returns true.
class GatewayChannel : public QObject
{
public:
    /// Reads all that it needs before it changes anything, since reading may throw.
    using Handler = std::function<void(const Reply &)>;

    GatewayChannel(GenericSocket &link, EventSource &controller);

    /// The reply goes to the route of its name; `unanswered` is called if none comes. `verdict` learns,
    /// before the reply goes on, whether the gateway took this very request, as its status says; false
    /// too for an error in its place. `unsent` is called, in place of the verdict, when it never left for
    /// want of a link. True when an `Own` request joined the same one already queued, whose one reply goes
    /// to the route once.
    bool send(const QString &request, Urgency urgency = Urgency::Asked, std::function<void()> unanswered = {},
              std::function<void(bool accepted)> verdict = {}, std::function<void()> unsent = {});

    /// Calls `failed` when no reply comes or `read` finds it unreadable.
    void fetch(const QString &request, Urgency urgency, Handler read, std::function<void()> failed = {});
    /// The same, but `failed` learns whether the gateway answered: with an error, or with a reply that can't
    /// be read, as a refusal's status without the record is. It didn't when the request met silence or the
    /// link went while it was out.
    void fetch(const QString &request, Urgency urgency, Handler read,
               std::function<void(bool answered)> failed);

    /// For a request that changes something; `done` learns whether the gateway made the change.
    void change(const QString &request, std::function<void(bool accepted)> done);

    /// For a request that adds a record; `done` gets its id, if the gateway made it.
    void add(const QString &request, std::function<void(std::optional<int> id)> done);

    /// For a change whose reply is its status, and that nothing else reads.
    void routeStatus(const QString &methodName);
    /// Raises whether the gateway made the change that `reply` answers; false when that has destroyed the
    /// controller.
    bool raiseVerdict(const Reply &reply);

    /// Calls `heard` each time the gateway answers again after a request met silence, until `owner` ends.
    void whenHeardAgain(QObject *owner, std::function<void()> heard)
    {
        m_link.subscribe(SocketEvent::ON_HEARD_AGAIN, owner, std::move(heard));
    }

    void routeReply(const QString &methodName, Handler handler);
    void routeSignal(const QString &signalName, Handler handler);

    template<typename Payload, typename... Value>
    bool raise(Event<Payload> event, Value &&...payload)
    {
        const QPointer<QObject> alive(this);
        m_controller.raise(event, std::forward<Value>(payload)...);
        return !alive.isNull();
    }

    /// A handler that raises `event` with what `parse` makes of the reply.
    template<typename Payload, typename Parser>
    Handler raising(Event<Payload> event, Parser parse)
    {
        return [this, event, parse](const Reply &reply) { raise(event, std::invoke(parse, reply)); };
    }

    Handler raising(Event<> event)
    {
        return [this, event](const Reply &) { raise(event); };
    }

private:
    using Routes = QHash<QString, Handler>;

    void dispatch(const XmlElement &message);
    bool deliver(const XmlElement &packet, const QString &name, const Routes &routes, const char *suffix);
    void reportUnreadable(const XmlElement &packet);

    GenericSocket &m_link;
    EventSource &m_controller;
    Routes m_replyRoutes;
    Routes m_signalRoutes;
};

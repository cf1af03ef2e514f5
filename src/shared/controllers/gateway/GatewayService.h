#pragma once

#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/gateway/GatewayConnection.h"

/// A collaborator of the `CommunicationsController` that works with the controller of the current attempt.
class GatewayService : public QObject
{
public:
    GatewayService(CommunicationsController &front, GatewayConnection &connection)
        : m_front(front)
        , m_connection(connection)
    {
        connection.subscribe(GatewayConnection::ATTEMPT_STARTED, this, [this] {
            gateway()->subscribe(ObjectEvent::REQUEST_FAILED, this, &GatewayService::onRequestFailed);
            attach(*gateway());
        });
    }

protected:
    /// How long the gateway is given to carry a removal out before its list is read again.
    static constexpr auto RELOAD_AFTER_REMOVAL = 1000ms;

    /// Subscribes to a new attempt's controller and forgets what belonged to the last one.
    virtual void attach(VelluneController & /*controller*/) {}
    virtual void onRequestFailed(const QString & /*method*/) {}

    CommunicationsController &front() const { return m_front; }
    GatewayConnection &connection() const { return m_connection; }
    VelluneController *gateway() const { return m_connection.gateway(); }
    bool readsSingleItems() const { return m_front.IsFeaturePresent("get_single_item"); }

    /// Raises an event of the gateway's controller again, as `to`.
    template<typename Payload>
    void relay(Event<Payload> from, Event<Payload> to)
    {
        gateway()->subscribe(from, this, [this, to](const Payload &payload) { m_front.raise(to, payload); });
    }

    void relay(Event<> from, Event<> to)
    {
        gateway()->subscribe(from, this, [this, to] { m_front.raise(to); });
    }

private:
    CommunicationsController &m_front;
    GatewayConnection &m_connection;
};

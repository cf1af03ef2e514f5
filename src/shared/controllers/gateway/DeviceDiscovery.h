#pragma once

#include "shared/controllers/gateway/GatewayService.h"

/// Starts the radio network and opens it for joining, with a countdown. Its operations need a gateway
/// controller.
class DeviceDiscovery final : public GatewayService
{
public:
    DeviceDiscovery(CommunicationsController &front, GatewayConnection &connection);

    void startNetwork(int channel, quint32 address, Urgency urgency = Urgency::Asked);
    /// Opens the network, after starting it if need be.
    void start(int seconds, quint32 target);
    void permitJoin(int seconds, quint32 target);
    void stop(quint32 target, bool send);

    bool isRunning() const { return m_countdown.isActive(); }
    int secondsLeft() const { return m_length - m_ticks; }

private:
    struct Request
    {
        int seconds = 0;
        quint32 target = 0;
    };

    void attach(VelluneController &controller) override;
    void onRequestFailed(const QString &method) override;
    void onRefused(const QString &method);
    void onNetworkStartedSignal(const QString &status);
    void startPending();
    void tick();
    void onNodeAdded(std::optional<quint32> address);
    void onDevicesListed(const QList<Device> &devices);

    bool m_networkStarted = false;
    bool m_openingUnanswered = false;
    std::optional<Request> m_pending;
    int m_length = 0;
    int m_ticks = 0;
    Timer m_countdown;
    /// Joined during a discovery, and not yet found in a device list.
    QList<quint32> m_joined;
};

#include "shared/controllers/gateway/DeviceDiscovery.h"

#include "shared/controllers/NotificationsManager.h"

namespace {

constexpr int DEFAULT_CHANNEL = 11;
constexpr auto NOTICE_TEXT = "Device Discovery";
constexpr auto PERMIT_JOIN = "Node_PermitJoin";

} // namespace

DeviceDiscovery::DeviceDiscovery(CommunicationsController &front, GatewayConnection &connection)
    : GatewayService(front, connection)
{
    // After the lists' own listeners, so that what tells of the device finds it listed.
    front.subscribe(VelluneCommunicationEvent::ON_GET_DEVICES_SUCCEEDED, this,
                    &DeviceDiscovery::onDevicesListed, {.priority = -1});
}

void DeviceDiscovery::startNetwork(int channel, quint32 address, Urgency urgency)
{
    if (front().IsFeaturePresent("network_started_signal"))
        gateway()->subscribe(ObjectEvent::NWK_NWK_STARTED, this, &DeviceDiscovery::onNetworkStartedSignal);
    if (address == 0)
        gateway()->StartNetwork(channel, urgency);
    else
        gateway()->StartNetworkExt(address, channel, urgency);
}

void DeviceDiscovery::start(int seconds, quint32 target)
{
    if (m_networkStarted || front().IsFeaturePresent("network_auto_start")) {
        permitJoin(seconds, target);
        return;
    }
    m_pending = {seconds, target};
    startNetwork(DEFAULT_CHANNEL, 0);
}

void DeviceDiscovery::permitJoin(int seconds, quint32 target)
{
    if (isRunning())
        return;
    m_length = std::max(seconds, 1);
    m_ticks = 0;
    m_countdown.startRepeating(1s, [this] { tick(); });

    NotificationsManager &notifications = NotificationsManager::Instance();
    notifications.stopNotificationTimer(NOTICE_TEXT);
    notifications.addNotification(NOTICE_TEXT,
                                  {.type = Notification::NOTICE, .lifetime = std::chrono::seconds(seconds)});
    gateway()->PermitJoin(target, seconds);
}

void DeviceDiscovery::stop(quint32 target, bool send)
{
    m_countdown.stop();
    m_ticks = 0;
    if (send)
        gateway()->PermitJoin(target, 0);
    NotificationsManager::Instance().stopNotificationTimer(NOTICE_TEXT);
    front().raise(VelluneCommunicationEvent::DISCOVERY_COMPLETE);
}

void DeviceDiscovery::attach(VelluneController &controller)
{
    m_pending.reset();
    m_joined.clear();
    controller.subscribe(ObjectEvent::NEW_NODE_ADDED, this, &DeviceDiscovery::onNodeAdded);
    // Before the answers are relayed, whose listeners ask whether a discovery runs.
    const Delivery early{.priority = 1};
    controller.subscribe(
        ObjectEvent::PING_RESPONSE, this,
        [this](const PingInfo &ping) { m_networkStarted = ping.networkStarted(); }, early);
    controller.subscribe(ObjectEvent::START_NETWORK_RESPONSE, this, &DeviceDiscovery::startPending, early);
    controller.subscribe(ObjectEvent::REQUEST_REFUSED, this, &DeviceDiscovery::onRefused, early);
    controller.subscribe(
        ObjectEvent::REQUEST_UNANSWERED, this,
        [this](const QString &method) { m_openingUnanswered |= method == PERMIT_JOIN; }, early);
}

// Left pending, it would open the network at some later start that nobody meant as a discovery.
void DeviceDiscovery::onRequestFailed(const QString &method)
{
    if (method == "Nwk_Start")
        m_pending.reset();
    // Unanswered, the network may be open all the same, so the countdown goes on.
    else if (method == PERMIT_JOIN && !std::exchange(m_openingUnanswered, false))
        onRefused(method);
}

// A countdown would tell of a network that the gateway has not opened.
void DeviceDiscovery::onRefused(const QString &method)
{
    if (method == PERMIT_JOIN && isRunning())
        stop(0, false);
}

void DeviceDiscovery::onNetworkStartedSignal(const QString &status)
{
    startPending();
    front().raise(VelluneCommunicationEvent::STARTED_NETWORK_SIGNAL, status);
}

void DeviceDiscovery::startPending()
{
    if (const auto request = std::exchange(m_pending, std::nullopt))
        permitJoin(request->seconds, request->target);
}

void DeviceDiscovery::tick()
{
    ++m_ticks;
    front().raise(VelluneCommunicationEvent::DISCOVERY_TICK);
    // The gateway closes the network by itself.
    if (isRunning() && secondsLeft() <= 0)
        stop(0, false);
}

void DeviceDiscovery::onNodeAdded(std::optional<quint32> address)
{
    if (address && isRunning() && !m_joined.contains(*address))
        m_joined.append(*address);
}

// The device list that the gateway's news of a new node brings names it.
void DeviceDiscovery::onDevicesListed(const QList<Device> &devices)
{
    for (const Device &device : devices) {
        if (!m_joined.removeOne(device.deviceAddress))
            continue;
        const QString notice = device.deviceName + " has joined the network.";
        NotificationsManager::Instance().addNotification(notice);
        front().raise(VelluneCommunicationEvent::DEVICE_JOINED, notice);
    }
}

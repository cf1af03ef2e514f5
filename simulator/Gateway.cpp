/*
 * Keeps a simulated home network in memory and signals the app through `server`. Devices enter
 * through addDevice(), which settles their addresses and forwards the frames they send; join()
 * adds the announcement. Nearby nodes wait in a queue that moves only while the joining window is
 * open. Reboots and upgrades run as steps on one timer, `m_power`, so their effects come seconds
 * after the call has returned.
 */
#include "simulator/Gateway.h"

#include "platform/Trace.h"
#include "simulator/devices/Catalogue.h"
#include "simulator/gateway/LogFormats.h"

#include <QRandomGenerator>

namespace sim {
namespace {

constexpr quint64 IEEE_PREFIX = 0x00124B00'1C000000;

// Unique, and with a last byte that varies, since the app names unnamed devices after the low bytes.
quint64 madeUpIeee(quint16 address)
{
    // The address fills bits 8 to 23, which the prefix leaves zero, and that makes the result
    // unique. The last byte lies between 1 and 255: address 26 gives 962 % 255 + 1 = 198, so the
    // whole ends in 001AC6.
    return IEEE_PREFIX | quint64(address) << 8 | quint8(address * 37 % 255 + 1);
}

void boot(Server &server, quint16 port)
{
    server.setOnline(true);
    if (port == server.port() || server.listen(port))
        return;
    qCWarning(trace) << "The simulated gateway cannot move to port" << port << server.errorString();
    std::ignore = server.listen(server.port());
}

} // namespace

Gateway::Gateway()
{
    if (!server.listen(0))
        throw std::runtime_error("The simulated gateway finds no port: "
                                 + server.errorString().toStdString());
    // Keeps the setting equal to the port in use, so that boot() has nothing to move unless the
    // setting changes.
    settings.lan.port = port();
}

Device &Gateway::addDevice(Node node)
{
    // The counter skips addresses that callers chose themselves and does not go back when a device
    // is removed. The address must be settled first, since the made-up IEEE address is derived
    // from it.
    if (node.address == Node::ANY_ADDRESS) {
        while (findDevice(m_nextAddress))
            ++m_nextAddress;
        node.address = m_nextAddress++;
    }
    if (node.ieee == Node::ANY_IEEE)
        node.ieee = madeUpIeee(node.address);

    // The vector holds pointers, so this reference, which the handler below captures, stays valid
    // while more devices are added.
    Device &added = *m_devices.emplace_back(makeDevice(node));
    added.subscribe(Device::FRAME_SENT, this, [this, &added](const Frame &frame) {
        server.sendSignal(frame.cached ? "Node_ClusterCacheCmdRsp" : "Node_ClusterCmdRsp",
                          wireTexts(frame.mode, added.node.address, frame.endpoint, frame.cluster,
                                    frame.command, 0, frame.payload));
    });
    return added;
}

Device &Gateway::join(const Node &node)
{
    Device &joined = addDevice(node);
    server.sendSignal("Node_NewNodeAdded", wireTexts(joined.node.address));
    return joined;
}

bool Gateway::removeDevice(quint16 address)
{
    if (std::erase_if(m_devices, [=](const auto &device) { return device->node.address == address; }) == 0)
        return false;

    for (Area &area : home.areas)
        area.nodes.removeAll(address);
    // A group may have the same number as the removed device, so bindings to groups go only when
    // the device is their source.
    home.bindings.removeIf([=](const Binding &binding) {
        return binding.source == address || (!binding.toGroup && binding.destination == address);
    });
    server.sendSignal("Node_NodeRemoved", wireTexts(address));
    return true;
}

void Gateway::bringNearby(const Node &node)
{
    m_nearby.append(node);
    admitNearbyDevices();
}

void Gateway::permitJoining(std::chrono::seconds duration)
{
    // The callback is empty because the running timer is itself the open window;
    // isJoiningPermitted() only asks whether it is active.
    if (duration > 0s)
        m_joinWindow.startOnce(duration, [] {});
    else
        m_joinWindow.stop();
    admitNearbyDevices();
}

void Gateway::admitNearbyDevices()
{
    if (m_nearby.isEmpty() || !isJoiningPermitted())
        return;
    // One node joins per round, so two waiting nodes arrive after 3 and 6 seconds. The window may
    // close during the wait, hence the second check; the node then stays queued for the next
    // permitJoining().
    m_nextJoin.startOnce(JOIN_TIME, [this] {
        if (isJoiningPermitted())
            join(m_nearby.takeFirst());
        admitNearbyDevices();
    });
}

QList<Device *> Gateway::devices() const
{
    // The pointers remain the gateway's own and dangle once removeDevice() or factoryReset() has
    // dropped the device.
    QList<Device *> all;
    for (const auto &device : m_devices)
        all.append(device.get());
    return all;
}

void Gateway::startCheckIns()
{
    m_checkIns.startRepeating(CHECK_IN_PERIOD, [this] {
        for (Device *device : devices())
            device->checkIn();
    });
}

Device *Gateway::findDevice(quint16 address) const
{
    const auto found =
        std::ranges::find(m_devices, address, [](const auto &device) { return device->node.address; });
    return found == m_devices.end() ? nullptr : found->get();
}

Device *Gateway::findDevice(const QString &name) const
{
    const auto found =
        std::ranges::find(m_devices, name, [](const auto &device) { return device->node.name; });
    return found == m_devices.end() ? nullptr : found->get();
}

bool Gateway::hasCoordinator(quint16 address) const
{
    const Device *found = findDevice(address);
    return address == 0 || settings.radio.unusedControllers.contains(address)
           || (found && found->role() == Role::Coordinator);
}

void Gateway::addLogRecord(Severity severity, const QString &title, const QString &description)
{
    home.log.add({.severity = severity,
                  .title = title,
                  .description = description,
                  .time = QDateTime::fromSecsSinceEpoch(time())});
    server.sendSignal("Sys_LogJson", wireTexts(jsonLog(home.log.all(), 0, 1)));
}

void Gateway::sendMessage(const QString &message, const QString &type)
{
    server.sendSignal("Message_from_Server", type.isEmpty() ? wireTexts(message) : wireTexts(message, type));
}

qint64 Gateway::time() const
{
    return Clock::now().toSecsSinceEpoch() + settings.clockSkew;
}

void Gateway::reboot()
{
    m_power.startOnce(SHUTDOWN_TIME, [this] {
        // The window is closed before the server goes offline. The port setting is read only at
        // the end of the boot, so a change to it takes effect through a reboot.
        permitJoining(0s);
        server.setOnline(false);
        m_power.startOnce(BOOT_TIME, [this] { boot(server, quint16(settings.lan.port)); });
    });
}

bool Gateway::upgrade()
{
    if (!firmware.upgrade)
        return false;
    m_power.startOnce(UPGRADE_TIME, [this] {
        // Taking the image out makes a later upgrade() return false until a new one is set.
        const FirmwareImage installed = *std::exchange(firmware.upgrade, std::nullopt);
        firmware.version = installed.version;
        firmware.revision = installed.revision;
        addLogRecord(Severity::Notice, "Firmware", "The gateway was upgraded to " + firmware.version + '.');
        reboot();
    });
    return true;
}

void Gateway::factoryReset()
{
    std::erase_if(m_devices, [](const auto &device) { return device->role() != Role::Coordinator; });
    // The log is copied into the new home before the assignment; every other part falls back to
    // its default.
    home = {.log = home.log};
}

bool Gateway::recoverPassword()
{
    if (settings.recoveryMail.isEmpty())
        return false;
    settings.temporaryPassword = QString::number(QRandomGenerator::global()->generate64(), 36).right(8);
    raise(MAIL_SENT, QString("To %1: your temporary password is %2")
                         .arg(settings.recoveryMail, settings.temporaryPassword));
    return true;
}

} // namespace sim

#pragma once

#include "platform/EventSource.h"
#include "platform/Timer.h"
#include "simulator/devices/Device.h"
#include "simulator/gateway/Home.h"
#include "simulator/gateway/Server.h"
#include "simulator/gateway/Settings.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace sim {

/// Stands in for a Vellune gateway. It starts empty and listening on a free port of 127.0.0.1. Its
/// records are open: set them up before a test and look at them after it.
class Gateway : public EventSource
{
public:
    /// The text of a mail that the gateway would send to its recovery address.
    static constexpr Event<QString> MAIL_SENT{"mailSent"};

    static constexpr Milliseconds JOIN_TIME = 3s;
    static constexpr Milliseconds UPGRADE_TIME = 5s;
    static constexpr Milliseconds SHUTDOWN_TIME = 1s;
    static constexpr Milliseconds BOOT_TIME = 8s;

    /// Far shorter than a real sensor's, because the app hears a device only once it has shown it.
    static constexpr Milliseconds CHECK_IN_PERIOD = 3s;

    Gateway();

    quint16 port() const { return server.port(); }

    /// Adds a device of the kind that its model names, without telling the app. An address or IEEE
    /// address that `node` leaves open is made up.
    Device &addDevice(Node node);

    /// Adds a device and announces it.
    Device &join(const Node &node);

    /// Removes a device from the network, its areas and its bindings, and announces that.
    bool removeDevice(quint16 address);

    /// A device that joins `JOIN_TIME` after the network has been opened.
    void bringNearby(const Node &node);

    /// Opens the network for that long; no time closes it.
    void permitJoining(std::chrono::seconds duration);
    bool isJoiningPermitted() const { return m_joinWindow.isActive(); }

    QList<Device *> devices() const;

    /// From now on the sensors check in every `CHECK_IN_PERIOD`. Until then they only tell of changes.
    void startCheckIns();

    /// Null when there is none.
    Device *findDevice(quint16 address) const;
    Device *findDevice(const QString &name) const;

    /// The device of that address or name. Throws unless there is one and it is a `Kind`.
    template<typename Kind = Device>
    Kind &device(const auto &addressOrName) const
    {
        if (auto *found = dynamic_cast<Kind *>(findDevice(addressOrName)))
            return *found;
        throw std::out_of_range("The simulated gateway has no such device");
    }

    /// Whether requests for a coordinator can go to `address`; 0 always means the gateway's own.
    bool hasCoordinator(quint16 address) const;

    /// Adds a record to the log and announces it.
    void addLogRecord(Severity severity, const QString &title, const QString &description);

    /// Has the app show a message; the type "wait" blocks it meanwhile.
    void sendMessage(const QString &message, const QString &type = {});

    /// Seconds since 1970 on the gateway's own clock.
    qint64 time() const;

    /// Goes offline after `SHUTDOWN_TIME`, for `BOOT_TIME`.
    void reboot();

    /// Installs `firmware.upgrade` and reboots; false when there is none.
    bool upgrade();

    /// Forgets the home and every device but the coordinators. The settings and the log stay.
    void factoryReset();

    /// Mails a temporary password; false without a recovery address.
    bool recoverPassword();

    Firmware firmware;
    Settings settings;
    Home home;
    Server server{*this};

private:
    void admitNearbyDevices();

    std::vector<std::unique_ptr<Device>> m_devices;
    quint16 m_nextAddress = 0x1A;
    QList<Node> m_nearby;
    Timer m_joinWindow;
    Timer m_nextJoin;
    Timer m_power;
    Timer m_checkIns;
};

} // namespace sim

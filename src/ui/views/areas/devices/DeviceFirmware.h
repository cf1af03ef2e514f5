#pragma once

#include "platform/Http.h"
#include "platform/Timer.h"
#include "shared/extended/ExtendedDevice.h"
#include "ui/components/BusyNotificator.h"
#include "ui/views/AwaitedAnswer.h"

class View;

/// The firmware section of the device editor: the versions that a device reports, the upgrade that the
/// device firmware list has for it, and a charger's image commands.
class DeviceFirmware : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The device editor owns it")
    Q_PROPERTY(QString versions READ versions NOTIFY changed)
    Q_PROPERTY(bool upgradeOffered READ isUpgradeOffered NOTIFY changed)
    /// The gateway has taken an upgrade, which the device has yet to install.
    Q_PROPERTY(bool upgradeUnderWay READ isUpgradeUnderWay NOTIFY changed)
    Q_PROPERTY(bool chargerCommands READ hasChargerCommands NOTIFY changed)
    /// The gateway has yet to answer whether it passed a command on to the charger: one waits for another.
    Q_PROPERTY(bool commandingCharger READ isCommandingCharger NOTIFY changed)

public:
    /// Shows its waits in the strip of `view`, whose input a charger's command holds until the answer.
    DeviceFirmware(std::shared_ptr<ExtendedDevice> device, View &view);

    /// Shows the cached versions, and asks the device for the others that its model declares.
    void load();

    /// A line for each version known so far.
    QString versions() const { return m_lines.join('\n'); }
    bool isUpgradeOffered() const;
    bool isUpgradeUnderWay() const;
    bool hasChargerCommands() const;
    bool isCommandingCharger() const { return m_commandingCharger.isActive(); }

    /// The gateway loads the image from the maker and offers it to the device, which installs it.
    Q_INVOKABLE void upgrade();
    Q_INVOKABLE void loadChargerImage100() { loadChargerImage(0); }
    Q_INVOKABLE void loadChargerImage101() { loadChargerImage(1); }
    Q_INVOKABLE void evseForceUpdate();

signals:
    void changed();

private:
    struct VersionKind;

    void load(const VersionKind &kind);
    void loadChargerVersion();
    void requestUpgrade(const QString &imageAddress);
    void onUpgradeAnswer(int status);
    /// The device runs the upgrade some time after the gateway took it: while the upgrade is under way,
    /// its versions are read again now and then.
    void readUpgradedVersions();
    void readVersions();
    /// 0 is image 100, and 1 image 101. The charger then runs another version, which is read again.
    void loadChargerImage(quint8 image);
    /// Sends a command to the charger, once the gateway has answered the one before. `what` ends "The
    /// charger has been told to"; a command that `changesVersion` is followed by a read of that version.
    void commandCharger(const QString &what, bool changesVersion, const std::function<void()> &send);
    void holdInput(bool held);
    void onDeviceVersionInfoArrived(const VersionInfo &record);
    void showDeviceVersionInfo(const VersionInfo &record);
    /// A version read again takes the place of the one shown.
    void showLine(QLatin1StringView label, const QString &version, bool first = false);
    void checkFirmwareList();
    bool isUpdatable() const;

    std::shared_ptr<ExtendedDevice> m_device;
    View &m_view;
    BusyNotificator *m_strip;
    bool m_holding = false;
    QStringList m_lines;
    std::optional<int> m_fileVersion;
    bool m_hasChargerVersion = false;
    AwaitedAnswer m_upgrading;
    AwaitedAnswer m_commandingCharger;
    Timer m_upgradeReads;
    HttpClient::Handle m_listRequest;
};

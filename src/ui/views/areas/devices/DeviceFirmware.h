#pragma once

#include "platform/Http.h"
#include "platform/Timer.h"
#include "shared/extended/ExtendedDevice.h"
#include "ui/components/BusyNotificator.h"
#include "ui/views/AwaitedAnswer.h"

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
    /// The gateway has yet to answer whether it passed an image command on to the charger.
    Q_PROPERTY(bool loadingImage READ isLoadingImage NOTIFY changed)

public:
    DeviceFirmware(std::shared_ptr<ExtendedDevice> device, BusyNotificator *strip);

    /// Shows the cached versions, and asks the device for the others that its model declares.
    void load();

    /// A line for each version known so far.
    QString versions() const { return m_lines.join('\n'); }
    bool isUpgradeOffered() const;
    bool isUpgradeUnderWay() const;
    bool hasChargerCommands() const;
    bool isLoadingImage() const { return m_loadingImage.isActive(); }

    /// The gateway loads the image from the maker and offers it to the device, which installs it.
    Q_INVOKABLE void upgrade();
    Q_INVOKABLE void loadChargerImage100() { loadChargerImage(0); }
    Q_INVOKABLE void loadChargerImage101() { loadChargerImage(1); }
    Q_INVOKABLE void evseForceUpdate() { m_device->evseForceUpdate(); }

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
    void onDeviceVersionInfoArrived(const VersionInfo &record);
    void showDeviceVersionInfo(const VersionInfo &record);
    /// A version read again takes the place of the one shown.
    void showLine(QLatin1StringView label, const QString &version, bool first = false);
    void checkFirmwareList();
    bool isUpdatable() const;

    std::shared_ptr<ExtendedDevice> m_device;
    BusyNotificator *m_strip;
    QStringList m_lines;
    std::optional<int> m_fileVersion;
    bool m_hasChargerVersion = false;
    AwaitedAnswer m_upgrading;
    AwaitedAnswer m_loadingImage;
    Timer m_upgradeReads;
    HttpClient::Handle m_listRequest;
};

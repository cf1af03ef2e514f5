#include "ui/views/areas/devices/DeviceFirmware.h"

#include "shared/Settings.h"
#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/DeviceRelease.h"
#include "ui/components/popups/MessagePopup.h"

namespace {

constexpr Milliseconds PROGRESS_TIME = 500ms;

QString hexadecimal(int version)
{
    return QString::number(version, 16).toUpper();
}

bool gatewayUpgradesDevices()
{
    return CommunicationsController::Instance().IsFeaturePresent("device_ota_upgrade");
}

void showProgress(BusyNotificator &strip, const QString &text)
{
    strip.Label(text);
    strip.show(true, PROGRESS_TIME);
}

} // namespace

struct DeviceFirmware::VersionKind
{
    Event<VersionInfo> event;
    bool declared;
    Milliseconds delay;
    QString progress;
    void (ExtendedDevice::*request)();
};

DeviceFirmware::DeviceFirmware(std::shared_ptr<ExtendedDevice> device, BusyNotificator *strip)
    : m_device(std::move(device))
    , m_strip(strip)
{}

void DeviceFirmware::load()
{
    const DeviceFlags &flags = m_device->Flags();
    const bool isGateway = m_device->userDescriptor == Settings::Instance().coordinatorDescriptors().gateway;
    load({ExtendedDevice::DEV_VERSION_ARRIVED, flags.request_h_s_version && !isGateway, 1000ms,
          "Requesting Firmware Version...", &ExtendedDevice::requestVersionInfo});
    load({ExtendedDevice::DEV_FILE_VERSION_ARRIVED, flags.ota_file_version, 1000ms,
          "Requesting File Version...", &ExtendedDevice::requestFileVersionInfo});
    load({ExtendedDevice::DEV_CHARGER_VERSION_ARRIVED, flags.charger_version, 2000ms,
          "Requesting Charger Version...", &ExtendedDevice::requestChargerVersionInfo});
}

bool DeviceFirmware::isUpgradeOffered() const
{
    const auto release = DeviceRelease::heldFor(*m_device);
    return isUpdatable() && gatewayUpgradesDevices() && release && m_fileVersion
           && release->version > *m_fileVersion;
}

bool DeviceFirmware::hasChargerCommands() const
{
    return isUpdatable() && m_device->Flags().charger_version && m_hasChargerVersion;
}

void DeviceFirmware::upgrade()
{
    const auto release = DeviceRelease::heldFor(*m_device);
    if (!release)
        return;
    MessagePopup::confirm(
        "Remote device upgrade",
        "There is an upgrade available for this device, would you like to upgrade this device?", this,
        [address = release->imageAddress] { CommunicationsController::Instance().getURLOTA(address); });
}

void DeviceFirmware::load(const VersionKind &kind)
{
    if (const auto cached = m_device->cachedVersion(kind.event)) {
        m_strip->hide();
        showDeviceVersionInfo(*cached);
    } else if (kind.declared) {
        m_device->subscribe(kind.event, this, &DeviceFirmware::onDeviceVersionInfoArrived);
        // The request outlives the editor: its answer then serves the next one from the cache.
        callLater(kind.delay, m_device.get(), [kind, device = m_device.get(), strip = QPointer(m_strip)] {
            if (strip)
                showProgress(*strip, kind.progress);
            (device->*kind.request)();
        });
    }
}

void DeviceFirmware::onDeviceVersionInfoArrived(const VersionInfo &record)
{
    m_strip->hide();
    if (record.s_version)
        m_device->unsubscribe(ExtendedDevice::DEV_VERSION_ARRIVED, this);
    else if (record.file_version)
        m_device->unsubscribe(ExtendedDevice::DEV_FILE_VERSION_ARRIVED, this);
    else if (record.charger_version)
        m_device->unsubscribe(ExtendedDevice::DEV_CHARGER_VERSION_ARRIVED, this);
    showDeviceVersionInfo(record);
}

void DeviceFirmware::showDeviceVersionInfo(const VersionInfo &record)
{
    if (record.s_version)
        m_lines.prepend("Firmware Version: " + hexadecimal(*record.s_version));
    if (record.file_version) {
        m_lines.append("File Version: " + hexadecimal(*record.file_version));
        m_fileVersion = record.file_version;
    }
    if (record.charger_version) {
        m_lines.append("Charger Version: " + *record.charger_version);
        m_hasChargerVersion = true;
    }
    if (record.h_version)
        m_lines.append("Hardware Version: " + hexadecimal(*record.h_version));
    m_lines.removeDuplicates();

    if (record.s_version || record.file_version)
        checkFirmwareList();
    emit changed();
}

void DeviceFirmware::checkFirmwareList()
{
    const QString address = CommunicationsController::Instance().Configuration().firmware_version_jennic;
    if (address.isEmpty() || !gatewayUpgradesDevices() || DeviceRelease::heldFor(*m_device)
        || m_listRequest.isActive())
        return;

    showProgress(*m_strip, "Checking remote upgrades...");
    m_listRequest = HttpClient::Instance().send({.url = address}, this, [this](const HttpResponse &response) {
        if (!response.ok())
            return;
        m_strip->hide();
        if (const auto release = DeviceRelease::find(response.body, *m_device))
            release->holdFor(*m_device);
        emit changed();
    });
}

bool DeviceFirmware::isUpdatable() const
{
    return m_device->Flags().request_h_s_version && m_device->Flags().ota_file_version;
}

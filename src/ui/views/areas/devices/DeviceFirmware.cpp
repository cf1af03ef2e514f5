/*
 * Reads a device's firmware, file and charger versions, shows them as lines of text, and runs
 * firmware upgrades and charger commands. load() takes each version from the device's cache or
 * subscribes and sends a delayed request; both ways end in showDeviceVersionInfo(). That also
 * starts the check of the firmware list, whose release is then held for the device and compared
 * with m_fileVersion to decide whether to offer an upgrade. Once the gateway takes an upgrade, the
 * versions are read repeatedly until it is no longer under way.
 */
#include "ui/views/areas/devices/DeviceFirmware.h"

#include "shared/Settings.h"
#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/DeviceRelease.h"
#include "ui/components/popups/MessagePopup.h"
#include "ui/navigation/View.h"
#include "ui/views/SaveChecks.h"

namespace {

constexpr Milliseconds PROGRESS_TIME = 500ms;
constexpr Milliseconds NOTICE_TIME = 4000ms;
constexpr Milliseconds UPGRADE_READ_PERIOD = 10s;

// Upper case without prefix or padding: 43 gives "2B" and 10 gives "A".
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

// What load() needs to fetch one sort of version. The event also serves as the key to the cached
// value, and the member pointer lets one method send each of the requests.
struct DeviceFirmware::VersionKind
{
    Event<VersionInfo> event;
    bool declared;
    Milliseconds delay;
    QString progress;
    void (ExtendedDevice::*request)();
};

DeviceFirmware::DeviceFirmware(std::shared_ptr<ExtendedDevice> device, View &view)
    : m_device(std::move(device))
    , m_view(view)
    , m_strip(view.strip())
{}

void DeviceFirmware::load()
{
    const DeviceFlags &flags = m_device->Flags();
    const bool isGateway = m_device->userDescriptor == Settings::Instance().coordinatorDescriptors().gateway;
    // Has to come before the loads below, which would otherwise show the cached versions instead
    // of asking.
    if (isUpgradeUnderWay()) {
        // What was cached before the device installs the upgrade is old.
        m_device->forgetVersions();
        readUpgradedVersions();
    }
    // The gateway is not asked for this version, but one that is already cached is still shown,
    // since the cache is looked at before the declared flag.
    load({ExtendedDevice::DEV_VERSION_ARRIVED, flags.request_h_s_version && !isGateway, 1000ms,
          "Requesting Firmware Version...", &ExtendedDevice::requestVersionInfo});
    load({ExtendedDevice::DEV_FILE_VERSION_ARRIVED, flags.ota_file_version, 1000ms,
          "Requesting File Version...", &ExtendedDevice::requestFileVersionInfo});
    loadChargerVersion();
}

// Kept apart from load() because commandCharger() reads just this version again after an image has
// been loaded.
void DeviceFirmware::loadChargerVersion()
{
    load({ExtendedDevice::DEV_CHARGER_VERSION_ARRIVED, m_device->Flags().charger_version, 2000ms,
          "Requesting Charger Version...", &ExtendedDevice::requestChargerVersionInfo});
}

// Needs a file version that has been read and a release above it: with release 18, a device at 17
// gets the offer and one at 18 does not. The offer is withdrawn while the gateway's answer is
// awaited and while the upgrade is under way.
bool DeviceFirmware::isUpgradeOffered() const
{
    const auto release = DeviceRelease::heldFor(*m_device);
    return isUpdatable() && gatewayUpgradesDevices() && release && m_fileVersion
           && release->version > *m_fileVersion && !isUpgradeUnderWay() && !m_upgrading.isActive();
}

bool DeviceFirmware::isUpgradeUnderWay() const
{
    return DeviceRelease::isUpgradeUnderWay(*m_device);
}

// The flag alone is not enough: a charger version must have been shown as well.
bool DeviceFirmware::hasChargerCommands() const
{
    return isUpdatable() && m_device->Flags().charger_version && m_hasChargerVersion;
}

void DeviceFirmware::upgrade()
{
    // The release may be gone by the time the user asks. Its address is copied into the callback,
    // which runs only after the question has been answered.
    const auto release = DeviceRelease::heldFor(*m_device);
    if (!release)
        return;
    MessagePopup::confirm(
        "Remote device upgrade",
        "There is an upgrade available for this device, would you like to upgrade this device?", this,
        [this, address = release->imageAddress] { requestUpgrade(address); });
}

void DeviceFirmware::requestUpgrade(const QString &imageAddress)
{
    // Checked after the confirmation, since a request may have started or the connection dropped
    // while the question was open.
    if (m_upgrading.isActive() || !SaveChecks::isConnected())
        return;
    const auto silent = [this] {
        m_strip->hide();
        MessagePopup::show(AwaitedAnswer::TITLE, AwaitedAnswer::text("upgrade"));
        emit changed();
    };
    // Whether or not the gateway took it, the device reports its versions anew.
    m_upgrading.start({"Sys_LoadOTAImageFromUrl"}, silent, [device = m_device] { device->forgetVersions(); });
    // The wait and this subscription are in place before getURLOTA() sends the request, so an
    // early answer is not missed.
    CommunicationsController::Instance().subscribe(VelluneCommunicationEvent::OTA_RESPONSE, &m_upgrading,
                                                   [this](int status) { onUpgradeAnswer(status); });
    m_strip->showBusy("Asking the gateway to upgrade the device...");
    emit changed();
    CommunicationsController::Instance().getURLOTA(imageAddress);
}

void DeviceFirmware::onUpgradeAnswer(int status)
{
    // Ends the wait first, because isUpgradeOffered() counts an active one as a reason to offer
    // nothing when changed() is handled below.
    m_upgrading.finish();
    m_strip->hide();
    if (status == 0) {
        // Records the file version from before the upgrade, or -1 if none has been read.
        DeviceRelease::upgradeTaken(*m_device, m_fileVersion.value_or(-1));
        // Without this, the cached versions from before the upgrade would pass for the new ones.
        m_device->forgetVersions();
        MessagePopup::show(
            "Remote device upgrade",
            "The gateway is upgrading the device. Its new versions show here once it runs the upgrade.");
        readUpgradedVersions();
    } else {
        MessagePopup::show("Remote device upgrade",
                           "The gateway could not load the upgrade, please try again.");
    }
    emit changed();
}

void DeviceFirmware::readUpgradedVersions()
{
    // Each round asks first whether the upgrade is still under way. showDeviceVersionInfo() can
    // stop the timer earlier, when a file version arrives that settles it.
    m_upgradeReads.startRepeating(UPGRADE_READ_PERIOD, [this] {
        if (isUpgradeUnderWay()) {
            readVersions();
        } else {
            // The device has reported another version, or has taken longer than a device may.
            m_upgradeReads.stop();
            emit changed();
        }
    });
}

// Reads the firmware and file versions at once, without the delays and progress texts of load().
void DeviceFirmware::readVersions()
{
    const DeviceFlags &flags = m_device->Flags();
    m_device->forgetVersions();
    for (const auto &[event, declared, request] :
         {std::tuple{ExtendedDevice::DEV_VERSION_ARRIVED, flags.request_h_s_version,
                     &ExtendedDevice::requestVersionInfo},
          std::tuple{ExtendedDevice::DEV_FILE_VERSION_ARRIVED, flags.ota_file_version,
                     &ExtendedDevice::requestFileVersionInfo}}) {
        if (!declared)
            continue;
        // The previous round may have gone unanswered and left its subscription, which would have
        // the handler called twice for one answer.
        m_device->unsubscribe(event, this);
        m_device->subscribe(event, this, &DeviceFirmware::onDeviceVersionInfoArrived);
        (m_device.get()->*request)();
    }
}

// The text numbers images from 100, while the device gets the plain value: image 3 is announced as
// "load image 103" and sent as 3. The sum is an int, so it does not wrap at 255.
void DeviceFirmware::loadChargerImage(quint8 image)
{
    const QString number = QString::number(100 + image);
    commandCharger("load image " + number, true, [this, image] {
        // An editor opened before the answer, after this one has gone, reads what the charger then runs.
        m_device->forgetVersions(ExtendedDevice::DEV_CHARGER_VERSION_ARRIVED);
        m_device->DownloadChargerNewImage(image);
    });
}

void DeviceFirmware::evseForceUpdate()
{
    commandCharger("update its EVSE", false, [this] { m_device->evseForceUpdate(); });
}

// Sends one charger command at a time and holds the view's input until it is accepted, refused or
// left unanswered. The text in what must complete "told to ...", as it is put into several
// messages.
void DeviceFirmware::commandCharger(const QString &what, bool changesVersion,
                                    const std::function<void()> &send)
{
    if (m_commandingCharger.isActive() || !SaveChecks::isConnected())
        return;
    const auto readVersion = [this, changesVersion] {
        if (!changesVersion)
            return;
        // Both steps prepare for loadChargerVersion(): a cached version would keep it from asking,
        // and an old subscription would add to the one it makes.
        m_device->forgetVersions(ExtendedDevice::DEV_CHARGER_VERSION_ARRIVED);
        m_device->unsubscribe(ExtendedDevice::DEV_CHARGER_VERSION_ARRIVED, this);
        loadChargerVersion();
    };
    const auto accepted = [this, what, readVersion] {
        // Each of the three outcomes has to release the input, or the view would stay held after
        // the command has ended.
        holdInput(false);
        emit changed();
        m_strip->showNotice(QString("The charger has been told to %1.").arg(what), NOTICE_TIME);
        readVersion();
    };
    const auto refused = [this, what] {
        holdInput(false);
        emit changed();
        m_strip->hide();
        MessagePopup::show("Charger",
                           QString("The charger could not be told to %1, please try again.").arg(what));
    };
    const auto silent = [this] {
        holdInput(false);
        emit changed();
        m_strip->hide();
        MessagePopup::show(AwaitedAnswer::TITLE, AwaitedAnswer::text());
    };
    // The gateway's reply tells only whether it passed the command on; the version read after an image
    // tells what the charger runs.
    m_commandingCharger.start(
        {"Node_ClusterCommand"},
        {.accepted = accepted,
         .refused = refused,
         .silent = silent,
         .reread = changesVersion ? std::function<void()>(readVersion) : std::function<void()>()});
    m_commandingCharger.watchFramesOf(*m_device);
    m_strip->showBusy(QString("Telling the charger to %1...").arg(what));
    // The hold and the wait are set up before send(), so that a quick reply finds them in place
    // and can undo them.
    holdInput(true);
    emit changed();
    send();
}

// Passes on changes only, so repeated calls with the same value reach the view once and its holds
// and releases stay paired.
void DeviceFirmware::holdInput(bool held)
{
    if (std::exchange(m_holding, held) != held)
        m_view.holdForCommand(held);
}

// A cached version is shown at once and nothing is sent. A version neither cached nor declared is
// passed over silently.
void DeviceFirmware::load(const VersionKind &kind)
{
    if (const auto cached = m_device->cachedVersion(kind.event)) {
        m_strip->hide();
        showDeviceVersionInfo(*cached);
    } else if (kind.declared) {
        // The subscription precedes the delayed request. The request works on a copy of kind,
        // because the caller's temporary is gone by then, and checks the strip, which may have
        // gone too.
        m_device->subscribe(kind.event, this, &DeviceFirmware::onDeviceVersionInfoArrived);
        // The request outlives the editor: its answer then serves the next one from the cache.
        callLater(kind.delay, m_device.get(), [kind, device = m_device.get(), strip = QPointer(m_strip)] {
            if (strip)
                showProgress(*strip, kind.progress);
            (device->*kind.request)();
        });
    }
}

// Drops the subscription of the version that came, so later reports don't call this again until a
// new read subscribes. Only the first match is dropped: a record with both firmware and file
// version ends the firmware subscription alone.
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

// Takes records from the cache as well as from events. One record may carry several versions, and
// those it lacks leave their lines as they were.
void DeviceFirmware::showDeviceVersionInfo(const VersionInfo &record)
{
    if (record.s_version)
        showLine(QLatin1StringView("Firmware Version: "), hexadecimal(*record.s_version), true);
    if (record.file_version) {
        showLine(QLatin1StringView("File Version: "), hexadecimal(*record.file_version));
        m_fileVersion = record.file_version;
        // Ends the repeated reading as soon as the new file version settles the upgrade, without
        // waiting for the next round.
        if (!isUpgradeUnderWay())
            m_upgradeReads.stop();
    }
    if (record.charger_version) {
        showLine(QLatin1StringView("Charger Version: "), *record.charger_version);
        m_hasChargerVersion = true;
    }
    if (record.h_version)
        showLine(QLatin1StringView("Hardware Version: "), hexadecimal(*record.h_version));

    if (record.s_version || record.file_version)
        checkFirmwareList();
    emit changed();
}

// Replaces the line that starts with the label, so a version read again keeps its place. A new
// line goes to the end, or to the top if first is set: the firmware version leads even when the
// file version arrived before it.
void DeviceFirmware::showLine(QLatin1StringView label, const QString &version, bool first)
{
    const QString line = label + version;
    const auto old =
        std::ranges::find_if(m_lines, [&](const QString &shown) { return shown.startsWith(label); });
    if (old != m_lines.end())
        *old = line;
    else if (first)
        m_lines.prepend(line);
    else
        m_lines.append(line);
}

void DeviceFirmware::checkFirmwareList()
{
    const QString address = CommunicationsController::Instance().Configuration().firmware_version_jennic;
    // This runs for each firmware or file version that arrives. A release already held or a
    // request still running keeps the second one from fetching the list again.
    if (address.isEmpty() || !gatewayUpgradesDevices() || DeviceRelease::heldFor(*m_device)
        || m_listRequest.isActive())
        return;

    showProgress(*m_strip, "Checking remote upgrades...");
    m_listRequest = HttpClient::Instance().send({.url = address}, this, [this](const HttpResponse &response) {
        if (!response.ok())
            return;
        m_strip->hide();
        // The held release is what isUpgradeOffered() and upgrade() look up, so it must be stored
        // before changed() has them asked again.
        if (const auto release = DeviceRelease::find(response.body, *m_device))
            release->holdFor(*m_device);
        emit changed();
    });
}

bool DeviceFirmware::isUpdatable() const
{
    return m_device->Flags().request_h_s_version && m_device->Flags().ota_file_version;
}

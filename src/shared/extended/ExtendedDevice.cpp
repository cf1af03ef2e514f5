#include "shared/extended/ExtendedDevice.h"

#include "platform/Numbers.h"
#include "shared/controllers/CacheManager.h"
#include "shared/controllers/ClusterRouter.h"
#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/DeviceRelease.h"
#include "shared/controllers/PersistenceController.h"
#include "shared/extended/DeviceIdentity.h"
#include "shared/processors/ModuleMemory.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

using Versions = DeviceVersionInfoValueProcessor;

constexpr std::chrono::seconds VERSION_LIFETIME{120};

struct VersionSource
{
    quint32 cluster;
    const char *keyPrefix;
    Event<VersionInfo> event;

    QString cacheKey(quint32 address) const { return keyPrefix + QString::number(address); }
};

constexpr std::array VERSION_SOURCES{
    VersionSource{Versions::BASIC_CLUSTER, "version_info_", ExtendedDevice::DEV_VERSION_ARRIVED},
    VersionSource{Versions::UPGRADE_CLUSTER, "fileversion_info_", ExtendedDevice::DEV_FILE_VERSION_ARRIVED},
    VersionSource{Versions::CHARGER_CLUSTER, "chargerversion_info_",
                  ExtendedDevice::DEV_CHARGER_VERSION_ARRIVED},
};

/// The gateway's values alone, with the model's picture for a missing one.
Device completed(const Device &device, const DeviceModel &model)
{
    Device result;
    result.setDeviceInfo(device);
    if (result.devicePicture.isEmpty())
        result.devicePicture = model.image;
    return result;
}

} // namespace

ExtendedDevice::ExtendedDevice(const Device &device, std::shared_ptr<const DeviceModel> model)
    : Device(completed(device, *model))
    , m_model(std::move(model))
{
    addListener();
}

ExtendedDevice::~ExtendedDevice() = default;

bool ExtendedDevice::equals(const Device &device) const
{
    return completed(*this, *m_model) == completed(device, *m_model);
}

Device ExtendedDevice::record() const
{
    Device device;
    device.setDeviceInfo(*this);
    return device;
}

std::optional<QString> ExtendedDevice::IDAddress() const
{
    // What the gateway made up for it in place of a radio address would tell the user nothing.
    if (auto ip = DeviceIdentity::ipAddress(Params.value("ip"), Params.value("port")))
        return ip;
    return DeviceIdentity::printedAddress(*this);
}

int ExtendedDevice::customCount(const char *name) const
{
    return countIn(CustomData(), name);
}

void ExtendedDevice::setComponents(std::vector<std::unique_ptr<ComponentTemplate>> components)
{
    std::map<QString, std::unique_ptr<ComponentTemplate>> byName;
    for (auto &component : components) {
        const QString name = component->Name();
        byName[name] = std::move(component);
    }
    m_components.clear();
    for (auto &[name, component] : byName)
        m_components.push_back(std::move(component));

    m_cursor = IsSynchronized() ? m_components.front().get() : nullptr;

    // The stored group may be that of another device that had this address, or of an older model.
    const int stored = NumGroups() > 1 ? PersistenceController::Instance().load(groupKey()).toInt() : 1;
    m_currentGroup = stored >= 1 && stored <= NumGroups() ? stored : 1;
}

QList<ComponentTemplate *> ExtendedDevice::Components() const
{
    QList<ComponentTemplate *> components;
    for (const auto &component : m_components)
        components.append(component.get());
    return components;
}

QList<ComponentTemplate *> ExtendedDevice::componentsIn(bool Inclusion::*screen) const
{
    QList<ComponentTemplate *> components = Components();
    components.removeIf(
        [screen](const ComponentTemplate *component) { return !component->isIncludedIn(screen); });
    return components;
}

QStringList ExtendedDevice::ComponentsNameArray() const
{
    QStringList names;
    for (const auto &component : m_components)
        names.append(component->Name());
    return names;
}

ComponentTemplate *ExtendedDevice::component(const QString &name) const
{
    const auto found = std::ranges::find(m_components, name, &ComponentTemplate::Name);
    return found != m_components.end() ? found->get() : nullptr;
}

bool ExtendedDevice::DisplayTimeout() const
{
    return std::ranges::all_of(m_components, &ComponentTemplate::DisplayTimeout);
}

int ExtendedDevice::NumGroups() const
{
    int groups = 1;
    for (const auto &component : m_components)
        groups = std::max(groups, component->Group());
    return groups;
}

void ExtendedDevice::setCurrentGroup(int group)
{
    m_currentGroup = std::clamp(group, 1, NumGroups());
    PersistenceController::Instance().save(groupKey(), m_currentGroup);
}

QString ExtendedDevice::groupKey() const
{
    return "group_" + QString::number(deviceAddress);
}

QString ExtendedDevice::getNextGroupUnavailableMessage() const
{
    return "Next group unavailable, please review your device state";
}

void ExtendedDevice::addListener()
{
    EventSource &frames = ClusterRouter::Instance().reportsOf(deviceAddress);
    frames.subscribe(VelluneCommunicationEvent::CLUSTER_DATA_ARRIVED, this,
                     &ExtendedDevice::onClusterDataArrived);
    frames.subscribe(VelluneCommunicationEvent::CLUSTER_COMMAND_UNANSWERED, this,
                     [this](const ClusterObject &frame) {
                         const auto keepAlive = shared_from_this();
                         for (const auto &component : m_components)
                             component->commandUnanswered(frame);
                     });
    frames.subscribe(VelluneCommunicationEvent::CLUSTER_COMMAND_UNSENT, this,
                     [this](const ClusterObject &frame) {
                         const auto keepAlive = shared_from_this();
                         if (m_sharedData.memory)
                             m_sharedData.memory->unsent(frame);
                         for (const auto &component : m_components)
                             component->commandUnsent(frame);
                     });
    frames.subscribe(VelluneCommunicationEvent::CLUSTER_COMMAND_ANSWERED, this,
                     [this](const ClusterObject &frame) {
                         const auto keepAlive = shared_from_this();
                         for (const auto &component : m_components)
                             component->commandPassedOn(frame);
                         raise(FRAME_TAKEN, frame);
                     });
    frames.subscribe(VelluneCommunicationEvent::CLUSTER_COMMAND_REFUSED, this,
                     [this](const ClusterObject &frame) {
                         const auto keepAlive = shared_from_this();
                         if (m_sharedData.memory)
                             m_sharedData.memory->refused(frame);
                         for (const auto &component : m_components)
                             component->frameRefused();
                         raise(FRAME_REFUSED, frame);
                     });
}

void ExtendedDevice::removeListeners()
{
    ClusterRouter::Instance().reportsOf(deviceAddress).unsubscribeAll(this);
}

bool ExtendedDevice::sendCluster(const ClusterObject &command, Urgency urgency)
{
    addListener();
    if (m_sharedData.memory && m_sharedData.memory->holdsBack(command))
        return false;
    return CommunicationsController::Instance().sendCluster(command, urgency);
}

void ExtendedDevice::sendModelIdCluster()
{
    CommunicationsController::Instance().sendModelIdCluster(deviceAddress);
}

void ExtendedDevice::onClusterDataArrived(const ClusterObject &report)
{
    const auto keepAlive = shared_from_this();
    if (IsSynchronized()) {
        if (m_cursor && m_cursor->filterCluster(report))
            m_cursor->processClusterResponse(report);
    } else {
        for (const auto &component : m_components) {
            if (component->filterCluster(report))
                component->processClusterResponse(report);
        }
    }
    decodeVersion(report);
}

void ExtendedDevice::setCurrentSynchronizedComponent(ComponentTemplate *component)
{
    if (std::exchange(m_cursor, component) != component)
        m_cursorAsked = false;
}

void ExtendedDevice::resetSync()
{
    if (!IsSynchronized())
        return;
    setCurrentSynchronizedComponent(m_components.front().get());
    m_firstStep = true;
    for (const auto &component : m_components)
        component->resetResponses();
}

ComponentTemplate *ExtendedDevice::nextSynchronizedComponent()
{
    if (!m_cursor)
        return nullptr;
    const QList<ComponentTemplate *> components = Components();
    if (std::exchange(m_firstStep, false))
        setCurrentSynchronizedComponent(components.first());
    else if (m_cursor->hasAllValues() && !m_cursor->isChangeUnderWay())
        setCurrentSynchronizedComponent(components.value(components.indexOf(m_cursor) + 1));
    return m_cursor;
}

bool ExtendedDevice::beginSynchronizedRead(ComponentTemplate &component)
{
    // A change's read-back is answered after the reads asked before it, which the cursor must wait for.
    if (m_cursor != &component && m_cursor && m_cursor->isChangeUnderWay())
        return false;
    if (m_cursor != &component && isSynchronizedReadUnderWay() && !m_cursor->hasAllValues())
        return false;
    m_cursor = &component;
    m_cursorAsked = true;
    return true;
}

void ExtendedDevice::startIdentifyTimer(std::chrono::seconds duration)
{
    identifyTimerInitiated = true;
    identifyTime = int(duration.count());
    m_identifyTimer.startRepeating(1s, [this] {
        const auto keepAlive = shared_from_this();
        --identifyTime;
        raise(IDENTIFY_TICK);
        if (identifyTimerInitiated && identifyTime <= 0)
            stopIdentifyTimer();
    });
}

void ExtendedDevice::stopIdentifyTimer()
{
    m_identifyTimer.stop();
    identifyTimerInitiated = false;
    raise(IDENTIFY_ENDED);
}

void ExtendedDevice::decodeVersion(const ClusterObject &report)
{
    const auto source = std::ranges::find(VERSION_SOURCES, report.clusterID, &VersionSource::cluster);
    if (source == VERSION_SOURCES.end())
        return;
    m_version = Versions::decode(report);
    if (!m_version)
        return;
    CacheManager::Instance().saveObject(*m_version, source->cacheKey(deviceAddress), VERSION_LIFETIME);
    if (m_version->file_version)
        DeviceRelease::fileVersionReported(*this, *m_version->file_version);
    raise(source->event, *m_version);
}

std::optional<VersionInfo> ExtendedDevice::cachedVersion(Event<VersionInfo> event) const
{
    const auto &cache = CacheManager::Instance();
    for (const VersionSource &source : VERSION_SOURCES) {
        const QString key = source.cacheKey(deviceAddress);
        if (source.event.type == event.type && !cache.oldObject(key))
            return cache.retriveObject<VersionInfo>(key);
    }
    return std::nullopt;
}

void ExtendedDevice::forgetVersions(std::optional<Event<VersionInfo>> event)
{
    for (const VersionSource &source : VERSION_SOURCES) {
        if (!event || source.event.type == event->type)
            CacheManager::Instance().clearCache(source.cacheKey(deviceAddress));
    }
}

Versions::Target ExtendedDevice::versionTarget() const
{
    return {deviceAddress, quint32(leadingInteger(Params.value("BasicEP")).value_or(VersionInfoEndPoint()))};
}

void ExtendedDevice::requestVersionInfo()
{
    sendCluster(Versions::buildVersionCluster(versionTarget()), Urgency::Own);
}

void ExtendedDevice::requestFileVersionInfo()
{
    sendCluster(Versions::buildFileVersionCluster(versionTarget()), Urgency::Own);
}

void ExtendedDevice::requestChargerVersionInfo()
{
    sendCluster(Versions::buildChargerVersionCluster(versionTarget()), Urgency::Own);
}

void ExtendedDevice::DownloadChargerNewImage(quint8 image)
{
    sendCluster(Versions::DownloadChargerNewImage(versionTarget(), image));
}

void ExtendedDevice::evseForceUpdate()
{
    sendCluster(Versions::evseForceUpdateRequest(versionTarget()));
}

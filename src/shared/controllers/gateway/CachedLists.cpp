/*
 * Answers list requests from the cache and asks the gateway when a list is stale or the caller
 * forces it. The getters return what the cache holds at that moment; a list that arrives later
 * reaches a handler, which stores it with a lifetime and raises the matching event. Listeners are
 * subscribed before the request goes out, and the one for wizards also on attach. Without a
 * gateway, areas and devices raise NO_CONNECTION_CONFIGURED, while wizards and scenes just return
 * the cached list.
 */
#include "shared/controllers/gateway/CachedLists.h"

#include "shared/controllers/CacheManager.h"
#include "shared/controllers/PersistenceController.h"
#include "shared/controllers/gateway/DeviceNaming.h"

namespace {

using Front = CommunicationsController;

constexpr auto LIST_LIFETIME = 480s;
constexpr auto SCENES_LIFETIME = 240s;
constexpr auto UNNAMED_WIZARD_RETRY = 1500ms;
constexpr auto LOCAL_AREA_NAME = "default_area_name";
constexpr auto LOCAL_AREA_IMAGE = "default_area_image";

template<typename Record>
std::optional<QList<Record>> cached(const char *key)
{
    return CacheManager::Instance().retriveObject<QList<Record>>(key);
}

// No area and the local area both stand for the unfiltered list.
bool meansAllDevices(const std::optional<Area> &area)
{
    return !area || area->areaID == Area::LOCAL_ID;
}

} // namespace

std::optional<QList<Area>> CachedLists::getAreas(bool force)
{
    if (!gateway())
        front().raise(VelluneCommunicationEvent::NO_CONNECTION_CONFIGURED);
    else if (mustAsk(Front::AREAS_KEY, force)) {
        gateway()->subscribe(ObjectEvent::AREA_LIST_CHANGED, this, &CachedLists::onAreasArrived);
        gateway()->GetAreas();
    }
    // Read after the request, so without a fresh answer this is the older list, or nothing if none
    // is cached.
    return cached<Area>(Front::AREAS_KEY);
}

std::optional<QList<Device>> CachedLists::getDevices(const std::optional<Area> &area, bool force)
{
    if (!gateway())
        front().raise(VelluneCommunicationEvent::NO_CONNECTION_CONFIGURED);
    else if (mustAsk(Front::DEVICES_KEY, force))
        requestDevices();

    auto devices = cached<Device>(Front::DEVICES_KEY);
    // The cached devices already had their model defaults applied on arrival, so the unfiltered
    // list can go out as it is.
    if (!devices || meansAllDevices(area))
        return devices;
    return filterDevicesPerArea(*devices, area);
}

std::optional<QList<Action>> CachedLists::getActions(bool force)
{
    if (mustAsk(Front::ACTIONS_KEY, force)) {
        // Unlike the other getters, this one drops the old list before asking, so the caller can't
        // be handed wizards that are about to be replaced.
        CacheManager::Instance().clearCache(Front::ACTIONS_KEY);
        // Stays set until a list arrives, the read fails or another gateway is attached.
        m_gettingActions = true;
        gateway()->subscribe(ObjectEvent::ACTION_LIST_CHANGED, this, &CachedLists::onActionsArrived);
        gateway()->GetActions();
    }
    return cached<Action>(Front::ACTIONS_KEY);
}

std::optional<QList<zScene>> CachedLists::getScenes(bool force)
{
    if (mustAsk(Front::SCENES_KEY, force)) {
        // Like the others, it stays: a list that a save or a read of one scene brings is newer than the
        // cached one, and must not be dropped for want of a request.
        gateway()->subscribe(ObjectEvent::SCENE_LIST_CHANGED, this, &CachedLists::onScenesArrived);
        gateway()->subscribe(ObjectEvent::SCENE_ADDED, this, &CachedLists::onSceneAdded);
        gateway()->GetScenes();
        // Asking for scenes renews the devices as well, whatever the age of their list.
        requestDevices();
    }
    return cached<zScene>(Front::SCENES_KEY);
}

QList<Device> CachedLists::cachedDevices()
{
    return cached<Device>(Front::DEVICES_KEY).value_or(QList<Device>());
}

QList<Device> CachedLists::filterDevicesPerArea(QList<Device> devices, const std::optional<Area> &area) const
{
    if (!meansAllDevices(area)) {
        QList<Device> members;
        // The result follows the order of the area's nodes, not that of the devices: nodes 7 and 3
        // with devices 3, 5 and 7 give 7, then 3. A node without a listed device adds nothing.
        for (const quint32 node : area->nodes) {
            std::ranges::copy_if(std::as_const(devices), std::back_inserter(members),
                                 [node](const Device &device) { return device.deviceAddress == node; });
        }
        devices = std::move(members);
    }
    // Runs for the unfiltered list too, which is why onDevicesArrived() calls this method without
    // an area. The list was taken by value, so the caller's own is untouched.
    for (Device &device : devices)
        applyModelDefaults(device, front().modelCatalog());
    return devices;
}

void CachedLists::saveLocalArea(const Area &area)
{
    PersistenceController::Instance().save(localAreaKey(LOCAL_AREA_NAME), area.areaName);
    PersistenceController::Instance().save(localAreaKey(LOCAL_AREA_IMAGE), area.picName);
    // The local area's texts are put into the list only when areas arrive, so a cached list would
    // go on showing the old ones.
    CacheManager::Instance().clearCache(Front::AREAS_KEY);
}

// A list is heard only once it has been asked for: until then the controller's is the last gateway's.
void CachedLists::attach(VelluneController &controller)
{
    m_gettingActions = false;
    // The wizards are cached across connections, so an edit on a new link must renew them too.
    controller.subscribe(ObjectEvent::ACTION_LIST_CHANGED, this, &CachedLists::onActionsArrived);
}

void CachedLists::onRequestFailed(const QString &method)
{
    // Without this, a failed read would leave isGettingActions() true with no list on its way.
    if (method.startsWith("Action_GetAction"))
        m_gettingActions = false;
}

bool CachedLists::mustAsk(const char *key, bool force) const
{
    // Even a forced request needs a gateway, so callers may use gateway() unchecked once this
    // returns true.
    return gateway() && (force || CacheManager::Instance().oldObject(key));
}

void CachedLists::requestDevices()
{
    gateway()->subscribe(ObjectEvent::DEVICE_LIST_CHANGED, this, &CachedLists::onDevicesArrived);
    if (front().IsFeaturePresent("get_all_node_list"))
        gateway()->GetDevicesList();
    else
        gateway()->GetDevices();
}

void CachedLists::onAreasArrived()
{
    QList<Area> areas = gateway()->AreaList();
    // The gateway's list lacks this entry, so it is put in front on each arrival, and the cache
    // and the listeners get the same list.
    areas.prepend({.areaID = Area::LOCAL_ID,
                   .areaName = localAreaText(LOCAL_AREA_NAME, "All Devices"),
                   .picName = localAreaText(LOCAL_AREA_IMAGE, "default.jpg")});
    CacheManager::Instance().saveObject(areas, Front::AREAS_KEY, LIST_LIFETIME);
    front().raise(VelluneCommunicationEvent::ON_GET_AREAS_SUCCEEDED, areas);
}

void CachedLists::onDevicesArrived()
{
    const QList<Device> devices = filterDevicesPerArea(gateway()->DeviceList(), std::nullopt);
    CacheManager::Instance().saveObject(devices, Front::DEVICES_KEY, LIST_LIFETIME);
    front().raise(VelluneCommunicationEvent::ON_GET_DEVICES_SUCCEEDED, devices);
}

void CachedLists::onActionsArrived()
{
    m_gettingActions = false;
    const QList<Action> actions = gateway()->ActionList();
    // One wizard with a null name keeps the whole list out of the cache and holds back the event.
    // The list is read again after 1500 ms, and again for as long as such a name remains. A name
    // that is empty but not null passes.
    if (std::ranges::any_of(actions, [](const Action &action) { return action.actionName.isNull(); })) {
        callLater(UNNAMED_WIZARD_RETRY, this, [this] { getActions(true); });
        return;
    }
    CacheManager::Instance().saveObject(actions, Front::ACTIONS_KEY, LIST_LIFETIME);
    front().raise(VelluneCommunicationEvent::ON_GET_ACTIONS_SUCCEEDED, actions);
}

void CachedLists::onScenesArrived()
{
    const QList<zScene> scenes = gateway()->SceneList();
    CacheManager::Instance().saveObject(scenes, Front::SCENES_KEY, SCENES_LIFETIME);
    front().raise(VelluneCommunicationEvent::ON_GET_SCENES_SUCCEEDED, scenes);
}

// A reading that was under way when the scene was saved may have ended just before it was added.
void CachedLists::onSceneAdded(int id)
{
    const auto scenes = cached<zScene>(Front::SCENES_KEY);
    // With no cached list there is nothing to bring up to date, and an id that is already listed
    // needs no second announcement. Otherwise the controller's current list replaces the cached
    // one.
    if (scenes && std::ranges::count(*scenes, id, &zScene::scnID) == 0)
        onScenesArrived();
}

QString CachedLists::localAreaKey(const char *prefix) const
{
    // Each combination of id, type and version has its own entry, so gateways don't share a name
    // or picture. The same key must serve for saving and loading.
    return prefix + front().ServerHID() + front().ServerType() + front().ServerVersion();
}

QString CachedLists::localAreaText(const char *prefix, const QString &fallback) const
{
    const QString stored = PersistenceController::Instance().load(localAreaKey(prefix)).toString();
    // The stored text "null" counts as nothing stored, just like an empty one.
    return stored.isEmpty() || stored == "null" ? fallback : stored;
}

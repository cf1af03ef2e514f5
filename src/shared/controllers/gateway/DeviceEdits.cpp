/*
 * Sends changes of devices and areas to the gateway and renews the cached lists that they touch.
 * Most edits end in a forced read, some after clearing the cache so that no reader gets the old
 * list meanwhile. Nodes that join or leave reload the lists in the same way, and a joining node
 * may also be put into the area remembered by addDeviceManually().
 */
#include "shared/controllers/gateway/DeviceEdits.h"

#include "shared/controllers/CacheManager.h"

using Front = CommunicationsController;

void DeviceEdits::save(const Area &area)
{
    const bool isNew = area.areaID == UNSAVED_ID;
    if (isNew)
        gateway()->SaveArea(area);
    else
        gateway()->EditArea(area);

    // A new area has no id to be read back by, so its list is dropped instead, as it is when the
    // gateway gives no single items.
    if (!isNew && readsSingleItems())
        front().requestItem(area);
    else
        CacheManager::Instance().clearCache(Front::AREAS_KEY);
}

void DeviceEdits::save(const Device &device)
{
    gateway()->saveDeviceInfo(device);
    front().requestItem(device);
    // Over a new link nothing may have asked for the devices yet, and then nothing hears the list that
    // tells the save done. Read after the save, it holds it.
    front().getDevices();
}

void DeviceEdits::remove(const Device &device, const std::optional<Area> &area, bool leaveNetwork)
{
    // Only an area with a positive id is told to give up the node.
    if (area && area->areaID > 0)
        gateway()->RemoveNodeFromArea(*area, device);
    // Dropped at once, so that the removed device isn't served from the cache during the delay
    // before the reload.
    CacheManager::Instance().clearCache(Front::DEVICES_KEY);
    if (leaveNetwork)
        gateway()->LeaveNetwork(false, device.deviceAddress);
    // The device leaves its areas too, so their counts change.
    callLater(RELOAD_AFTER_REMOVAL, this, [this] {
        front().getDevices(std::nullopt, true);
        reloadAreas();
    });
}

void DeviceEdits::leaveNetworkAndRejoin(const Device &device)
{
    gateway()->LeaveNetwork(true, device.deviceAddress);
    reloadAreas();
    reloadDevices();
}

void DeviceEdits::addDeviceToArea(const Device &device, Area &area)
{
    area.nodes.append(device.deviceAddress);
    Area addition = area;
    // The caller's area keeps the full list, while the gateway is sent just the new node: adding 7
    // to nodes 3 and 5 leaves the caller with 3, 5, 7 and sends 7 alone.
    addition.nodes = {device.deviceAddress};
    gateway()->SaveArea(addition);
    if (readsSingleItems())
        front().requestItem(addition);
    else
        front().getAreas(true);
}

void DeviceEdits::removeDeviceFromArea(const Device &device, Area &area)
{
    area.nodes.removeOne(device.deviceAddress);
    gateway()->RemoveNodeFromArea(area, device);
    front().getAreas(true);
}

void DeviceEdits::addModule(const QString &name, const QString &moduleId, quint32 category,
                            const QString &picture, ModuleKind kind)
{
    gateway()->AddInsteonX10Device(name, moduleId, category, picture, kind);
    front().getDevices(std::nullopt, true);
}

bool DeviceEdits::addDeviceManually(const QString &name, const QString &picture, const QString &type,
                                    const DeviceParams &parameters, const std::optional<Area> &area)
{
    if (!gateway()->AddManualDevice(name, picture, type, parameters))
        return false;
    // The new node's address isn't known yet, so the area waits here for onNewNodeAdded(). The
    // local area needs no entry, as it already stands for all devices.
    if (area && area->areaID != Area::LOCAL_ID)
        m_areaOfNextDevice = area;
    reloadDevices();
    return true;
}

bool DeviceEdits::setDeviceParameters(quint32 address, const DeviceParams &parameters)
{
    if (!gateway()->SetDeviceParams(address, parameters))
        return false;
    front().getDevices(std::nullopt, true);
    return true;
}

void DeviceEdits::attach(VelluneController &controller)
{
    // The id may mean another area on this gateway.
    m_areaOfNextDevice.reset();
    controller.subscribe(ObjectEvent::NEW_NODE_ADDED, this, &DeviceEdits::onNewNodeAdded);
    controller.subscribe(ObjectEvent::NODE_REMOVED, this, &DeviceEdits::onNodeRemoved);
}

void DeviceEdits::onNewNodeAdded(std::optional<quint32> address)
{
    reloadDevices();
    if (m_areaOfNextDevice && address) {
        // Taken out before use, so that only one node gets the area. News without an address
        // leaves it waiting for the next node.
        Area area = *std::exchange(m_areaOfNextDevice, std::nullopt);
        addDeviceToArea({.deviceAddress = *address}, area);
    }
    front().raise(VelluneCommunicationEvent::ON_NEW_NODE_ADDED, address);
}

void DeviceEdits::onNodeRemoved()
{
    reloadDevices();
    reloadAreas();
    // A removal raises the same event as an addition, with no address to tell them apart.
    front().raise(VelluneCommunicationEvent::ON_NEW_NODE_ADDED, std::nullopt);
}

void DeviceEdits::reloadDevices()
{
    // The forced read alone would leave the old list in the cache until the answer came.
    CacheManager::Instance().clearCache(Front::DEVICES_KEY);
    front().getDevices(std::nullopt, true);
}

void DeviceEdits::reloadAreas()
{
    CacheManager::Instance().clearCache(Front::AREAS_KEY);
    front().getAreas(true);
}

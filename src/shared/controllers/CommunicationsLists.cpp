#include "shared/controllers/CommunicationsCollaborators.h"

namespace {

ClusterObject identifyCommand(quint32 address, const Bytes &duration)
{
    constexpr quint32 SHORT_ADDRESS_MODE = 2;
    constexpr quint32 IDENTIFY_CLUSTER = 3;
    return {.deviceAddress = address,
            .mode = SHORT_ADDRESS_MODE,
            .endPoint = 1,
            .clusterID = IDENTIFY_CLUSTER,
            .cmdID = 0,
            .payload = duration};
}

} // namespace

std::optional<QList<Area>> CommunicationsController::getAreas(bool force)
{
    return m_parts->lists.getAreas(force);
}

std::optional<QList<Device>> CommunicationsController::getDevices(const std::optional<Area> &area, bool force)
{
    return m_parts->lists.getDevices(area, force);
}

std::optional<QList<Action>> CommunicationsController::getActions(bool force)
{
    return m_parts->lists.getActions(force);
}

std::optional<QList<zScene>> CommunicationsController::getScenes(bool force)
{
    return m_parts->lists.getScenes(force);
}

bool CommunicationsController::GettingActions() const
{
    return m_parts->lists.isGettingActions();
}

QList<Device> CommunicationsController::filterDevicesPerArea(const QList<Device> &devices,
                                                             const std::optional<Area> &area) const
{
    return m_parts->lists.filterDevicesPerArea(devices, area);
}

std::optional<Device> CommunicationsController::getDevice(quint32 address) const
{
    const QList<Device> devices = CachedLists::cachedDevices();
    const auto found = std::ranges::find(devices, address, &Device::deviceAddress);
    return found == devices.end() ? std::nullopt : std::optional(*found);
}

int CommunicationsController::getDevicesCount() const
{
    return int(CachedLists::cachedDevices().size());
}

void CommunicationsController::saveOrUpdate(const Area &area)
{
    if (area.areaID == Area::LOCAL_ID)
        m_parts->lists.saveLocalArea(area);
    else if (gateway())
        m_parts->devices.save(area);
}

void CommunicationsController::saveOrUpdate(const Device &device)
{
    if (gateway())
        m_parts->devices.save(device);
}

void CommunicationsController::saveOrUpdate(const Action &action)
{
    if (gateway())
        m_parts->automation.save(action);
}

void CommunicationsController::saveOrUpdate(const Condition &condition, const Action &action)
{
    if (gateway())
        m_parts->automation.save(condition, action);
}

void CommunicationsController::saveOrUpdate(const Effect &effect, const Action &action)
{
    if (gateway())
        m_parts->automation.save(effect, action);
}

void CommunicationsController::saveOrUpdate(const zScene &scene)
{
    if (gateway())
        m_parts->automation.save(scene);
}

void CommunicationsController::remove(const Area &area)
{
    if (gateway())
        gateway()->RemoveArea(area);
}

void CommunicationsController::remove(const Device &device, const std::optional<Area> &area,
                                      bool leaveNetwork)
{
    if (gateway())
        m_parts->devices.remove(device, area, leaveNetwork);
}

void CommunicationsController::remove(const Action &action)
{
    if (gateway())
        m_parts->automation.remove(action);
}

void CommunicationsController::remove(const Condition &condition, const Action &action)
{
    if (gateway() && condition.conditionID != UNSAVED_ID)
        gateway()->removeCondition(action, condition);
}

void CommunicationsController::remove(const Effect &effect, const Action &action)
{
    if (gateway() && effect.effectID != UNSAVED_ID)
        gateway()->removeEffect(action, effect);
}

void CommunicationsController::remove(const zScene &scene)
{
    if (gateway())
        m_parts->automation.remove(scene);
}

void CommunicationsController::remove(const BindingObject &binding)
{
    if (gateway())
        gateway()->UnbindRequest(binding);
}

void CommunicationsController::requestItem(const Area &area)
{
    if (gateway())
        gateway()->getArea(area.areaID);
}

void CommunicationsController::requestItem(const Device &device)
{
    if (gateway())
        gateway()->getNode(device.deviceAddress);
}

void CommunicationsController::requestItem(const Action &action)
{
    if (gateway())
        gateway()->getAction(action.actionID);
}

void CommunicationsController::requestItem(const Condition &condition, const Action &action)
{
    if (gateway())
        gateway()->getCondition(condition.conditionID, action.actionID);
}

void CommunicationsController::requestItem(const Effect &effect, const Action &action)
{
    if (gateway())
        gateway()->getEffect(effect.effectID, action.actionID);
}

void CommunicationsController::requestItem(const zScene &scene)
{
    if (gateway())
        gateway()->GetScene(scene.scnID);
}

void CommunicationsController::changeActionState(Action &action, bool active)
{
    if (!gateway())
        return;
    action.actionActive = active;
    m_parts->automation.changeState(action);
}

void CommunicationsController::changeConditionState(const Condition &condition, const Action &action)
{
    if (gateway())
        m_parts->automation.changeState(condition, action);
}

void CommunicationsController::changeEffectState(const Effect &effect, const Action &action)
{
    if (gateway())
        m_parts->automation.changeState(effect, action);
}

void CommunicationsController::addDeviceToArea(const Device &device, Area &area)
{
    if (gateway())
        m_parts->devices.addDeviceToArea(device, area);
}

void CommunicationsController::removeDeviceFromArea(const Device &device, Area &area)
{
    if (gateway())
        m_parts->devices.removeDeviceFromArea(device, area);
}

void CommunicationsController::ActivateScene(const zScene &scene)
{
    if (gateway())
        gateway()->ActivateScene(scene);
}

void CommunicationsController::DeactivateScene(const zScene &scene)
{
    if (gateway())
        gateway()->DeactivateScene(scene);
}

void CommunicationsController::addDevice(const QString &name, const QString &moduleId, quint32 category,
                                         const QString &picture, ModuleKind kind)
{
    if (gateway())
        m_parts->devices.addModule(name, moduleId, category, picture, kind);
}

bool CommunicationsController::addDeviceManually(const QString &name, const QString &picture,
                                                 const QString &type, const DeviceParams &parameters,
                                                 const std::optional<Area> &area)
{
    return gateway() && m_parts->devices.addDeviceManually(name, picture, type, parameters, area);
}

bool CommunicationsController::setDeviceParameters(quint32 address, const DeviceParams &parameters)
{
    return gateway() && m_parts->devices.setDeviceParameters(address, parameters);
}

void CommunicationsController::leaveNetworkAndRejoin(const Device &device)
{
    if (gateway())
        m_parts->devices.leaveNetworkAndRejoin(device);
}

void CommunicationsController::requestPartnerKey(quint32 address)
{
    if (gateway())
        gateway()->RequestPartnerKey(address);
}

bool CommunicationsController::sendCluster(const ClusterObject &cluster, Urgency urgency)
{
    return gateway() && cluster.deviceAddress != UNSET && gateway()->WriteCluster(cluster, urgency);
}

bool CommunicationsController::isClusterQueued(const ClusterObject &cluster) const
{
    return gateway() && gateway()->isClusterQueued(cluster);
}

void CommunicationsController::sendModelIdCluster(quint32 address)
{
    if (gateway())
        gateway()->getModelId(address);
}

void CommunicationsController::identifyDevice(quint32 address)
{
    sendCluster(identifyCommand(address, {4, 176}));
}

void CommunicationsController::stopIdentifyDevice(quint32 address)
{
    sendCluster(identifyCommand(address, {0, 0}));
}

void CommunicationsController::registerNodeHistory(quint32 address, quint32 endPoint, quint32 cluster,
                                                   quint32 attribute)
{
    if (gateway())
        gateway()->NodeRegNodeHistory(address, endPoint, cluster, attribute);
}

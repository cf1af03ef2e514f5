// The operations on what is in the home: devices and their network, areas, scenes and wizards.

#include "qkFramework/Controllers/BOControllers/NodeMgmt.h"
#include "qkFramework/Controllers/BOControllers/NwkMgmt.h"
#include "qkFramework/Controllers/BOControllers/SceneMgmt.h"
#include "qkFramework/Controllers/VelluneController_p.h"

void VelluneController::GetDevices()
{
    m_parts->devices.walk();
}

void VelluneController::GetDevicesList()
{
    m_parts->devices.readAllAtOnce();
}

void VelluneController::getNode(quint32 address)
{
    m_parts->devices.refresh(address);
}

void VelluneController::saveDeviceInfo(const Device &device)
{
    m_parts->devices.save(device);
}

void VelluneController::LeaveNetwork(bool rejoin, quint32 address)
{
    m_parts->devices.leaveNetwork(rejoin, address);
}

void VelluneController::PermitJoin(quint32 address, int seconds)
{
    m_parts->channel.send(NodeMgmt::PermitJoin(address, seconds));
}

// Hands `send` one callback for each way a frame can end: no answer, a verdict, or never sent. The
// command itself goes out with each of these events, so listeners can tell whose frame it was.
// What the device answers is a separate matter and arrives as `CLUSTER_RESPONSE`.
bool VelluneController::WriteCluster(const ClusterObject &command, Urgency urgency)
{
    // Every frame goes by the same method, so its verdict is told with the frame itself, for its device's
    // listeners alone.
    GatewayChannel &channel = m_parts->channel;
    // The callbacks may run long after this call has returned, so they hold their own copy of the
    // command; the channel is captured by reference.
    return channel.send(
        NodeMgmt::WriteCluster(command), urgency,
        [&channel, command] { channel.raise(ObjectEvent::CLUSTER_COMMAND_UNANSWERED, command); },
        [&channel, command](bool accepted) {
            channel.raise(accepted ? ObjectEvent::CLUSTER_COMMAND_ANSWERED
                                   : ObjectEvent::CLUSTER_COMMAND_REFUSED,
                          command);
        },
        [&channel, command] { channel.raise(ObjectEvent::CLUSTER_COMMAND_UNSENT, command); });
}

// Builds the request anew and looks for it in the queue, so it finds the frame only if an equal
// command gives the same request as when it was sent.
bool VelluneController::isClusterQueued(const ClusterObject &command) const
{
    return m_parts->link.isQueued(NodeMgmt::WriteCluster(command));
}

void VelluneController::getModelId(quint32 address)
{
    m_parts->channel.send(NodeMgmt::getModelId(address), Urgency::Own);
}

void VelluneController::BindRequest(const BindingObject &binding)
{
    m_parts->channel.send(NodeMgmt::BindRequest(binding));
}

void VelluneController::UnbindRequest(const BindingObject &binding)
{
    m_parts->channel.send(NodeMgmt::UnbindRequest(binding));
}

void VelluneController::BindTableRequest(quint32 address)
{
    m_parts->channel.send(NodeMgmt::BindTableRequest(address, 0), Urgency::Own);
}

void VelluneController::AddInsteonX10Device(const QString &name, const QString &moduleId, quint32 category,
                                            const QString &picture, ModuleKind kind)
{
    m_parts->channel.send(NodeMgmt::AddInsteonX10Device(name, moduleId, category, picture, kind));
}

void VelluneController::RequestPartnerKey(quint32 address)
{
    m_parts->channel.send(NodeMgmt::RequestPartnerKey(address), Urgency::Own);
}

// Sent as `OwnUnshared`, so two registrations of the same attribute give two replies.
// `REG_NODE_HISTORY_RESPONSE` carries only whether the gateway accepted, so an asker has to count
// them and cannot match them by address.
void VelluneController::NodeRegNodeHistory(quint32 address, quint32 endPoint, quint32 cluster,
                                           quint32 attribute)
{
    m_parts->channel.send(NodeMgmt::NodeRegNodeHistory(address, endPoint, cluster, attribute),
                          Urgency::OwnUnshared);
}

// The bounds are part of the request, so two readings that wait together are merged only if all
// six arguments agree.
void VelluneController::NodeGetNodeHistory(quint32 address, quint32 endPoint, quint32 cluster,
                                           quint32 attribute, quint32 firstBound, quint32 secondBound)
{
    m_parts->channel.send(
        NodeMgmt::NodeGetNodeHistory(address, endPoint, cluster, attribute, firstBound, secondBound),
        Urgency::Own);
}

void VelluneController::getRegisterNodeTable(quint32 coordinator)
{
    m_parts->channel.send(NodeMgmt::GetRegisterTable(coordinator), Urgency::Own);
}

void VelluneController::registerNode(quint32 coordinator, const QString &eui64, const QString &key)
{
    m_parts->channel.send(NodeMgmt::AddRegisterNode(coordinator, eui64, key));
}

void VelluneController::dropNode(quint32 coordinator, const QString &eui64)
{
    m_parts->channel.send(NodeMgmt::DropRegisterNode(coordinator, eui64));
}

// Returns whether the request was handed over, not whether the gateway took it; that verdict
// arrives as `ADD_MANUAL_DEVICE_RESPONSE`.
bool VelluneController::AddManualDevice(const QString &name, const QString &picture, const QString &type,
                                        const DeviceParams &params)
{
    // Converted before anything is sent: a value such as "1,2" gives no text, so no request goes
    // out and the caller gets false.
    const std::optional<QString> text = NodeMgmt::parameterText(params);
    if (text)
        m_parts->channel.send(NodeMgmt::AddManualDevice(name, picture, type, *text));
    return text.has_value();
}

// Checks the parameters as `AddManualDevice` does; the gateway's verdict comes later as
// `SET_DEVICE_PARAM_RESPONSE`.
bool VelluneController::SetDeviceParams(quint32 address, const DeviceParams &params)
{
    const std::optional<QString> text = NodeMgmt::parameterText(params);
    if (text)
        m_parts->channel.send(NodeMgmt::SetDeviceParams(address, *text));
    return text.has_value();
}

// `channel` is the number that goes into the request, not the `GatewayChannel` that carries it.
// With `Urgency::Own` the start waits its turn among the reads instead of going ahead of them.
void VelluneController::StartNetwork(int channel, Urgency urgency)
{
    m_parts->channel.send(NwkMgmt::Nwk_Start(channel), urgency);
}

void VelluneController::StartNetworkExt(quint32 address, int channel, Urgency urgency)
{
    m_parts->channel.send(NwkMgmt::Nwk_Start_Ext(address, channel), urgency);
}

// The reply raises `NWK_ACTIVE_NWK_TABLE`, and so does the `Nwk_ActiveNwkTable` signal, so a
// listener can get that event without having asked here.
bool VelluneController::requestNetworkTopology(quint32 address)
{
    return m_parts->channel.send(NwkMgmt::getTableFromController(address), Urgency::Own);
}

void VelluneController::GetAreas()
{
    m_parts->areas.walk();
}

void VelluneController::getArea(int areaId)
{
    m_parts->areas.refresh(areaId);
}

void VelluneController::SaveArea(const Area &area)
{
    m_parts->areas.save(area);
}

void VelluneController::EditArea(const Area &area)
{
    m_parts->areas.edit(area);
}

// Only the id of `area` is used, so a copy with outdated nodes or name will do.
void VelluneController::RemoveArea(const Area &area)
{
    m_parts->areas.remove(area.areaID);
}

void VelluneController::RemoveNodeFromArea(const Area &area, const Device &device)
{
    m_parts->areas.removeNode(area.areaID, device.deviceAddress);
}

void VelluneController::GetScenes()
{
    m_parts->scenes.walk();
}

void VelluneController::GetScene(int scnId)
{
    m_parts->scenes.refresh(scnId);
}

// A scene whose `scnID` is `UNSAVED_ID` is added and gets its id from the reply; one with another
// id is sent as an edit of that scene.
void VelluneController::SaveScene(const zScene &scene)
{
    m_parts->scenes.save(scene);
}

void VelluneController::RemoveScene(const zScene &scene)
{
    m_parts->scenes.remove(scene.scnID);
}

// Goes straight to the channel and leaves the scene list as it is. The scene needs the id the
// gateway gave it, so a new one has to be saved first.
void VelluneController::ActivateScene(const zScene &scene)
{
    m_parts->channel.send(SceneMgmt::activateScene(scene.scnID));
}

void VelluneController::DeactivateScene(const zScene &scene)
{
    m_parts->channel.send(SceneMgmt::deactivateScene(scene.scnID));
}

void VelluneController::GetActions()
{
    m_parts->actions.walk();
}

void VelluneController::getAction(int actionId)
{
    m_parts->actions.refresh(actionId);
}

// Mind the order of the two ids, which the compiler cannot check as both are `int`:
// `getCondition(3, 12)` reads condition 3 of wizard 12 and calls `refreshItem<Condition>(12, 3)`.
void VelluneController::getCondition(int conditionId, int actionId)
{
    m_parts->actions.refreshItem<Condition>(actionId, conditionId);
}

// The ids change places here as in `getCondition`.
void VelluneController::getEffect(int effectId, int actionId)
{
    m_parts->actions.refreshItem<Effect>(actionId, effectId);
}

void VelluneController::SaveAction(const Action &action)
{
    m_parts->actions.save(action);
}

// Goes to `rename`; states, conditions and effects have calls of their own, such as
// `SetActionState`.
void VelluneController::EditAction(const Action &action)
{
    m_parts->actions.rename(action);
}

// Takes the wanted state from `action.actionActive`, so the caller sets that before the call.
void VelluneController::SetActionState(const Action &action)
{
    m_parts->actions.setState(action.actionID, action.actionActive);
}

void VelluneController::SetConditionState(const Action &action, const Condition &condition)
{
    m_parts->actions.setItemState(action.actionID, condition);
}

void VelluneController::SetEffectState(const Action &action, const Effect &effect)
{
    m_parts->actions.setItemState(action.actionID, effect);
}

void VelluneController::SetConditionData(const Action &action, const Condition &condition)
{
    m_parts->actions.setItemData(action.actionID, condition);
}

void VelluneController::SetEffectData(const Action &action, const Effect &effect)
{
    m_parts->actions.setItemData(action.actionID, effect);
}

void VelluneController::RemoveAction(const Action &action)
{
    m_parts->actions.remove(action.actionID);
}

void VelluneController::removeCondition(const Action &action, const Condition &condition)
{
    m_parts->actions.removeItem(action.actionID, condition);
}

void VelluneController::removeEffect(const Action &action, const Effect &effect)
{
    m_parts->actions.removeItem(action.actionID, effect);
}

void VelluneController::disablefgactionresp()
{
    m_parts->actions.releaseWalk();
}

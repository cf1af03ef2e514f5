#include "qkFramework/Controllers/BOControllers/ActionMgmt.h"

#include "qkFramework/Communications/Request.h"

namespace {

constexpr auto OBJECT = "ZBP_Actions";

Request &withCondition(Request &request, const Condition &condition)
{
    return request.string(condition.conditionName)
        .uchar(condition.conditionLogic)
        .uchar(condition.conditionType)
        .ushort(condition.deviceAddress)
        .uchar(condition.endPoint)
        .ushort(condition.clusterID)
        .ushort(condition.attributeID)
        .byteArray(condition.attributesValue)
        .uchar(condition.attributesType)
        .uint(condition.startTime)
        .uint(condition.offsetTime)
        .uchar(condition.conditionDaysSet)
        .uchar(condition.conditionDays)
        .uchar(condition.operator_);
}

Request &withEffect(Request &request, const Effect &effect)
{
    return request.string(effect.effectName)
        .uchar(effect.effectMode)
        .ushort(effect.deviceAddress)
        .uchar(effect.endPoint)
        .ushort(effect.clusterID)
        .ushort(effect.commandID)
        .byteArray(effect.methodArgs)
        .uint(effect.delayTime);
}

} // namespace

QString ActionMgmt::getActions()
{
    return Request(OBJECT, "Action_GetActions").text();
}

QString ActionMgmt::getAction(int actionId)
{
    return Request(OBJECT, "Action_GetAction").ushort(actionId).text();
}

QString ActionMgmt::getActionCondition(int actionId, int conditionId)
{
    return Request(OBJECT, "Action_GetActionCondition").ushort(actionId).ushort(conditionId).text();
}

QString ActionMgmt::getActionEffect(int actionId, int effectId)
{
    return Request(OBJECT, "Action_GetActionEffect").ushort(actionId).ushort(effectId).text();
}

QString ActionMgmt::addAction(const Action &action)
{
    return Request(OBJECT, "Action_AddAction")
        .string(action.actionName)
        .uchar(action.actionHolidays)
        .uchar(action.actionActive)
        .string(action.actionPic)
        .text();
}

QString ActionMgmt::setActionName(const Action &action)
{
    return Request(OBJECT, "Action_SetActionName")
        .ushort(action.actionID)
        .string(action.actionName)
        .string(action.actionPic)
        .text();
}

QString ActionMgmt::enableDisableAction(int actionId, bool enable)
{
    return Request(OBJECT, "Action_EnableDisableAction").uchar(enable).ushort(actionId).text();
}

QString ActionMgmt::removeAction(int actionId)
{
    return Request(OBJECT, "Action_RemoveAction").ushort(actionId).text();
}

QString ActionMgmt::enableDisableActionCondition(int actionId, int conditionId, bool enable)
{
    return Request(OBJECT, "Action_EnableDisableCondition")
        .ushort(actionId)
        .ushort(conditionId)
        .uchar(enable)
        .text();
}

QString ActionMgmt::removeActionCondition(int actionId, int conditionId)
{
    return Request(OBJECT, "Action_RemoveCondition").ushort(actionId).ushort(conditionId).text();
}

QString ActionMgmt::enableDisableActionEffect(int actionId, int effectId, bool enable)
{
    return Request(OBJECT, "Action_EnableDisableEffect")
        .ushort(actionId)
        .ushort(effectId)
        .uchar(enable)
        .text();
}

QString ActionMgmt::removeActionEffect(int actionId, int effectId)
{
    return Request(OBJECT, "Action_RemoveEffect").ushort(actionId).ushort(effectId).text();
}

QString ActionMgmt::addActionCondition(int actionId, const Condition &condition)
{
    Request request(OBJECT, "Action_AddCondition");
    return withCondition(request.ushort(actionId), condition).uchar(condition.active).text();
}

QString ActionMgmt::setConditionData(int actionId, const Condition &condition)
{
    Request request(OBJECT, "Action_SetConditionData");
    return withCondition(request.ushort(actionId).ushort(condition.conditionID), condition).text();
}

QString ActionMgmt::addActionEffect(int actionId, const Effect &effect)
{
    Request request(OBJECT, "Action_AddEffect");
    return withEffect(request.ushort(actionId), effect).uchar(effect.effectEnable).text();
}

QString ActionMgmt::setEffectData(int actionId, const Effect &effect)
{
    Request request(OBJECT, "Action_SetEffectData");
    return withEffect(request.ushort(actionId).ushort(effect.effectID), effect).text();
}

QList<Action> ActionMgmt::geActionList(const Reply &reply)
{
    return reply.records(1, &Action::actionID);
}

void ActionMgmt::setActionData(Action &action, const Reply &reply)
{
    action = {.actionID = reply.id(1),
              .actionName = reply.name(2),
              .actionPic = reply.textOr(9, {}),
              .actionActive = reply.flag(3),
              .actionHolidays = reply.flag(4),
              .conditionList = reply.records(6, &Condition::conditionID),
              .effectList = reply.records(8, &Effect::effectID)};
}

void ActionMgmt::setActionConditionData(Condition &condition, const Reply &reply)
{
    condition = {.conditionID = condition.conditionID,
                 .conditionOrder = reply.hex(1),
                 .conditionType = reply.hex(2),
                 .conditionLogic = reply.hex(3),
                 .conditionName = reply.name(4),
                 .deviceAddress = reply.hex(5),
                 .endPoint = reply.hex(6),
                 .clusterID = reply.hex(7),
                 .attributeID = reply.hex(8),
                 .attributesValue = reply.bytes(9),
                 .attributesType = reply.hex(10),
                 .conditionDaysSet = reply.hex(11),
                 .startTime = reply.hex(12),
                 .offsetTime = reply.hex(13),
                 .conditionDays = reply.hex(14),
                 .active = reply.flag(15),
                 .operator_ = reply.hex(16)};
}

void ActionMgmt::setActionEffectData(Effect &effect, const Reply &reply)
{
    effect = {.effectID = effect.effectID,
              .effectName = reply.name(1),
              .effectEnable = reply.flag(2),
              .effectMode = reply.hex(3),
              .deviceAddress = reply.hex(4),
              .endPoint = reply.hex(5),
              .clusterID = reply.hex(6),
              .commandID = reply.hex(7),
              .methodArgs = reply.bytes(8),
              .delayTime = reply.hex(9)};
}

#pragma once

#include "qkFramework/BusinessObjects/Action.h"
#include "qkFramework/Communications/Reply.h"

/// The requests and replies of the gateway object "ZBP_Actions".
namespace ActionMgmt {

QString getActions();
QString getAction(int actionId);
QString getActionCondition(int actionId, int conditionId);
QString getActionEffect(int actionId, int effectId);
QString addAction(const Action &action);
QString setActionName(const Action &action);
QString enableDisableAction(int actionId, bool enable);
QString removeAction(int actionId);
QString enableDisableActionCondition(int actionId, int conditionId, bool enable);
QString removeActionCondition(int actionId, int conditionId);
QString enableDisableActionEffect(int actionId, int effectId, bool enable);
QString removeActionEffect(int actionId, int effectId);
QString addActionCondition(int actionId, const Condition &condition);
QString setConditionData(int actionId, const Condition &condition);
QString addActionEffect(int actionId, const Effect &effect);
QString setEffectData(int actionId, const Effect &effect);

/// Records that hold only their ids.
QList<Action> geActionList(const Reply &reply);
/// Leaves the wizard with conditions and effects that hold only their ids.
void setActionData(Action &action, const Reply &reply);
void setActionConditionData(Condition &condition, const Reply &reply);
void setActionEffectData(Effect &effect, const Reply &reply);

} // namespace ActionMgmt

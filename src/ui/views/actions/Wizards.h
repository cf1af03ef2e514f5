#pragma once

#include "qkFramework/BusinessObjects/Action.h"

/// What the wizard screens share.
namespace wizards {

/// After a change the gateway is asked for that one item. Without this feature the screen that made the
/// change must ask for the whole list.
bool readsSingleItems();

QString conditionSummary(const Condition &condition);
/// None when the effect's device isn't listed.
std::optional<QString> effectSummary(const Effect &effect);

// Each is numbered one higher than the highest of its kind: "New Effect_4" follows "My New Effect_3".
QString newWizardName(const QList<Action> &existing);
QString newConditionName(const Action &wizard);
QString newEffectName(const Action &wizard);

} // namespace wizards

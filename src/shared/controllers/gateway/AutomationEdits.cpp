/*
 * Sends edits of wizards and scenes to the gateway, then makes the cached lists follow. A wizard,
 * condition or effect whose id is UNSAVED_ID goes through add(), another one is edited in place.
 * After an edit the single item is read back where the gateway can give one; otherwise the cached
 * wizards are dropped, which leaves the reading to a later getActions(). Removals drop the list
 * first and reload it after RELOAD_AFTER_REMOVAL.
 */
#include "shared/controllers/gateway/AutomationEdits.h"

#include "shared/controllers/CacheManager.h"

using Front = CommunicationsController;

/// False when the gateway cannot give a single item.
template<typename... Item>
bool AutomationEdits::readBack(const Item &...item)
{
    if (!readsSingleItems())
        return false;
    front().requestItem(item...);
    return true;
}

template<typename... Item>
void AutomationEdits::refresh(const Item &...item)
{
    if (!readBack(item...))
        CacheManager::Instance().clearCache(Front::ACTIONS_KEY);
}

void AutomationEdits::save(const Action &action)
{
    if (action.actionID == UNSAVED_ID) {
        // Everything in a new wizard is new, so both of its lists go out whole.
        add(action, action.conditionList, action.effectList);
        return;
    }
    gateway()->EditAction(action);
    refresh(action);
}

void AutomationEdits::save(const Condition &condition, const Action &action)
{
    if (condition.conditionID == UNSAVED_ID) {
        add(action, {condition}, {});
        return;
    }
    gateway()->SetConditionData(action, condition);
    refresh(condition, action);
}

void AutomationEdits::save(const Effect &effect, const Action &action)
{
    if (effect.effectID == UNSAVED_ID) {
        add(action, {}, {effect});
        return;
    }
    gateway()->SetEffectData(action, effect);
    refresh(effect, action);
}

void AutomationEdits::save(const zScene &scene)
{
    gateway()->SaveScene(scene);
    // A scene that is still unsaved has no id by which it could be asked for.
    if (scene.scnID != UNSAVED_ID)
        front().requestItem(scene);
    CacheManager::Instance().clearCache(Front::SCENES_KEY);
}

void AutomationEdits::remove(const Action &action)
{
    CacheManager::Instance().clearCache(Front::ACTIONS_KEY);
    gateway()->RemoveAction(action);
    // Forced, so that the gateway is asked even if a list was cached during the wait.
    callLater(RELOAD_AFTER_REMOVAL, this, [this] { front().getActions(true); });
}

void AutomationEdits::remove(const zScene &scene)
{
    CacheManager::Instance().clearCache(Front::SCENES_KEY);
    gateway()->RemoveScene(scene);
    callLater(RELOAD_AFTER_REMOVAL, this, [this] { front().getScenes(true); });
}

void AutomationEdits::changeState(const Action &action)
{
    gateway()->SetActionState(action);
    // The result is ignored on purpose of the call: unlike refresh(), a change of state keeps the
    // cached list when no single item can be read.
    readBack(action);
}

void AutomationEdits::changeState(const Condition &condition, const Action &action)
{
    gateway()->SetConditionState(action, condition);
    readBack(condition, action);
}

void AutomationEdits::changeState(const Effect &effect, const Action &action)
{
    gateway()->SetEffectState(action, effect);
    readBack(effect, action);
}

// Saving a wizard adds every item that it lists, so it must list the new ones only.
void AutomationEdits::add(Action action, const QList<Condition> &conditions, const QList<Effect> &effects)
{
    // The action is a copy, so the caller's lists stay whole: a third condition added to a wizard
    // with two goes out as a list of one.
    action.conditionList = conditions;
    action.effectList = effects;
    gateway()->SaveAction(action);
    CacheManager::Instance().clearCache(Front::ACTIONS_KEY);
}

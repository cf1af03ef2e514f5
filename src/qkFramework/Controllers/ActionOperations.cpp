#include "qkFramework/Controllers/ActionOperations.h"

#include "qkFramework/Controllers/BOControllers/ActionMgmt.h"
#include "qkFramework/Events/ObjectEvent.h"

namespace {

constexpr Milliseconds WALK_PROTECTION = 10'000ms;

/// All that differs between conditions and effects.
template<typename Item>
struct Kind;

template<>
struct Kind<Condition>
{
    static constexpr auto LIST = &Action::conditionList;
    static constexpr auto ID = &Condition::conditionID;
    static constexpr auto ACTIVE = &Condition::active;
    static constexpr auto REFRESHED = "Get Condition Completed";
    static constexpr auto get = ActionMgmt::getActionCondition;
    static constexpr auto read = ActionMgmt::setActionConditionData;
    static constexpr auto add = ActionMgmt::addActionCondition;
    static constexpr auto setData = ActionMgmt::setConditionData;
    static constexpr auto setState = ActionMgmt::enableDisableActionCondition;
    static constexpr auto remove = ActionMgmt::removeActionCondition;
};

template<>
struct Kind<Effect>
{
    static constexpr auto LIST = &Action::effectList;
    static constexpr auto ID = &Effect::effectID;
    static constexpr auto ACTIVE = &Effect::effectEnable;
    static constexpr auto REFRESHED = "Get Effect Complete";
    static constexpr auto get = ActionMgmt::getActionEffect;
    static constexpr auto read = ActionMgmt::setActionEffectData;
    static constexpr auto add = ActionMgmt::addActionEffect;
    static constexpr auto setData = ActionMgmt::setEffectData;
    static constexpr auto setState = ActionMgmt::enableDisableActionEffect;
    static constexpr auto remove = ActionMgmt::removeActionEffect;
};

template<typename Item>
Item *findItem(Action *action, int itemId)
{
    return action ? findRecord(action->*Kind<Item>::LIST, Kind<Item>::ID, itemId) : nullptr;
}

/// Turns a change of an item into a change of the wizard that holds it.
template<typename Item, typename Change>
auto onItem(int itemId, Change change)
{
    return [itemId, change](Action &action) {
        if (Item *item = findItem<Item>(&action, itemId))
            change(*item);
    };
}

// A null name would mark the wizard as not read.
QString listedName(const Action &action)
{
    return action.actionName.isNull() ? "" : action.actionName;
}

} // namespace

ActionOperations::ActionOperations(GatewayChannel &channel, QList<Action> &actions)
    : m_channel(channel)
    , m_actions(channel, actions, ObjectEvent::ACTION_LIST_CHANGED)
{}

void ActionOperations::walk()
{
    const auto readIds = [this](const Reply &reply) {
        return m_actions.fillDraft(ActionMgmt::geActionList(reply), ActionMgmt::getAction,
                                   std::bind_front(&ActionOperations::readWizard, this));
    };
    const ListWalk::Step first{ActionMgmt::getActions(), readIds};
    if (m_actions.isWalking() && Clock::elapsed() < m_walkProtectedUntil) {
        m_actions.walk("Actions List Completed", first);
        return;
    }
    m_walkProtectedUntil = Clock::elapsed() + WALK_PROTECTION;
    m_actions.startWalk("Actions List Completed", first);
}

ListWalk::Steps ActionOperations::readWizard(Action &action, const Reply &reply)
{
    ActionMgmt::setActionData(action, reply);
    ListWalk::Steps steps;
    appendItemSteps<Condition>(steps, action);
    appendItemSteps<Effect>(steps, action);
    return steps;
}

template<typename Item>
void ActionOperations::appendItemSteps(ListWalk::Steps &steps, const Action &action)
{
    for (const Item &blank : action.*Kind<Item>::LIST) {
        const int itemId = blank.*Kind<Item>::ID;
        const auto drafted = [this, actionId = action.actionID, itemId] {
            return findItem<Item>(m_actions.drafted(actionId), itemId);
        };
        const auto read = [drafted](const Reply &reply) {
            Kind<Item>::read(*drafted(), reply);
            return ListWalk::Steps();
        };
        steps.push_back({Kind<Item>::get(action.actionID, itemId), read, [drafted] { return !drafted(); }});
    }
}

void ActionOperations::refresh(int actionId)
{
    const auto read = [](Action &action, const Reply &reply) {
        // The reply has only the ids of the conditions and effects.
        const Action before = action;
        ActionMgmt::setActionData(action, reply);
        if (!before.conditionList.isEmpty())
            action.conditionList = before.conditionList;
        if (!before.effectList.isEmpty())
            action.effectList = before.effectList;
    };
    m_actions.requestRefresh("Get Action Completed", actionId, ActionMgmt::getAction(actionId), read);
}

void ActionOperations::save(const Action &action)
{
    if (action.actionID != UNSAVED_ID) {
        addItems(action);
        return;
    }
    m_actions.add(ActionMgmt::addAction(action), [this, action](std::optional<int> id) {
        if (!id) {
            m_actions.announce();
            return;
        }
        m_actions.add(
            {*id, listedName(action), action.actionPic, action.actionActive, action.actionHolidays});
        if (!action.conditionList.isEmpty() || !action.effectList.isEmpty())
            addItems(
                {.actionID = *id, .conditionList = action.conditionList, .effectList = action.effectList});
        else if (m_actions.announce())
            m_channel.raise(ObjectEvent::ACTION_ADDED, *id);
    });
}

void ActionOperations::addItems(Action unsaved)
{
    if (!unsaved.conditionList.isEmpty())
        addFirstItem<Condition>(std::move(unsaved));
    else if (!unsaved.effectList.isEmpty())
        addFirstItem<Effect>(std::move(unsaved));
    else
        m_actions.announce();
}

template<typename Item>
void ActionOperations::addFirstItem(Action unsaved)
{
    const Item item = (unsaved.*Kind<Item>::LIST).takeFirst();
    m_actions.add(Kind<Item>::add(unsaved.actionID, item), [this, unsaved, item](std::optional<int> id) {
        if (id) {
            m_actions.update(unsaved.actionID, [&](Action &action) {
                (action.*Kind<Item>::LIST).emplace_back(item).*Kind<Item>::ID = *id;
            });
        }
        addItems(unsaved);
    });
}

void ActionOperations::rename(const Action &action)
{
    m_actions.requestChange(action.actionID, ActionMgmt::setActionName(action),
                            [name = listedName(action)](Action &cached) { cached.actionName = name; });
}

void ActionOperations::setState(int actionId, bool active)
{
    m_actions.requestChange(actionId, ActionMgmt::enableDisableAction(actionId, active),
                            [active](Action &cached) { cached.actionActive = active; });
}

void ActionOperations::remove(int actionId)
{
    if (actionId != UNSAVED_ID)
        m_actions.requestRemoval(actionId, ActionMgmt::removeAction(actionId));
}

template<typename Item>
void ActionOperations::refreshItem(int actionId, int itemId)
{
    m_channel.fetch(
        Kind<Item>::get(actionId, itemId), Urgency::Own, [this, actionId, itemId](const Reply &reply) {
            m_actions.update(actionId,
                             onItem<Item>(itemId, [&](Item &item) { Kind<Item>::read(item, reply); }));
            if (findItem<Item>(m_actions.find(actionId), itemId)) {
                qCDebug(trace) << Kind<Item>::REFRESHED;
                m_actions.announce();
            }
        });
}

template<typename Item>
void ActionOperations::setItemState(int actionId, const Item &item)
{
    const int itemId = item.*Kind<Item>::ID;
    const bool active = item.*Kind<Item>::ACTIVE;
    m_actions.change(Kind<Item>::setState(actionId, itemId, active), [=, this](bool accepted) {
        if (accepted)
            m_actions.update(
                actionId, onItem<Item>(itemId, [&](Item &cached) { cached.*Kind<Item>::ACTIVE = active; }));
        if (findItem<Item>(m_actions.find(actionId), itemId))
            m_actions.announce();
    });
}

template<typename Item>
void ActionOperations::setItemData(int actionId, const Item &item)
{
    m_actions.requestChange(actionId, Kind<Item>::setData(actionId, item),
                            onItem<Item>(item.*Kind<Item>::ID, [item](Item &cached) { cached = item; }));
}

template<typename Item>
void ActionOperations::removeItem(int actionId, const Item &item)
{
    const int itemId = item.*Kind<Item>::ID;
    m_actions.requestChange(actionId, Kind<Item>::remove(actionId, itemId), [itemId](Action &action) {
        (action.*Kind<Item>::LIST).removeIf([&](const Item &cached) {
            return cached.*Kind<Item>::ID == itemId;
        });
    });
}

template void ActionOperations::refreshItem<Condition>(int, int);
template void ActionOperations::refreshItem<Effect>(int, int);
template void ActionOperations::setItemState(int, const Condition &);
template void ActionOperations::setItemState(int, const Effect &);
template void ActionOperations::setItemData(int, const Condition &);
template void ActionOperations::setItemData(int, const Effect &);
template void ActionOperations::removeItem(int, const Condition &);
template void ActionOperations::removeItem(int, const Effect &);

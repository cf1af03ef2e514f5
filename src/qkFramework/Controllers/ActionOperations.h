#pragma once

#include "qkFramework/BusinessObjects/Action.h"
#include "qkFramework/Controllers/CachedList.h"

/// Keeps the wizard list in step with the gateway. An `Item` is a `Condition` or an `Effect`.
class ActionOperations
{
public:
    ActionOperations(GatewayChannel &channel, QList<Action> &actions);

    /// Made again once the walk under way has ended, unless that one is 10 s old or has been released:
    /// then it starts anew at once.
    void walk();
    void releaseWalk() { m_walkProtectedUntil = 0ms; }

    void refresh(int actionId);
    void save(const Action &action);
    void rename(const Action &action);
    void setState(int actionId, bool active);
    void remove(int actionId);
    void clear() { m_actions.clear(); }

    template<typename Item>
    void refreshItem(int actionId, int itemId);
    template<typename Item>
    void setItemState(int actionId, const Item &item);
    template<typename Item>
    void setItemData(int actionId, const Item &item);
    template<typename Item>
    void removeItem(int actionId, const Item &item);

private:
    ListWalk::Steps readWizard(Action &action, const Reply &reply);
    template<typename Item>
    void appendItemSteps(ListWalk::Steps &steps, const Action &action);

    void addItems(Action unsaved);
    template<typename Item>
    void addFirstItem(Action unsaved);

    GatewayChannel &m_channel;
    CachedList<Action, int, &Action::actionID> m_actions;
    Milliseconds m_walkProtectedUntil{0};
};

/*
 * Groups the edits by item type through overloads. Conditions and effects are passed with the
 * wizard they belong to, since the gateway calls take both.
 */
#pragma once

#include "shared/controllers/gateway/GatewayService.h"

/// Changes the gateway's wizards and scenes. Its operations need a gateway controller.
class AutomationEdits final : public GatewayService
{
public:
    using GatewayService::GatewayService;

    void save(const Action &action);
    void save(const Condition &condition, const Action &action);
    void save(const Effect &effect, const Action &action);
    void save(const zScene &scene);
    void remove(const Action &action);
    void remove(const zScene &scene);
    void changeState(const Action &action);
    void changeState(const Condition &condition, const Action &action);
    void changeState(const Effect &effect, const Action &action);

private:
    void add(Action action, const QList<Condition> &conditions, const QList<Effect> &effects);

    // The two templates are defined in the .cpp, so they can be used only from there.
    template<typename... Item>
    bool readBack(const Item &...item);
    template<typename... Item>
    void refresh(const Item &...item);
};

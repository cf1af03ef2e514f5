#include "simulator/Gateway.h"
#include "simulator/gateway/Method.h"

namespace sim {
namespace {

Wizard *findWizard(Call &call)
{
    return call.gateway.home.wizards.find(call.word());
}

Reply getWizards(Call &call)
{
    return Reply::ok(call.gateway.home.wizards.ids());
}

Reply getWizard(Call &call)
{
    const Wizard *wizard = findWizard(call);
    if (!wizard)
        return Reply::failed("no such action");
    return call.item(Reply::ok(wizard->id, wizard->name, wizard->active, wizard->holidays,
                               wizard->conditions.size(), wizard->conditions.ids(), wizard->effects.size(),
                               wizard->effects.ids(), wizard->picture));
}

Reply addWizard(Call &call)
{
    return Reply::ok(call.gateway.home.wizards.add(
        {.name = call.text(), .holidays = call.flag(), .active = call.flag(), .picture = call.text()}));
}

Reply renameWizard(Call &call)
{
    Wizard *wizard = findWizard(call);
    if (!wizard)
        return Reply::refused();
    wizard->name = call.text();
    wizard->picture = call.text();
    return Reply::ok();
}

Reply enableWizard(Call &call)
{
    const bool active = call.flag();
    Wizard *wizard = findWizard(call);
    if (wizard)
        wizard->active = active;
    return Reply::okIf(wizard);
}

Reply removeWizard(Call &call)
{
    return Reply::okIf(call.gateway.home.wizards.remove(call.word()));
}

// Conditions and effects are handled alike; these tell them apart.
struct Conditions
{
    using Item = Condition;
    static constexpr auto TABLE = &Wizard::conditions;

    static Condition read(Call &call)
    {
        return {.name = call.text(),
                .logic = call.byte(),
                .type = call.byte(),
                .address = call.number(),
                .endpoint = call.number(),
                .cluster = call.number(),
                .attribute = call.word(),
                .value = call.bytes(),
                .timeType = call.byte(),
                .startTime = call.number(),
                .offsetTime = call.number(),
                .daysSet = call.byte(),
                .days = call.byte(),
                .comparison = call.byte()};
    }

    static Reply describe(const Condition &item, qsizetype position)
    {
        return Reply::ok(position, item.type, item.logic, item.name, item.address, item.endpoint,
                         item.cluster, item.attribute, item.value, item.timeType, item.daysSet,
                         item.startTime, item.offsetTime, item.days, item.active, item.comparison);
    }
};

struct Effects
{
    using Item = Effect;
    static constexpr auto TABLE = &Wizard::effects;

    static Effect read(Call &call)
    {
        return {.name = call.text(),
                .mode = call.byte(),
                .address = call.number(),
                .endpoint = call.number(),
                .cluster = call.number(),
                .command = call.word(),
                .arguments = call.bytes(),
                .delay = call.number()};
    }

    static Reply describe(const Effect &item, qsizetype)
    {
        return Reply::ok(item.name, item.active, item.mode, item.address, item.endpoint, item.cluster,
                         item.command, item.arguments, item.delay);
    }
};

template<typename Items>
Table<typename Items::Item> *findTable(Call &call)
{
    Wizard *wizard = findWizard(call);
    return wizard ? &(wizard->*Items::TABLE) : nullptr;
}

template<typename Items>
typename Items::Item *findItem(Call &call)
{
    auto *table = findTable<Items>(call);
    return table ? table->find(call.word()) : nullptr;
}

template<typename Items>
Reply getItem(Call &call)
{
    const auto *table = findTable<Items>(call);
    const qsizetype position = table ? table->indexOf(call.word()) : -1;
    if (position < 0)
        return Reply::failed("no such item");
    return call.item(Items::describe(table->all()[position], position));
}

template<typename Items>
Reply addItem(Call &call)
{
    auto *table = findTable<Items>(call);
    if (!table)
        return {wireTexts(1, 0)};
    auto item = Items::read(call);
    item.active = call.flag();
    return Reply::ok(table->add(item));
}

template<typename Items>
Reply editItem(Call &call)
{
    auto *stored = findItem<Items>(call);
    if (!stored)
        return Reply::refused();
    auto edited = Items::read(call);
    edited.id = stored->id;
    edited.active = stored->active;
    *stored = edited;
    return Reply::ok();
}

template<typename Items>
Reply renameItem(Call &call)
{
    auto *item = findItem<Items>(call);
    if (item)
        item->name = call.text();
    return Reply::okIf(item);
}

template<typename Items>
Reply enableItem(Call &call)
{
    auto *item = findItem<Items>(call);
    if (item)
        item->active = call.flag();
    return Reply::okIf(item);
}

template<typename Items>
Reply removeItem(Call &call)
{
    auto *table = findTable<Items>(call);
    return Reply::okIf(table && table->remove(call.word()));
}

Reply moveCondition(Call &call)
{
    auto *conditions = findTable<Conditions>(call);
    const quint16 id = call.word();
    return Reply::okIf(conditions && conditions->move(id, call.byte()));
}

} // namespace

QList<Method> actionMethods()
{
    const Parameters wizardId{USHORT};
    const Parameters itemId{USHORT, USHORT};
    const Parameters active{FLAG};
    const Parameters target{USHORT.orUnchosen(), UCHAR.orUnchosen(), USHORT.orUnchosen()};
    const Parameters condition = Parameters{STRING, UCHAR, UCHAR} + target
                                 + Parameters{USHORT, BYTES, UCHAR, UINT, UINT, UCHAR, UCHAR, UCHAR};
    const Parameters effect = Parameters{STRING, UCHAR} + target + Parameters{USHORT, BYTES, UINT};

    return {
        {"Action_GetActions", getWizards, NO_ARGUMENTS},
        {"Action_GetAction", getWizard, wizardId},
        {"Action_AddAction", addWizard, {STRING, FLAG, FLAG, STRING}, Method::GivesId},
        {"Action_SetActionName", renameWizard, {USHORT, STRING, STRING}},
        {"Action_EnableDisableAction", enableWizard, active + wizardId},
        {"Action_RemoveAction", removeWizard, wizardId},

        {"Action_GetActionCondition", getItem<Conditions>, itemId},
        {"Action_AddCondition", addItem<Conditions>, wizardId + condition + active, Method::GivesId},
        {"Action_SetConditionData", editItem<Conditions>, itemId + condition},
        {"Action_SetConditionName", renameItem<Conditions>, {USHORT, USHORT, STRING}},
        {"Action_SetConditionOrder", moveCondition, {USHORT, USHORT, UCHAR}},
        {"Action_EnableDisableCondition", enableItem<Conditions>, itemId + active},
        {"Action_RemoveCondition", removeItem<Conditions>, itemId},

        {"Action_GetActionEffect", getItem<Effects>, itemId},
        {"Action_AddEffect", addItem<Effects>, wizardId + effect + active, Method::GivesId},
        {"Action_SetEffectData", editItem<Effects>, itemId + effect},
        {"Action_SetEffectName", renameItem<Effects>, {USHORT, USHORT, STRING}},
        {"Action_EnableDisableEffect", enableItem<Effects>, itemId + active},
        {"Action_RemoveEffect", removeItem<Effects>, itemId},
    };
}

} // namespace sim

#include "shared/processors/RuleHelpers.h"

Comparison comparisonOf(const Condition &condition)
{
    return condition.operator_ == Condition::GREATER ? Comparison::STATE_GREATER : Comparison::STATE_LESS;
}

void setComparison(Condition &condition, std::optional<Comparison> comparison)
{
    if (comparison) {
        condition.operator_ = comparison == Comparison::STATE_GREATER ? Condition::GREATER : Condition::LESS;
    }
}

QString comparisonWords(std::optional<Comparison> comparison)
{
    return comparison == Comparison::STATE_GREATER ? "greater than " : "less than ";
}

StateEntries choiceEntries(const RecordState &state, const QList<Choice> &choices)
{
    StateEntries entries;
    for (const Choice &choice : choices)
        entries.append({.name = choice.name, .data = {choice.value}, .active = state.value == choice.value});
    return entries;
}

StateEntries responderEntries(const RecordState &state, const SceneTarget &target,
                              const QList<Choice> &choices)
{
    StateEntries entries = choiceEntries(state, choices);
    for (qsizetype index = 0; index < entries.size(); ++index) {
        entries[index].scene = {target.ep, target.cluster, choices[index].sceneBytes};
        entries[index].active &= state.active;
    }
    return entries;
}

StateEntry controlEntry(const QString &name, const RecordState &state)
{
    return {.name = name, .data = state.asValue(), .component = true, .active = state.active};
}

StateEntries withoutComponentName(StateEntries entries)
{
    for (StateEntry &entry : entries)
        entry.exclude_comp_name = true;
    return entries;
}

StateEntries withoutOwnerNames(StateEntries entries)
{
    for (StateEntry &entry : entries) {
        entry.exclude_comp_name = true;
        entry.exclude_vp_name = true;
    }
    return entries;
}

#pragma once

#include "qkFramework/BusinessObjects/Condition.h"
#include "shared/processors/ProcessorTypes.h"

// What processors share in writing and reading conditions, effects and scene members.

/// Every operator but "greater" reads as "less".
Comparison comparisonOf(const Condition &condition);

/// None leaves the operator as it is.
void setComparison(Condition &condition, std::optional<Comparison> comparison);

/// "greater than " or "less than ".
QString comparisonWords(std::optional<Comparison> comparison);

/// A choice that needs no control.
struct Choice
{
    QString name;
    QVariant value;
    Bytes sceneBytes; ///< For a scene responder: the state that the choice stores.
};

/// One entry for each choice, active when `state` holds its value.
StateEntries choiceEntries(const RecordState &state, const QList<Choice> &choices);

/// The same for a scene responder at `target`; none is active unless the state is.
StateEntries responderEntries(const RecordState &state, const SceneTarget &target,
                              const QList<Choice> &choices);

/// The entry that has the component's control edit `state`.
StateEntry controlEntry(const QString &name, const RecordState &state);

/// Makes the entries show without the component's name.
StateEntries withoutComponentName(StateEntries entries);

/// Makes the entries show their own name alone, without the component's and the processor's.
StateEntries withoutOwnerNames(StateEntries entries);

/// What to store for `value`: what is `stored` already if that still reads as `value`, or else `encoded`.
/// Conversions lose something each way, and opening and saving a rule must not change it.
template<typename Stored, typename Decode>
Stored keepIfUnchanged(std::optional<Stored> stored, double value, Decode decode,
                       std::type_identity_t<Stored> encoded)
{
    return stored && qFuzzyIsNull(decode(*stored) - value) ? *stored : encoded;
}

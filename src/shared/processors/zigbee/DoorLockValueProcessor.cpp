/*
 * Translates between the tokens of an on/off control and the lock's states and commands. Changes
 * and effects share commandFor(), so they treat a value alike, while conditions compare the lock
 * state attribute. Each summary and each list of choices starts from the matching state method,
 * which turns stored bytes or a command back into a token.
 */
#include "shared/processors/zigbee/DoorLockValueProcessor.h"

#include "shared/processors/RuleHelpers.h"
#include "shared/processors/Zcl.h"

namespace {

constexpr zcl::Attribute LOCK_STATE{0x0000, zcl::ENUM8};
constexpr quint8 STATE_LOCKED = 1;
constexpr quint8 STATE_UNLOCKED = 2;

constexpr quint8 LOCK_DOOR = 0x00;
constexpr quint8 UNLOCK_DOOR = 0x01;

/// Nothing but the token that asks for it may open a door.
Command commandFor(const ControlValue &value)
{
    // An invalid or unknown value therefore locks.
    return zcl::command(value.is(DoorLockValueProcessor::UNLOCKED) ? UNLOCK_DOOR : LOCK_DOOR);
}

} // namespace

std::optional<Command> DoorLockValueProcessor::readCommand(const ReadRequest &)
{
    return zcl::read({LOCK_STATE.id});
}

std::optional<Command> DoorLockValueProcessor::changeCommand(const ControlValue &value)
{
    return commandFor(value);
}

QVariant DoorLockValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    // Other states are passed over, and the first that is locked or unlocked decides. A frame with
    // neither gives an invalid value, not false, which would mean locked.
    for (const qint64 state : zcl::findAll(frame, LOCK_STATE)) {
        if (state == STATE_LOCKED || state == STATE_UNLOCKED)
            return state == STATE_UNLOCKED;
    }
    return {};
}

std::optional<Condition> DoorLockValueProcessor::updateCondition(const ControlValue &value,
                                                                 Condition condition) const
{
    bind(condition);
    // An invalid value defaults to locked. A valid one that is neither token writes no state here.
    if (value.is(UNLOCKED))
        condition.attributesValue = LOCK_STATE.typed(STATE_UNLOCKED);
    else if (value.is(LOCKED) || !value.value.isValid())
        condition.attributesValue = LOCK_STATE.typed(STATE_LOCKED);
    return condition;
}

RecordState DoorLockValueProcessor::getStateFromCondition(const Condition &condition) const
{
    RecordState state = ValueProcessor::getStateFromCondition(condition);
    // The type byte comes first, so the state is at index 1.
    const auto stored = PayloadReader(condition.attributesValue).byte(1);
    if (stored == STATE_LOCKED)
        state.value = LOCKED;
    else if (stored == STATE_UNLOCKED)
        state.value = UNLOCKED;
    else
        state.value = variantOf(stored);
    // A state other than the two stays as stored, so it matches neither token in the choices.
    return state;
}

StateEntries DoorLockValueProcessor::getConditionStates(const Condition &condition) const
{
    return choiceEntries(getStateFromCondition(condition),
                         {{"Is Unlocked", UNLOCKED}, {"Is Locked", LOCKED}});
}

Summary DoorLockValueProcessor::getConditionSummary(const Condition &condition) const
{
    const RecordState state = getStateFromCondition(condition);
    return {conditionComponentName(" of ") + (state.value == LOCKED ? " is Locked" : " is Unlocked"),
            state.active};
}

std::optional<Effect> DoorLockValueProcessor::updateEffect(const ControlValue &value, Effect effect) const
{
    bind(effect, commandFor(value));
    return effect;
}

RecordState DoorLockValueProcessor::getStateFromEffect(const Effect &effect) const
{
    RecordState state = ValueProcessor::getStateFromEffect(effect);
    // Only a cluster command has an id that can be read as lock or unlock. `LOCK_DOOR` is 0, so
    // without this test a zero id in another mode would read as locked.
    if (effect.effectMode == FrameMode::CLUSTER_COMMAND)
        state.value = effect.commandID == LOCK_DOOR ? LOCKED : UNLOCKED;
    return state;
}

StateEntries DoorLockValueProcessor::getEffectStates(const Effect &effect) const
{
    return choiceEntries(getStateFromEffect(effect), {{"Unlock", UNLOCKED}, {"Lock", LOCKED}});
}

Summary DoorLockValueProcessor::getEffectSummary(const Effect &effect) const
{
    const RecordState state = getStateFromEffect(effect);
    // An effect that gives no value gets no text, since the line below would call it an unlock.
    if (!state.value.isValid())
        return {.active = state.active};
    return {(state.value == LOCKED ? "Lock" : "Unlock") + effectComponentName(" ", " of"), state.active};
}

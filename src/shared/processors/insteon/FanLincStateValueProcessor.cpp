#include "shared/processors/insteon/FanLincStateValueProcessor.h"

#include "shared/processors/Insteon.h"
#include "shared/processors/RuleHelpers.h"

using namespace insteon;

namespace {

constexpr quint8 FAN_STATUS = 0x03;
constexpr quint8 FAN_GROUP = 0x02;
constexpr quint8 CONDITION_HEAD = 0x2B;

enum Speed { STOPPED = 0x00, LOW = 0x01, MEDIUM = 0xFE, HIGH = 0xFF };

int speedOfLevel(quint8 level)
{
    if (level == STOPPED || level == HIGH)
        return level;
    return level < 0x80 ? LOW : MEDIUM;
}

quint8 speedOf(const QVariant &key)
{
    return toByte(numberOf(key).value_or(STOPPED));
}

Command speedCommand(quint8 speed)
{
    return extended(speed == STOPPED ? TURN_OFF : TURN_ON, speed, {FAN_GROUP});
}

QString conditionWords(const QString &display)
{
    return (display == "off" ? "Fan is " : "Fan speed is ") + display;
}

QString effectWords(const QString &display)
{
    if (display == "off" || display == "on")
        return "Turn " + display + " Fan";
    return "Change Fan speed to " + display;
}

} // namespace

std::optional<Command> FanLincStateValueProcessor::readCommand(const ReadRequest &)
{
    return standard(STATUS_REQUEST, FAN_STATUS);
}

std::optional<Command> FanLincStateValueProcessor::changeCommand(const ControlValue &value)
{
    ParentComponent().takeTurn();
    return speedCommand(speedOf(value.value));
}

QVariant FanLincStateValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    if (answerTo({TURN_OFF}, frame))
        return int(STOPPED);
    const auto level = answerTo({STATUS_REQUEST, TURN_ON}, frame);
    return level ? speedOfLevel(*level) : QVariant();
}

std::optional<Condition> FanLincStateValueProcessor::updateCondition(const ControlValue &value,
                                                                     Condition condition) const
{
    bind(condition);
    condition.operator_ = Condition::EQUAL;
    condition.attributesValue = {CONDITION_HEAD, speedOf(value.value)};
    return condition;
}

RecordState FanLincStateValueProcessor::getStateFromCondition(const Condition &condition) const
{
    const auto speed = PayloadReader(condition.attributesValue).byte(1);
    if (!speed)
        return {.value = 0, .display = "off"};
    return {.active = true, .value = *speed, .display = getDisplayValue(*speed)};
}

StateEntries FanLincStateValueProcessor::getConditionStates(const Condition &condition) const
{
    return speedEntries(getStateFromCondition(condition), conditionWords);
}

Summary FanLincStateValueProcessor::getConditionSummary(const Condition &condition) const
{
    const RecordState state = getStateFromCondition(condition);
    return {state.display.isEmpty() ? QString() : "Fan state is: " + state.display, state.active};
}

std::optional<Effect> FanLincStateValueProcessor::updateEffect(const ControlValue &value, Effect effect) const
{
    Command command = speedCommand(speedOf(value.value));
    command.mode = FrameMode::ATTRIBUTES;
    bind(effect, command);
    return effect;
}

RecordState FanLincStateValueProcessor::getStateFromEffect(const Effect &effect) const
{
    RecordState state = ValueProcessor::getStateFromEffect(effect);
    if (effect.effectMode != FrameMode::ATTRIBUTES)
        return state;

    const PayloadReader arguments(effect.methodArgs);
    const auto speed = arguments.startsWith({TURN_OFF}) ? 0 : arguments.byteAfter({TURN_ON});
    state.value = speed.value_or(0);
    if (speed)
        state.display = getDisplayValue(*speed);
    return state;
}

StateEntries FanLincStateValueProcessor::getEffectStates(const Effect &effect) const
{
    return speedEntries(getStateFromEffect(effect), effectWords);
}

Summary FanLincStateValueProcessor::getEffectSummary(const Effect &effect) const
{
    const RecordState state = getStateFromEffect(effect);
    if (state.display.isEmpty())
        return {.active = state.active};
    return {state.display == "off" ? "Turn off Fan" : "Change Fan speed to " + state.display + " for",
            state.active};
}

QString FanLincStateValueProcessor::getDisplayValue(int speed) const
{
    const auto index = range().indexOf(speed);
    return index ? range().array[*index].display : QString();
}

StateEntries FanLincStateValueProcessor::speedEntries(const RecordState &state,
                                                      QString (*wording)(const QString &)) const
{
    QList<Choice> choices;
    for (const auto &[key, display] : range().array)
        choices.append({wording(display), int(speedOf(key))});
    return withoutOwnerNames(choiceEntries(state, choices));
}

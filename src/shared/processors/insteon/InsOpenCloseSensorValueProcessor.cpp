#include "shared/processors/insteon/InsOpenCloseSensorValueProcessor.h"

#include "shared/processors/insteon/SensorCondition.h"

using namespace insteon;

std::optional<Command> InsOpenCloseSensorValueProcessor::readCommand(const ReadRequest &)
{
    readLocally();
    return std::nullopt;
}

std::optional<Command> InsOpenCloseSensorValueProcessor::changeCommand(const ControlValue &value)
{
    return value.number() == OPEN ? standard(TURN_ON, FULL_LEVEL, FrameMode::DIRECT)
                                  : standard(TURN_OFF, 0, FrameMode::DIRECT);
}

QVariant InsOpenCloseSensorValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    if (const auto open = isOpen(frame))
        return QVariant::fromValue(SensorReading{.value = *open});
    return QVariant::fromValue(UndecidedReading());
}

bool InsOpenCloseSensorValueProcessor::carriesState(const ClusterObject &frame) const
{
    // The sensor can't be asked again, so its last word must stay in the cache.
    return isOpen(frame).has_value();
}

std::optional<Condition> InsOpenCloseSensorValueProcessor::updateCondition(const ControlValue &value,
                                                                           Condition condition) const
{
    bind(condition);
    condition.operator_ = STATE_BITMASK;
    const auto state = value.value.isValid() ? value.integer() : OPEN;
    if (const auto values = state ? conditionValues(*state) : std::nullopt)
        condition.attributesValue = *values;
    return condition;
}

RecordState InsOpenCloseSensorValueProcessor::getStateFromCondition(const Condition &condition) const
{
    return {.active = ValueProcessor::getStateFromCondition(condition).active,
            .value = asksForOpen(condition.attributesValue) ? OPEN : CLOSED};
}

StateEntries InsOpenCloseSensorValueProcessor::getConditionStates(const Condition &condition) const
{
    return choiceEntries(getStateFromCondition(condition), conditionChoices());
}

Summary InsOpenCloseSensorValueProcessor::getConditionSummary(const Condition &condition) const
{
    const RecordState state = getStateFromCondition(condition);
    Summary summary{conditionComponentName(" ", " "), state.active};
    for (const Choice &choice : conditionChoices()) {
        if (choice.value == state.value)
            summary.text += choice.name;
    }
    return summary;
}

std::optional<bool> InsOpenCloseSensorValueProcessor::isOpenIn(const Message &message) const
{
    return message.isDirect() ? message.reportedState() : message.commandedState();
}

QList<Choice> InsOpenCloseSensorValueProcessor::conditionChoices() const
{
    return {{"is Open", OPEN}, {"is Closed", CLOSED}};
}

std::optional<Bytes> InsOpenCloseSensorValueProcessor::conditionValues(int state) const
{
    if (state != OPEN && state != CLOSED)
        return std::nullopt;
    return sensorCondition(state == OPEN ? TURN_ON : TURN_OFF);
}

bool InsOpenCloseSensorValueProcessor::asksForOpen(const Bytes &conditionValues) const
{
    return conditionValues.value(1) == TURN_ON;
}

std::optional<bool> InsOpenCloseSensorValueProcessor::isOpen(const ClusterObject &frame) const
{
    const auto message = Message::of(frame);
    return message ? isOpenIn(*message) : std::nullopt;
}

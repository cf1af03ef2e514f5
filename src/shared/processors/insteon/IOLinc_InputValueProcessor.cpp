#include "shared/processors/insteon/IOLinc_InputValueProcessor.h"

#include "shared/processors/RuleHelpers.h"
#include "shared/processors/insteon/SensorCondition.h"

using namespace insteon;

namespace {

constexpr quint8 SENSOR_STATUS = 0x01;

} // namespace

std::optional<Command> IOLinc_InputValueProcessor::readCommand(const ReadRequest &)
{
    return standard(STATUS_REQUEST, SENSOR_STATUS);
}

QVariant IOLinc_InputValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    const auto message = Message::of(frame);
    if (!message || message->isPlain() || message->isRefusal())
        return {};

    const bool closed = message->commandedState().value_or(message->cmd2 != 0);
    setDescription(QString("Input ") + (closed ? CLOSED_TEXT : OPEN_TEXT));
    return QVariant::fromValue(QList<bool>{closed});
}

std::optional<Condition> IOLinc_InputValueProcessor::updateCondition(const ControlValue &value,
                                                                     Condition condition) const
{
    bind(condition);
    condition.operator_ = STATE_BITMASK;
    if (value.is(OPEN) || value.is(CLOSED) || !value.value.isValid())
        condition.attributesValue = sensorCondition(value.is(CLOSED) ? TURN_ON : TURN_OFF);
    return condition;
}

RecordState IOLinc_InputValueProcessor::getStateFromCondition(const Condition &condition) const
{
    return {.active = ValueProcessor::getStateFromCondition(condition).active,
            .value = condition.attributesValue.value(1) == TURN_OFF ? OPEN : CLOSED};
}

StateEntries IOLinc_InputValueProcessor::getConditionStates(const Condition &condition) const
{
    return withoutComponentName(
        choiceEntries(getStateFromCondition(condition), {{"Is Open", OPEN}, {"Is Closed", CLOSED}}));
}

Summary IOLinc_InputValueProcessor::getConditionSummary(const Condition &condition) const
{
    const RecordState state = getStateFromCondition(condition);
    return {state.value == OPEN ? "Input is Open" : "Input is Closed", state.active};
}

StateEntries IOLinc_InputValueProcessor::getSceneControllerStates(const scnController &controller) const
{
    return withoutComponentName({{.name = "Input",
                                  .scene = sceneTarget(),
                                  .active = getStateFromSceneController(controller).active}});
}

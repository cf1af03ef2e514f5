#include "shared/processors/insteon/IOLinc_OutputValueProcessor.h"

#include "shared/processors/Insteon.h"

using namespace insteon;

std::optional<Command> IOLinc_OutputValueProcessor::readCommand(const ReadRequest &)
{
    return standard(STATUS_REQUEST, 0);
}

std::optional<Command> IOLinc_OutputValueProcessor::changeCommand(const ControlValue &value)
{
    ParentComponent().takeTurn();
    return switchCommand(value.is(ON) || held<bool>(value.value) == true);
}

QVariant IOLinc_OutputValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    const auto message = Message::of(frame);
    if (!message || message->isPlain() || message->isRefusal())
        return {};

    const bool on = message->cmd2 == FULL_LEVEL;
    setDescription(on ? "Output On" : "Output Off");
    return QVariant::fromValue(QList<bool>{on});
}

StateEntries IOLinc_OutputValueProcessor::getConditionStates(const Condition &condition) const
{
    return withoutComponentName(
        choiceEntries(getStateFromCondition(condition), {{"Is Off", OFF}, {"Is On", ON}}));
}

StateEntries IOLinc_OutputValueProcessor::getEffectStates(const Effect &effect) const
{
    return withoutComponentName(Ins_SwitchValueProcessor::getEffectStates(effect));
}

Summary IOLinc_OutputValueProcessor::getEffectSummary(const Effect &effect) const
{
    const RecordState state = getStateFromEffect(effect);
    if (!state.value.isValid())
        return {.active = state.active};
    return {state.value == OFF ? "Turn Output Off on" : "Turn Output On on", state.active};
}

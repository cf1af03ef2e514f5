#include "shared/processors/network/TCPLightSwitchValueProcessor.h"

#include "shared/processors/Zcl.h"

std::optional<Command> TCPLightSwitchValueProcessor::changeCommand(const ControlValue &value)
{
    constexpr quint8 SET_STATE = 1;
    return zcl::command(SET_STATE, {value.is(ON)});
}

// NOLINTBEGIN(bugprone-parent-virtual-call): these go back to the defaults that a switch overrides.
Summary TCPLightSwitchValueProcessor::getConditionSummary(const Condition &condition) const
{
    if (!getStateFromCondition(condition).value.isValid())
        return ValueProcessor::getConditionSummary(condition);
    return SceneSwitchValueProcessor::getConditionSummary(condition);
}

StateEntries TCPLightSwitchValueProcessor::getSceneControllerStates(const scnController &controller) const
{
    return ValueProcessor::getSceneControllerStates(controller);
}

Summary TCPLightSwitchValueProcessor::getSceneControllerSummary(const scnController &controller) const
{
    return ValueProcessor::getSceneControllerSummary(controller);
}

RecordState TCPLightSwitchValueProcessor::getStateFromSceneResponder(const scnResponder &responder) const
{
    return ValueProcessor::getStateFromSceneResponder(responder);
}

StateEntries TCPLightSwitchValueProcessor::getSceneResponderStates(const scnResponder &responder) const
{
    return ValueProcessor::getSceneResponderStates(responder);
}

Summary TCPLightSwitchValueProcessor::getSceneResponderSummary(const scnResponder &responder) const
{
    return ValueProcessor::getSceneResponderSummary(responder);
}
// NOLINTEND(bugprone-parent-virtual-call)

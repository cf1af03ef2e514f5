#include "shared/processors/network/WifiSwitchValueProcessor.h"

// NOLINTBEGIN(bugprone-parent-virtual-call): these go back to the defaults that a switch overrides.
StateEntries WifiSwitchValueProcessor::getSceneControllerStates(const scnController &controller) const
{
    return ValueProcessor::getSceneControllerStates(controller);
}

Summary WifiSwitchValueProcessor::getSceneControllerSummary(const scnController &controller) const
{
    return ValueProcessor::getSceneControllerSummary(controller);
}
// NOLINTEND(bugprone-parent-virtual-call)

RecordState WifiSwitchValueProcessor::getStateFromSceneResponder(const scnResponder &responder) const
{
    RecordState state = SwitchValueProcessor::getStateFromSceneResponder(responder);
    state.value = tokenOf(sceneState(responder).value_or(OFF_COMMAND));
    return state;
}

QList<Choice> WifiSwitchValueProcessor::responderChoices() const
{
    return SwitchValueProcessor::responderChoices() << Choice{"Toggle", TOGGLE, sceneBytes(TOGGLE_COMMAND)};
}

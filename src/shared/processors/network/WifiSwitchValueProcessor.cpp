#include "shared/processors/network/WifiSwitchValueProcessor.h"

StateEntries WifiSwitchValueProcessor::getSceneControllerStates(const scnController &controller) const
{
    return ValueProcessor::getSceneControllerStates(controller);
}

Summary WifiSwitchValueProcessor::getSceneControllerSummary(const scnController &controller) const
{
    return ValueProcessor::getSceneControllerSummary(controller);
}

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

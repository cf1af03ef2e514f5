#pragma once

#include "shared/processors/zigbee/SceneSwitchValueProcessor.h"

/// The switch of a TCP light. Its one command carries the new state, and it knows nothing of scenes.
class TCPLightSwitchValueProcessor : public SceneSwitchValueProcessor
{
public:
    using SceneSwitchValueProcessor::SceneSwitchValueProcessor;

    Summary getConditionSummary(const Condition &condition) const override;

    StateEntries getSceneControllerStates(const scnController &controller) const override;
    Summary getSceneControllerSummary(const scnController &controller) const override;
    RecordState getStateFromSceneResponder(const scnResponder &responder) const override;
    StateEntries getSceneResponderStates(const scnResponder &responder) const override;
    Summary getSceneResponderSummary(const scnResponder &responder) const override;

protected:
    std::optional<Command> changeCommand(const ControlValue &value) override;
};

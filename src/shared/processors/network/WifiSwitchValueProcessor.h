#pragma once

#include "shared/processors/zigbee/SwitchValueProcessor.h"

/// A networked switch, which the gateway drives like a ZigBee one. A scene can toggle it, but it has no
/// key to start a scene with.
class WifiSwitchValueProcessor : public SwitchValueProcessor
{
public:
    using SwitchValueProcessor::SwitchValueProcessor;

    StateEntries getSceneControllerStates(const scnController &controller) const override;
    Summary getSceneControllerSummary(const scnController &controller) const override;
    RecordState getStateFromSceneResponder(const scnResponder &responder) const override;

protected:
    QList<Choice> responderChoices() const override;
};

#pragma once

#include "shared/processors/insteon/InsteonLevelProcessor.h"

/// An Insteon dimmer, in percent. A scene stores a ramp rate beside its level.
class Ins_DimmerValueProcessor : public InsteonLevelProcessor
{
public:
    using InsteonLevelProcessor::InsteonLevelProcessor;

    QVariant processClusterResponse(const ClusterObject &frame) override;

    std::optional<scnResponder> updateSceneResponder(const ControlValue &value,
                                                     scnResponder responder) const override;
    RecordState getStateFromSceneResponder(const scnResponder &responder) const override;
    StateEntries getSceneResponderStates(const scnResponder &responder) const override;
    Summary getSceneResponderSummary(const scnResponder &responder) const override;

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;
    std::optional<Command> changeCommand(const ControlValue &value) override;
};

#pragma once

#include "shared/processors/LevelProcessor.h"

/// The level of a networked light. The light takes and tells the user's value as it is.
class TCPLightDimmerValueProcessor : public LevelProcessor
{
public:
    using LevelProcessor::LevelProcessor;

    QVariant processClusterResponse(const ClusterObject &frame) override;

    std::optional<Effect> updateEffect(const ControlValue &value, Effect effect) const override;
    RecordState getStateFromEffect(const Effect &effect) const override;

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;
    std::optional<Command> changeCommand(const ControlValue &value) override;
};

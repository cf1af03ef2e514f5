#pragma once

#include "shared/processors/insteon/InsteonLevelProcessor.h"

/// A Hue light, in percent whatever the model says. The gateway stores its rules like an Insteon dimmer's.
class HueDimmerValueProcessor : public InsteonLevelProcessor
{
public:
    using InsteonLevelProcessor::InsteonLevelProcessor;

    QVariant processClusterResponse(const ClusterObject &frame) override;

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;
    std::optional<Command> changeCommand(const ControlValue &value) override;
};

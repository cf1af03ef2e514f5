#pragma once

#include "shared/processors/ValueProcessor.h"

/// Whether a load takes part in the utility's demand response events. It decodes to a `bool`, true when
/// opted in, and takes a switch's `ON` to opt in.
class EventParticipationValueProcessor : public ValueProcessor
{
public:
    using ValueProcessor::ValueProcessor;

    QVariant processClusterResponse(const ClusterObject &frame) override;

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;
    std::optional<Command> changeCommand(const ControlValue &value) override;
};

#pragma once

#include "shared/processors/zigbee/Zig_SetPointValueProcessor.h"

/// The set point of an Insteon thermostat. It has a live value only while that is known to heat or to cool.
class Ins_SetPointValueProcessor : public Zig_SetPointValueProcessor
{
public:
    using Zig_SetPointValueProcessor::Zig_SetPointValueProcessor;

    QVariant processClusterResponse(const ClusterObject &frame) override;

    /// A reply doesn't tell its side: replayed after a change of mode, it would pass for the other one's.
    bool carriesState(const ClusterObject &) const override { return false; }

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;
    std::optional<Command> changeCommand(const ControlValue &value) override;
};

#pragma once

#include "shared/processors/x10/X10Processor.h"

/// An X10 lamp module, whose level can only be stepped. Every frame gives a value, to wake the control.
class X10DimmerValueProcessor : public X10Processor
{
public:
    // What a change takes. Rules take `DIM` and `BRIGHT`.
    static constexpr auto DIM_STEP = "dim";
    static constexpr auto BRIGHT_STEP = "bright";

    X10DimmerValueProcessor(ProcessorModel model, ProcessorHost &component);

    QVariant processClusterResponse(const ClusterObject &) override { return localState(); }

protected:
    /// The lamp's switch reads along, since a step may have turned the lamp on.
    std::optional<Command> readCommand(const ReadRequest &request) override;
    std::optional<FunctionCode> functionFor(const ControlValue &value) const override;
};

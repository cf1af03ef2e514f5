#include "shared/processors/x10/X10DimmerValueProcessor.h"

X10DimmerValueProcessor::X10DimmerValueProcessor(ProcessorModel model, ProcessorHost &component)
    : X10Processor(std::move(model), component,
                   {.first = {DIM_FUNCTION, DIM, "Dimmed", "Dim"},
                    .second = {BRIGHT_FUNCTION, BRIGHT, "Brightened", "Bright"},
                    .assumed = BRIGHT_FUNCTION})
{}

std::optional<X10Processor::FunctionCode>
X10DimmerValueProcessor::functionFor(const ControlValue &value) const
{
    if (value.is(DIM_STEP))
        return DIM_FUNCTION;
    if (value.is(BRIGHT_STEP))
        return BRIGHT_FUNCTION;
    return std::nullopt;
}

std::optional<Command> X10DimmerValueProcessor::readCommand(const ReadRequest &)
{
    ParentComponent().decodeLocallyOnDevice(Command().toFrame(UNSET, 0, 0));
    return std::nullopt;
}

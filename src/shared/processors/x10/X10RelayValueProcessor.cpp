/*
 * Supplies on and off as the function pair of the X10 base class and decodes frames to a bool. A
 * frame without a device address yields the shared on flag.
 */
#include "shared/processors/x10/X10RelayValueProcessor.h"

X10RelayValueProcessor::X10RelayValueProcessor(ProcessorModel model, ProcessorHost &component)
    : X10Processor(std::move(model), component,
                   {.first = {ON_FUNCTION, ON, "On", "Turn On"},
                    .second = {OFF_FUNCTION, OFF, "Off", "Turn Off"},
                    .assumed = ON_FUNCTION})
{}

QVariant X10RelayValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    if (frame.deviceAddress == UNSET)
        return localState();

    // The modem has overheard another controller.
    switch (frame.payload.value(0)) {
    case ON_FUNCTION:
    case BRIGHT_FUNCTION:
        return true;
    case OFF_FUNCTION:
        return false;
    default:
        return {};
    }
}

std::optional<X10Processor::FunctionCode> X10RelayValueProcessor::functionFor(const ControlValue &value) const
{
    // Any value but the `ON` token sends off, so each change updates the shared flag.
    return value.is(ON) ? ON_FUNCTION : OFF_FUNCTION;
}

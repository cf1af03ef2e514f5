#include "ui/devices/templates/Tmpl_DimmerBrightDim.h"

#include "shared/processors/x10/X10DimmerValueProcessor.h"
#include "ui/navigation/Navigator.h"

void Tmpl_DimmerBrightDim::dim()
{
    send(X10DimmerValueProcessor::DIM_STEP);
}

void Tmpl_DimmerBrightDim::brighten()
{
    send(X10DimmerValueProcessor::BRIGHT_STEP);
}

void Tmpl_DimmerBrightDim::send(const char *step)
{
    // A fast device may answer between the taps of one hasty gesture, which is one step.
    if (currentState() == DEVICE_STATE && Component().updateValue({step})) {
        holdForGesture();
        UserInput::noteToggle();
    }
}

#include "shared/processors/ProcessorTable.h"
#include "shared/processors/network/HueDimmerValueProcessor.h"
#include "shared/processors/network/IPCameraValueProcessor.h"
#include "shared/processors/network/MessengerValueProcessor.h"
#include "shared/processors/network/TCPLightDimmerValueProcessor.h"
#include "shared/processors/network/TCPLightSwitchValueProcessor.h"
#include "shared/processors/network/WifiSwitchValueProcessor.h"

ProcessorTable networkProcessors()
{
    return {
        PROCESSOR(HueDimmerValueProcessor),      PROCESSOR(IPCameraValueProcessor),
        PROCESSOR(MessengerValueProcessor),      PROCESSOR(TCPLightDimmerValueProcessor),
        PROCESSOR(TCPLightSwitchValueProcessor), PROCESSOR(WifiSwitchValueProcessor),
    };
}

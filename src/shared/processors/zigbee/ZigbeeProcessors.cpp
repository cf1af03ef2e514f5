#include "shared/processors/ProcessorTable.h"
#include "shared/processors/zigbee/DimmerValueProcessor.h"
#include "shared/processors/zigbee/SceneSwitchValueProcessor.h"
#include "shared/processors/zigbee/SwitchValueProcessor.h"

ProcessorTable zigbeeProcessors()
{
    return {
        PROCESSOR(DimmerValueProcessor),
        PROCESSOR(SceneSwitchValueProcessor),
        PROCESSOR(SwitchValueProcessor),
    };
}

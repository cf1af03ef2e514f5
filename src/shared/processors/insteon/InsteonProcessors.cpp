#include "shared/processors/ProcessorTable.h"
#include "shared/processors/insteon/FanLincStateValueProcessor.h"
#include "shared/processors/insteon/IOLinc_InputValueProcessor.h"
#include "shared/processors/insteon/IOLinc_OutputValueProcessor.h"
#include "shared/processors/insteon/InsLeakSensorValueProcessor.h"
#include "shared/processors/insteon/InsMotionSensorValueProcessor.h"
#include "shared/processors/insteon/InsOpenCloseSensorValueProcessor.h"
#include "shared/processors/insteon/InsPowerValueProcessor.h"
#include "shared/processors/insteon/InsThermostatFanValueProcessor.h"
#include "shared/processors/insteon/InsThermostatStateValueProcessor.h"
#include "shared/processors/insteon/InsThermostatTemperatureValueProcessor.h"
#include "shared/processors/insteon/Ins_BottomOutletProcessor.h"
#include "shared/processors/insteon/Ins_DimmerValueProcessor.h"
#include "shared/processors/insteon/Ins_SetPointValueProcessor.h"
#include "shared/processors/insteon/Ins_SwitchValueProcessor.h"

ProcessorTable insteonProcessors()
{
    return {
        PROCESSOR(FanLincStateValueProcessor),       PROCESSOR(IOLinc_InputValueProcessor),
        PROCESSOR(IOLinc_OutputValueProcessor),      PROCESSOR(InsLeakSensorValueProcessor),
        PROCESSOR(InsMotionSensorValueProcessor),    PROCESSOR(InsOpenCloseSensorValueProcessor),
        PROCESSOR(InsPowerValueProcessor),           PROCESSOR(InsThermostatFanValueProcessor),
        PROCESSOR(InsThermostatStateValueProcessor), PROCESSOR(InsThermostatTemperatureValueProcessor),
        PROCESSOR(Ins_BottomOutletProcessor),        PROCESSOR(Ins_DimmerValueProcessor),
        PROCESSOR(Ins_SetPointValueProcessor),       PROCESSOR(Ins_SwitchValueProcessor),
    };
}

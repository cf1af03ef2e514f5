#include "shared/processors/ProcessorTable.h"
#include "shared/processors/zigbee/CustomEndpointSceneControllerValueProcessor.h"
#include "shared/processors/zigbee/DimmerConfigurationValueProcessor.h"
#include "shared/processors/zigbee/DimmerValueProcessor.h"
#include "shared/processors/zigbee/DoorLockValueProcessor.h"
#include "shared/processors/zigbee/DoorWindowSensorValueProcessor.h"
#include "shared/processors/zigbee/HumidityValueProcessor.h"
#include "shared/processors/zigbee/MotionSensorValueProcessor.h"
#include "shared/processors/zigbee/SceneActivateValueProcessor.h"
#include "shared/processors/zigbee/SceneDeactivateValueProcessor.h"
#include "shared/processors/zigbee/SceneSwitchValueProcessor.h"
#include "shared/processors/zigbee/SwitchValueProcessor.h"
#include "shared/processors/zigbee/TemperatureValueProcessor.h"
#include "shared/processors/zigbee/ThermostatFanValueProcessor.h"
#include "shared/processors/zigbee/ThermostatStateValueProcessor.h"
#include "shared/processors/zigbee/ThermostatTemperatureValueProcessor.h"
#include "shared/processors/zigbee/WaterSensorValueProcessor.h"
#include "shared/processors/zigbee/Zig_IAS_WarningDevice_Processor.h"
#include "shared/processors/zigbee/Zig_SetPointValueProcessor.h"

ProcessorTable zigbeeProcessors()
{
    return {
        PROCESSOR(CustomEndpointSceneControllerValueProcessor),
        PROCESSOR(DimmerConfigurationValueProcessor),
        PROCESSOR(DimmerValueProcessor),
        PROCESSOR(DoorLockValueProcessor),
        PROCESSOR(DoorWindowSensorValueProcessor),
        PROCESSOR(HumidityValueProcessor),
        PROCESSOR(MotionSensorValueProcessor),
        PROCESSOR(SceneActivateValueProcessor),
        PROCESSOR(SceneDeactivateValueProcessor),
        PROCESSOR(SceneSwitchValueProcessor),
        PROCESSOR(SwitchValueProcessor),
        PROCESSOR(TemperatureValueProcessor),
        PROCESSOR(ThermostatFanValueProcessor),
        PROCESSOR(ThermostatStateValueProcessor),
        PROCESSOR(ThermostatTemperatureValueProcessor),
        PROCESSOR(WaterSensorValueProcessor),
        PROCESSOR(Zig_IAS_WarningDevice_Processor),
        PROCESSOR(Zig_SetPointValueProcessor),
    };
}

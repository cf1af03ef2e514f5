#include "ui/devices/Registration.h"
#include "ui/devices/templates/Tmpl_Calibration.h"
#include "ui/devices/templates/Tmpl_DimmerBrightDim.h"
#include "ui/devices/templates/Tmpl_DimmerConfiguration.h"
#include "ui/devices/templates/Tmpl_DimmerSlider.h"
#include "ui/devices/templates/Tmpl_DisplayValue.h"
#include "ui/devices/templates/Tmpl_DoorWindowSensor.h"
#include "ui/devices/templates/Tmpl_EmergencyPanic.h"
#include "ui/devices/templates/Tmpl_EventParticipation.h"
#include "ui/devices/templates/Tmpl_IAS_WarningDevice.h"
#include "ui/devices/templates/Tmpl_IOLinc.h"
#include "ui/devices/templates/Tmpl_IPCamera.h"
#include "ui/devices/templates/Tmpl_Messenger.h"
#include "ui/devices/templates/Tmpl_MotionSensor.h"
#include "ui/devices/templates/Tmpl_NumericStepper.h"
#include "ui/devices/templates/Tmpl_Pluvix16.h"
#include "ui/devices/templates/Tmpl_QKIO.h"
#include "ui/devices/templates/Tmpl_SimpleSwitch.h"
#include "ui/devices/templates/Tmpl_SimpleValue.h"
#include "ui/devices/templates/Tmpl_SimpleValueInput.h"
#include "ui/devices/templates/Tmpl_SimpleValueSlider.h"
#include "ui/devices/templates/Tmpl_SmokeSensor.h"
#include "ui/devices/templates/Tmpl_StatesButton.h"
#include "ui/devices/templates/Tmpl_UpdateButton.h"
#include "ui/devices/templates/Tmpl_WaterLeakSensor.h"

void registerControls(DeviceDescriptorManager &registry)
{
    registerControl<Tmpl_Calibration>(registry);
    registerControl<Tmpl_DimmerBrightDim>(registry);
    registerControl<Tmpl_DimmerConfiguration>(registry);
    registerControl<Tmpl_DimmerSlider>(registry);
    registerControl<Tmpl_DisplayValue>(registry);
    registerControl<Tmpl_DoorWindowSensor>(registry);
    registerControl<Tmpl_EmergencyPanic>(registry);
    registerControl<Tmpl_EventParticipation>(registry);
    registerControl<Tmpl_IAS_WarningDevice>(registry);
    registerControl<Tmpl_IOLinc>(registry);
    registerControl<Tmpl_IPCamera>(registry);
    registerControl<Tmpl_Messenger>(registry);
    registerControl<Tmpl_MotionSensor>(registry);
    registerControl<Tmpl_NumericStepper>(registry);
    registerControl<Tmpl_Pluvix16>(registry);
    registerControl<Tmpl_QKIO>(registry);
    registerControl<Tmpl_SimpleSwitch>(registry);
    registerControl<Tmpl_SimpleValue>(registry);
    registerControl<Tmpl_SimpleValueInput>(registry);
    registerControl<Tmpl_SimpleValueSlider>(registry);
    registerControl<Tmpl_SmokeSensor>(registry);
    registerControl<Tmpl_StatesButton>(registry);
    registerControl<Tmpl_UpdateButton>(registry);
    registerControl<Tmpl_WaterLeakSensor>(registry);
}

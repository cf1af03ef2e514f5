#include "ui/devices/Registration.h"
#include "ui/devices/templates/Tmpl_DimmerSlider.h"
#include "ui/devices/templates/Tmpl_SimpleSwitch.h"
#include "ui/devices/templates/Tmpl_UpdateButton.h"

void registerControls(DeviceDescriptorManager &registry)
{
    registerControl<Tmpl_DimmerSlider>(registry);
    registerControl<Tmpl_SimpleSwitch>(registry);
    registerControl<Tmpl_UpdateButton>(registry);
}

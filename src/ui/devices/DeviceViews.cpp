#include "ui/devices/Registration.h"

void registerDeviceViews([[maybe_unused]] DeviceDescriptorManager &registry) {}

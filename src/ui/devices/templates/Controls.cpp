#include "ui/devices/Registration.h"

void registerControls([[maybe_unused]] DeviceDescriptorManager &registry) {}

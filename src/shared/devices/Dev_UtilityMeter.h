#pragma once

#include "shared/extended/ExtendedDevice.h"

/// The utility's own meter, which the user can read but not manage.
class Dev_UtilityMeter : public ExtendedDevice
{
public:
    using ExtendedDevice::ExtendedDevice;
};

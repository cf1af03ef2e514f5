#pragma once

#include "shared/extended/ExtendedDevice.h"

/// An irrigation controller of either kind.
class Dev_Irrigation : public ExtendedDevice
{
public:
    using ExtendedDevice::ExtendedDevice;
};

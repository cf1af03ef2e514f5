#pragma once

#include "shared/devices/NetworkDevice.h"

/// A thermostat. Only one on the home network has a host and a port.
class Dev_Thermostat : public NetworkDevice
{
public:
    using NetworkDevice::NetworkDevice;
};

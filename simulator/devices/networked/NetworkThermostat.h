#pragma once

#include "simulator/devices/zigbee/Thermostat.h"

namespace sim {

/// A thermostat on the home network, which the gateway presents with the ZigBee clusters.
class NetworkThermostat : public Thermostat
{
public:
    Role role() const override { return Role::Outside; }
};

} // namespace sim

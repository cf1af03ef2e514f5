#pragma once

#include "simulator/devices/zigbee/Switch.h"

namespace sim {

/// A switch on the home network, which the gateway presents with the ZigBee on/off cluster.
class WifiSwitch : public Switch
{
public:
    Role role() const override { return Role::Outside; }
};

} // namespace sim

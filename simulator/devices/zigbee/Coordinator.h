#pragma once

#include "simulator/devices/zigbee/ZigBeeDevice.h"

namespace sim {

/// The gateway's own radio, as the device list shows it. The gateway answers for its settings.
class Coordinator : public ZigBeeDevice
{
public:
    Role role() const override { return Role::Coordinator; }
};

} // namespace sim

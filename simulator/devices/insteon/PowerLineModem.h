#pragma once

#include "simulator/devices/Device.h"

namespace sim {

/// The modem through which the gateway reaches Insteon and X10 modules. It has no state of its own.
class PowerLineModem : public Device
{
protected:
    void handle(const Frame &) override {}
};

} // namespace sim

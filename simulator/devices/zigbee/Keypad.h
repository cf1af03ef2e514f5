#pragma once

#include "simulator/devices/zigbee/ZigBeeDevice.h"

namespace sim {

/// A scene controller with a button on each endpoint from 1.
class Keypad : public ZigBeeDevice
{
public:
    Role role() const override { return Role::EndDevice; }

    /// Sends the On/Off cluster's "on" from that button's endpoint.
    void press(quint8 button)
    {
        send({.mode = 0x12, .endpoint = button, .cluster = 0x0006, .command = 0x01});
    }
};

} // namespace sim

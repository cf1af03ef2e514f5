#pragma once

#include "simulator/devices/zigbee/ZigBeeDevice.h"

namespace sim {

/// A security sensor: a door contact, or a detector of movement, smoke or water, or a panic button.
class ZoneSensor : public ZigBeeDevice
{
public:
    static constexpr Attribute ZONE_STATUS{0x0500, 0x0002, DataType::Bitmap16};
    enum Status : quint16 { Alarm1 = 0x01, Alarm2 = 0x02, LowBattery = 0x08 };

    ZoneSensor();

    Role role() const override { return Role::EndDevice; }

    /// Takes a combination of `Status` bits and notifies the gateway, even of an unchanged one.
    void setStatus(quint16 status);

    void checkIn() override { setStatus(quint16(value(ZONE_STATUS))); }
};

} // namespace sim

#pragma once

#include "simulator/devices/zigbee/ZigBeeDevice.h"

namespace sim {

/// A thermostat with a fan, heating to 20 °C at first. Temperatures are hundredths of a degree Celsius.
class Thermostat : public ZigBeeDevice
{
public:
    static constexpr Attribute ROOM_TEMPERATURE{0x0201, 0x0000, DataType::Int16};
    static constexpr Attribute COOLING_SET_POINT{0x0201, 0x0011, DataType::Int16};
    static constexpr Attribute HEATING_SET_POINT{0x0201, 0x0012, DataType::Int16};
    static constexpr Attribute MODE{0x0201, 0x001C, DataType::Enum8};
    static constexpr Attribute FAN_MODE{0x0202, 0x0000, DataType::Enum8};

    enum Mode : quint8 { Off = 0, Auto = 1, Cool = 3, Heat = 4 };
    enum FanMode : quint8 { FanOn = 4, FanAuto = 5 };

    Thermostat()
    {
        define(ROOM_TEMPERATURE, 2150);
        define(COOLING_SET_POINT, 2600);
        define(HEATING_SET_POINT, 2000);
        define(MODE, Heat);
        define(FAN_MODE, FanAuto);
    }
};

} // namespace sim

/*
 * Each sensor defines one measurement with a starting value and leaves reads and reports to the
 * base class.
 */
#pragma once

#include "simulator/devices/zigbee/ZigBeeDevice.h"

namespace sim {

class TemperatureSensor : public ZigBeeDevice
{
public:
    /// Hundredths of a degree Celsius.
    static constexpr Attribute TEMPERATURE{0x0402, 0x0000, DataType::Int16};

    // 1850 is 18.50 °C. `define` stores it without reporting it.
    TemperatureSensor() { define(TEMPERATURE, 1850); }

    Role role() const override { return Role::EndDevice; }
};

class HumiditySensor : public ZigBeeDevice
{
public:
    /// Hundredths of a percent.
    static constexpr Attribute HUMIDITY{0x0405, 0x0000, DataType::UInt16};

    // 4550 is 45.50 %.
    HumiditySensor() { define(HUMIDITY, 4550); }

    Role role() const override { return Role::EndDevice; }
};

} // namespace sim

#pragma once

#include "simulator/devices/zigbee/Dimmer.h"

namespace sim {

/// A dimmer that goes to a set level whenever it is switched on.
class ConfigurableDimmer : public Dimmer
{
public:
    static constexpr Attribute TRANSITION_TENTHS{0x0008, 0x0010, DataType::UInt16};
    static constexpr Attribute ON_LEVEL{0x0008, 0x0011, DataType::UInt8};

    ConfigurableDimmer()
    {
        define(TRANSITION_TENTHS, 20);
        define(ON_LEVEL, 255);
    }

protected:
    bool obey(const Frame &frame) override
    {
        const bool wasOn = isOn();
        const bool obeyed = Dimmer::obey(frame);
        if (ON_OFF.isAddressedBy(frame) && isOn() && !wasOn)
            set(LEVEL, value(ON_LEVEL));
        return obeyed;
    }
};

} // namespace sim

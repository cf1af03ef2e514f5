#pragma once

#include "simulator/devices/zigbee/Switch.h"

namespace sim {

/// A light with a level from 0 to 255, which it keeps while it is switched off.
class Dimmer : public Switch
{
public:
    static constexpr Attribute LEVEL{0x0008, 0x0000, DataType::UInt8};

    Dimmer();

    quint8 level() const { return quint8(value(LEVEL)); }

    /// Also switches the light on, or off at level 0.
    void setLevel(quint8 level);

    void recallScene(quint8 endpoint, const Bytes &state) override;

protected:
    bool obey(const Frame &frame) override;
};

} // namespace sim

#pragma once

#include "platform/Timer.h"
#include "simulator/devices/zigbee/ZigBeeDevice.h"

namespace sim {

/// A charging station for a car, with a firmware of its own behind the radio's.
class EvCharger : public ZigBeeDevice
{
public:
    enum State : quint8 { Ready = 2, Plugged = 3, Charging = 4, Fault = 8 };

    static constexpr quint16 CHARGER = 0xFC01;
    static constexpr Attribute STATE{CHARGER, 0x0000, DataType::UInt8, 1, true};
    /// In hundred-thousandths of a kWh.
    static constexpr Attribute ENERGY{CHARGER, 0x000A, DataType::UInt48, 1, true};
    static constexpr Attribute CHARGER_VERSION{0xFF00, 0x000C, DataType::Text, 1, true};

    EvCharger();

    State state() const { return State(value(STATE)); }
    void setState(State state) { set(STATE, state); }

    int forcedUpdates() const { return m_forcedUpdates; }

protected:
    bool obey(const Frame &frame) override;
    void changed(const Attribute &attribute) override;

private:
    bool obeyFirmwareCommand(const Frame &frame);

    Timer m_delivery;
    int m_forcedUpdates = 0;
};

} // namespace sim

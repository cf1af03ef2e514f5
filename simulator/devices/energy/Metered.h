#pragma once

#include "platform/Clock.h"
#include "simulator/devices/zigbee/ZigBeeDevice.h"

namespace sim {

/// A kind of ZigBee device with a meter added, which counts watts and watt-hours.
template<typename Kind>
class Metered : public Kind
{
public:
    static constexpr quint16 METERING = 0x0702;
    static constexpr Attribute WATT_HOURS{METERING, 0x0000, DataType::UInt48};
    static constexpr Attribute WATTS{METERING, 0x0400, DataType::Int24};

    static constexpr int MAINS_VOLTS = 120;

    Metered()
    {
        this->define(WATT_HOURS, 0);
        this->define(WATTS, 0);
        this->define({METERING, 0x0200, DataType::Bitmap8}, 0);    // Status: all is well
        this->define({METERING, 0x0300, DataType::Enum8}, 0);      // Unit: kW and kWh
        this->define({METERING, 0x0301, DataType::UInt24}, 1);     // Multiplier
        this->define({METERING, 0x0302, DataType::UInt24}, 1000);  // Divisor
        this->define({METERING, 0x0303, DataType::Bitmap8}, 0xB1); // kWh: six digits and one decimal
        this->define({METERING, 0x0304, DataType::Bitmap8}, 0x9A); // kW: three digits and two decimals
        this->define({METERING, 0x0306, DataType::Bitmap8}, 0);    // Kind of meter: electric
    }

    void setWattHours(qint64 wattHours) { this->set(WATT_HOURS, wattHours); }

    /// Negative when power is fed back.
    void setWatts(int watts)
    {
        count();
        this->set(WATTS, watts);
    }

protected:
    void handle(const Frame &frame) override
    {
        count();
        Kind::handle(frame);
    }

private:
    /// Adds the whole minutes since the last call, so that the meter needs no timer.
    void count()
    {
        const auto minutes = std::chrono::floor<std::chrono::minutes>(Clock::elapsed() - m_countedUntil);
        m_countedUntil += minutes;
        m_wattMinutes += std::max<qint64>(this->value(WATTS), 0) * minutes.count();
        this->define(WATT_HOURS, this->value(WATT_HOURS) + m_wattMinutes / 60);
        m_wattMinutes %= 60;
    }

    Milliseconds m_countedUntil = Clock::elapsed();
    qint64 m_wattMinutes = 0;
};

} // namespace sim

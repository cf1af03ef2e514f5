#pragma once

#include "simulator/devices/insteon/InsteonDevice.h"

namespace sim {

/// An energy meter. Its reading follows the acknowledgement, in an extended message.
class InsteonMeter : public InsteonDevice
{
public:
    void setReading(quint16 watts, quint32 wattHours)
    {
        m_watts = watts;
        m_wattHours = wattHours;
    }

protected:
    std::optional<quint8> obey(const Message &message) override
    {
        constexpr quint8 METER_STATUS = 0x82;
        if (message.cmd1 != METER_STATUS)
            return std::nullopt;
        tell(DIRECT, {METER_STATUS, 0, Bytes(6, 0) + bigEndian(m_watts, 2) + bigEndian(m_wattHours, 4)});
        return 0;
    }

private:
    quint16 m_watts = 0;
    quint32 m_wattHours = 0;
};

} // namespace sim

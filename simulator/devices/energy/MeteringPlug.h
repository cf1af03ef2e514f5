#pragma once

#include "simulator/devices/energy/Metered.h"
#include "simulator/devices/zigbee/Switch.h"

namespace sim {

/// A switched socket that measures the appliance in it.
class MeteringPlug : public Metered<Switch>
{
public:
    static constexpr Attribute DECIAMPS{METERING, 0x00F0, DataType::UInt32, 1, true};
    static constexpr Attribute ACTIVE_POWER{0x0B04, 0x050B, DataType::Int16};

    MeteringPlug();

    /// Switches on an appliance of that many watts, with so much on the meter already.
    void run(int watts, qint64 wattHours);

protected:
    void changed(const Attribute &attribute) override;

private:
    void measure();

    int m_appliance = 60;
};

} // namespace sim

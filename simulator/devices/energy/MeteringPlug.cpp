/*
 * Simulates a socket whose power follows its switch: the appliance's watts when on, zero when off.
 */
#include "simulator/devices/energy/MeteringPlug.h"

namespace sim {

MeteringPlug::MeteringPlug()
{
    define(DECIAMPS, 0);
    define(ACTIVE_POWER, 0);
}

void MeteringPlug::run(int watts, qint64 wattHours)
{
    m_appliance = watts;
    setOn(true);
    measure();
    // Comes last, because measure first adds the energy used so far to the old total.
    setWattHours(wattHours);
}

void MeteringPlug::changed(const Attribute &attribute)
{
    if (attribute == ON_OFF)
        measure();
}

void MeteringPlug::measure()
{
    const int watts = isOn() ? m_appliance : 0;
    setWatts(watts);
    set(ACTIVE_POWER, watts);
    define(DECIAMPS, std::abs(watts) * 10 / MAINS_VOLTS);
}

} // namespace sim

#pragma once

#include "shared/processors/energy/PowerValueProcessor.h"

/// A utility meter, whose row shows the demand over its picture.
class UtilityMeter_PowerValueProcessor : public PowerValueProcessor
{
public:
    using PowerValueProcessor::PowerValueProcessor;

protected:
    void describe(const MeterReading &reading) override
    {
        setDescription("Usage: " + reading.demand + u' ' + POWER_UNITS_OVER_TIME);
        setDescription2(reading.current);
        setDescription3(POWER_UNITS);
    }
};

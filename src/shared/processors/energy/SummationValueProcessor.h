#pragma once

#include "shared/processors/Zcl.h"
#include "shared/processors/energy/PowerValueProcessor.h"

/// A meter whose conditions compare the energy delivered. It shows that only beside an "Active Power";
/// otherwise the device's demand processor does.
class SummationValueProcessor : public PowerValueProcessor
{
public:
    SummationValueProcessor(ProcessorModel model, ProcessorHost &component)
        : PowerValueProcessor(std::move(model), component, {0x0000, zcl::UINT48, "Current Summation"})
    {}

protected:
    void describe(const MeterReading &reading) override
    {
        if (hasActivePower())
            PowerValueProcessor::describe(reading);
    }
};

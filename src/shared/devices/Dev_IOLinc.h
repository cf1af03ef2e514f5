#pragma once

#include "shared/extended/ExtendedDevice.h"

/// The I/O device with a single relay.
class Dev_IOLinc : public ExtendedDevice
{
public:
    // The names of its processors, which are also part of the keys of its channels' stored names.
    static constexpr auto INPUT = "Input";
    static constexpr auto OUTPUT = "Output";

    using ExtendedDevice::ExtendedDevice;

    int getInputsCount() const { return CustomData() ? customCount("digital_inputs") : 1; }
    int getOutputsCount() const { return CustomData() ? customCount("outputs") : 1; }
};

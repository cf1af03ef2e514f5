#pragma once

#include "shared/extended/ExtendedDevice.h"

/// The QK I/O module.
class Dev_QKIO : public ExtendedDevice
{
public:
    // Processor names, and parts of the keys of its channels' stored names.
    static constexpr auto INPUT = "Input";
    static constexpr auto OUTPUT = "Output";
    static constexpr auto DIGITAL = "Digital";
    static constexpr auto ANALOG = "Analog";

    using ExtendedDevice::ExtendedDevice;

    int getDigitalInputsCount() const { return customCount("digital_inputs"); }
    int getAnalogInputsCount() const { return customCount("analog_inputs"); }
    int getOutputsCount() const { return customCount("outputs"); }
};

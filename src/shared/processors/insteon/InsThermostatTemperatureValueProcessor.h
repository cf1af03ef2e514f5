#pragma once

#include "shared/processors/insteon/InsteonThermostat.h"
#include "shared/processors/zigbee/ThermostatTemperatureValueProcessor.h"

/// The room temperature of an Insteon thermostat, to half a degree Fahrenheit.
class InsThermostatTemperatureValueProcessor : public ThermostatTemperatureValueProcessor
{
public:
    using ThermostatTemperatureValueProcessor::ThermostatTemperatureValueProcessor;

    QVariant processClusterResponse(const ClusterObject &frame) override
    {
        const auto halfDegrees = insteon::halfDegreesOf(frame);
        return halfDegrees ? showFahrenheit(*halfDegrees / 2.0) : QVariant();
    }

protected:
    std::optional<Command> readCommand(const ReadRequest &) override
    {
        constexpr quint8 TEMPERATURE = 0x00;
        return insteon::standard(insteon::GET_ZONE_INFO, TEMPERATURE);
    }
};

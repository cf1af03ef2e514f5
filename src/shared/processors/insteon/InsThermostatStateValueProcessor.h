#pragma once

#include "shared/processors/insteon/InsteonThermostat.h"
#include "shared/processors/zigbee/ThermostatStateValueProcessor.h"

/// The mode of an Insteon thermostat, which it shares with the device's set points.
class InsThermostatStateValueProcessor : public ThermostatStateValueProcessor
{
public:
    using ThermostatStateValueProcessor::ThermostatStateValueProcessor;

    QVariant processClusterResponse(const ClusterObject &frame) override;

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;
    std::optional<Command> changeCommand(const ControlValue &value) override;

private:
    insteon::ThermostatModeExchange m_exchange;
};

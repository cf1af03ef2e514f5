#pragma once

#include "shared/processors/insteon/InsteonThermostat.h"
#include "shared/processors/zigbee/ThermostatFanValueProcessor.h"

/// The fan of an Insteon thermostat. The thermostat takes its settings as further modes.
class InsThermostatFanValueProcessor : public ThermostatFanValueProcessor
{
public:
    using ThermostatFanValueProcessor::ThermostatFanValueProcessor;

    QVariant processClusterResponse(const ClusterObject &frame) override;

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;
    std::optional<Command> changeCommand(const ControlValue &value) override;
    quint16 effectAttributeId() const override;

private:
    insteon::ThermostatModeExchange m_exchange;
};

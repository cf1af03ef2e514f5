#include "shared/processors/insteon/InsThermostatFanValueProcessor.h"

#include "shared/processors/zigbee/Thermostat.h"

std::optional<Command> InsThermostatFanValueProcessor::readCommand(const ReadRequest &)
{
    return m_exchange.ask();
}

std::optional<Command> InsThermostatFanValueProcessor::changeCommand(const ControlValue &value)
{
    const auto setting = value.number();
    if (!setting)
        return std::nullopt;
    ParentComponent().takeTurn();
    return m_exchange.set(insteon::standard(insteon::THERMOSTAT_CONTROL, toByte(*setting)));
}

QVariant InsThermostatFanValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    const auto status = m_exchange.statusIn(frame);
    return status ? status->fan : QVariant();
}

quint16 InsThermostatFanValueProcessor::effectAttributeId() const
{
    return thermostat::SYSTEM_MODE.id;
}

#include "shared/processors/insteon/InsThermostatStateValueProcessor.h"

std::optional<Command> InsThermostatStateValueProcessor::readCommand(const ReadRequest &)
{
    return m_exchange.ask();
}

std::optional<Command> InsThermostatStateValueProcessor::changeCommand(const ControlValue &value)
{
    const auto mode = value.number();
    if (!mode)
        return std::nullopt;
    // While the thermostat is off, the set point gets no value and would keep the turn.
    ParentComponent().takeTurn();
    return m_exchange.set(insteon::extended(insteon::THERMOSTAT_CONTROL, toByte(*mode)));
}

QVariant InsThermostatStateValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    const auto status = m_exchange.statusIn(frame);
    if (!status)
        return {};
    ParentComponent().sharedData().active_state = status->mode;
    return status->mode;
}

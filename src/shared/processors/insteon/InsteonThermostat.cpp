#include "shared/processors/insteon/InsteonThermostat.h"

#include <array>
#include <utility>

namespace insteon {

namespace {

/// By the number in an answer to `GET_MODE`.
constexpr std::array<ThermostatModeExchange::Status, 8> STATUSES{{
    {MODE_OFF, FAN_AUTO},
    {MODE_HEAT, FAN_AUTO},
    {MODE_COOL, FAN_AUTO},
    {MODE_AUTO, FAN_AUTO},
    {MODE_OFF, FAN_ON},
    {MODE_AUTO, FAN_AUTO},
    {MODE_HEAT, FAN_AUTO},
    {MODE_COOL, FAN_ON},
}};

} // namespace

std::optional<int> halfDegreesOf(const ClusterObject &frame)
{
    return answerTo({GET_ZONE_INFO}, frame);
}

Command ThermostatModeExchange::ask()
{
    m_unacknowledged.reset();
    return standard(THERMOSTAT_CONTROL, GET_MODE);
}

Command ThermostatModeExchange::set(const Command &setting)
{
    m_unacknowledged = setting.payload.value(1);
    return setting;
}

std::optional<ThermostatModeExchange::Status> ThermostatModeExchange::statusIn(const ClusterObject &frame)
{
    const auto number = answerTo({THERMOSTAT_CONTROL}, frame);
    if (!number || std::exchange(m_unacknowledged, std::nullopt) == number)
        return std::nullopt;
    return *number < STATUSES.size() ? STATUSES[*number] : Status();
}

} // namespace insteon

#pragma once

#include "shared/processors/Insteon.h"

#include <optional>

/// The commands of an Insteon thermostat. Its rules are stored in the terms of a ZigBee one.
namespace insteon {

constexpr quint8 GET_ZONE_INFO = 0x6A;
constexpr quint8 THERMOSTAT_CONTROL = 0x6B;

/// The cmd2 of `THERMOSTAT_CONTROL`. The settings are also the keys of the model's lists.
enum ThermostatControl : quint8 {
    GET_MODE = 2,
    MODE_HEAT = 4,
    MODE_COOL = 5,
    FAN_ON = 7,
    FAN_AUTO = 8,
    MODE_OFF = 9,
    MODE_AUTO = 10,
};

/// The half degrees in an answer to `GET_ZONE_INFO`, which doesn't tell what was asked for.
std::optional<int> halfDegreesOf(const ClusterObject &frame);

/// A processor's exchange of `THERMOSTAT_CONTROL` messages. The acknowledgement of a setting looks like an
/// answer to `GET_MODE`, in which the same number means another mode, so it has to be told apart.
class ThermostatModeExchange
{
public:
    struct Status
    {
        int mode = MODE_OFF;
        int fan = FAN_AUTO;
    };

    Command ask();

    /// Notes that a setting goes out, and gives it back.
    Command set(const Command &setting);

    std::optional<Status> statusIn(const ClusterObject &frame);

private:
    std::optional<quint8> m_unacknowledged;
};

} // namespace insteon

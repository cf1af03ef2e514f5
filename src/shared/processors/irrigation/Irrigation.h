#pragma once

#include <QList>
#include <QString>

#include <optional>

/// The contexts of the irrigation processors, with the `value` that a change takes.
namespace irrigation {

constexpr auto PROGRAM = "program";           ///< An `IrrigationSwitch`. Also a read and an effect.
constexpr auto ZONE = "zone";                 ///< An `IrrigationSwitch`. Also an effect.
constexpr auto PUMP_CONTROL = "pump_control"; ///< An `IrrigationSwitch`.
constexpr auto ZONE_TIMERS = "zone_timers";   ///< Minutes, a `QList<int>`. A read's `argument` is the set.

// Pluvix16 only
constexpr auto PERCENT = "percent"; ///< The budget. Also a read.
constexpr auto TIMER = "timer";     ///< The effect that sets the budget; the read of the remaining times.
constexpr auto PUMP = "pump";       ///< A read.

// QKFlora only
constexpr auto FAST_FORWARD = "fast_forward";
constexpr auto BACKWARD = "backward";
constexpr auto INHIBIT = "qkinhibit"; ///< A `bool`, like the next three.
constexpr auto RAIN = "rain";
constexpr auto METER_BROADCAST = "meterBx";
constexpr auto VALVE_BROADCAST = "valveBx";
constexpr auto RESET_METER = "resetmeter";
constexpr auto WRITE_X10 = "writex10"; ///< The house letter.
constexpr auto READ_X10 = "readx10";   ///< A read, like the next two.
constexpr auto METER = "meter";
constexpr auto CONFIGURATION = "configuration";

constexpr int PROGRAM_COUNT = 4;

/// The key of the stored list of a controller's zone names.
inline QString zoneNamesKey(quint32 deviceAddress)
{
    return QString::number(deviceAddress) + "_zone_names";
}

} // namespace irrigation

/// A program or a zone, numbered from 1, and whether it is to be on.
struct IrrigationSwitch
{
    int id = 0;
    bool enable = false;

    bool operator==(const IrrigationSwitch &) const = default;
};

/// The settings of a QKFlora.
struct FloraSettings
{
    bool valveBx = false;
    bool meterBx = false;
    bool rain = false;
    bool operation = false;
    int meter = 0; ///< Gallons.
    std::optional<QString> house;

    bool operator==(const FloraSettings &) const = default;
};

/// All that is known of a controller; its processor decodes every reply to this.
struct IrrigationState
{
    QString value;    ///< The description.
    int program = -1; ///< 1 to 4 while one runs, else less.
    QList<int> zonesOn;
    QList<bool> pump_zones; ///< Empty until it is known.
    std::optional<int> percent;
    QList<int> timers;        ///< The minutes of `selected_program` by zone; empty until they are known.
    int selected_program = 0; ///< The timer set: 0 is the default one.
    bool new_val = false;     ///< This very reply brought `timers`.
    std::optional<quint32> pump_configuration; ///< Only if this very reply brought it.
    std::optional<FloraSettings> config;

    bool operator==(const IrrigationState &) const = default;
};

/*
 * Answers each accepted command with one byte, the cmd2 of the acknowledgement. `obey` picks the
 * command by cmd1, and cmd2 is the item to read, the setting to make or the new set point; an
 * empty optional refuses the command. Changes of state send no message of their own here, so a
 * controller has to ask for them.
 */
#include "simulator/devices/insteon/InsteonThermostat.h"

namespace sim {
namespace {

enum Command : quint8 { ZoneInfo = 0x6A, Control, SetCooling, SetHeating };
enum ZoneItem : quint8 { Temperature = 0x00, SetPoint = 0x20 };
enum Setting : quint8 { GetMode = 2, Heat = 4, Cool = 5, FanOn = 7, FanAuto = 8, AllOff = 9, Auto = 10 };

} // namespace

std::optional<quint8> InsteonThermostat::obey(const Message &message)
{
    switch (message.cmd1) {
    case ZoneInfo:
        return zoneInfo(message.cmd2);
    case Control:
        return control(message.cmd2);
    case SetCooling:
    case SetHeating:
        // Set points are taken from extended messages alone. cmd2 holds the value in half degrees,
        // so 144 means 72 degrees.
        if (message.data.isEmpty())
            return std::nullopt;
        (message.cmd1 == SetCooling ? m_cooling : m_heating) = message.cmd2;
        return message.cmd2;
    default:
        return std::nullopt;
    }
}

std::optional<quint8> InsteonThermostat::zoneInfo(quint8 item) const
{
    if (item == Temperature)
        return m_temperature;
    // Off, Heat and Auto all give the heating set point.
    if (item == SetPoint)
        return m_mode == Mode::Cool ? m_cooling : m_heating;
    return std::nullopt;
}

std::optional<quint8> InsteonThermostat::control(quint8 setting)
{
    static const QMap<quint8, Mode> MODES{
        {AllOff, Mode::Off}, {Heat, Mode::Heat}, {Cool, Mode::Cool}, {Auto, Mode::Auto}};

    if (setting == GetMode)
        return status();
    if (MODES.contains(setting))
        m_mode = MODES[setting];
    else if (setting == FanOn || setting == FanAuto)
        m_fanOn = setting == FanOn;
    else
        return std::nullopt;
    return setting;
}

quint8 InsteonThermostat::status() const
{
    // The status has numbers for a running fan in these two modes only.
    if (m_fanOn && m_mode == Mode::Off)
        return 4;
    if (m_fanOn && m_mode == Mode::Cool)
        return 7;
    // Heat with a running fan thus gives 1, the same as without.
    return quint8(m_mode);
}

} // namespace sim

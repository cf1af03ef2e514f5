/*
 * Keeps a bulb's level in a plain member beside the switch's on/off attribute. Level frames are
 * answered here; the others go to the base, which comes back through `obey` for on/off commands.
 */
#include "simulator/devices/networked/TcpLight.h"

namespace sim {
namespace {

constexpr quint16 LEVEL_CLUSTER = 0x0008;
constexpr quint8 HIGHEST_LEVEL = 100;

enum Command : quint8 { State = 0, Change = 1, Report = 10 };

} // namespace

void TcpLight::setLevel(quint8 level)
{
    m_level = std::min(level, HIGHEST_LEVEL);
    // This must come before `sendLevel`, which puts the new on/off state in the report.
    setOn(m_level > 0);
    sendLevel(Report);
}

void TcpLight::handle(const Frame &frame)
{
    if (frame.cluster != LEVEL_CLUSTER)
        Switch::handle(frame);
    else if (frame.command == State && frame.payload.isEmpty())
        sendLevel(State);
    else if (frame.command == Change && frame.payload.size() == 1)
        setLevel(frame.payload.first());
}

bool TcpLight::obey(const Frame &frame)
{
    // The payload byte holds the wanted state, so command 1 with payload 0 switches off.
    if (frame.cluster != ON_OFF.cluster || frame.command != Change || frame.payload.size() != 1)
        return false;
    setOn(frame.payload.first() != 0);
    return true;
}

void TcpLight::sendLevel(quint8 command)
{
    send({.cluster = LEVEL_CLUSTER, .command = command, .payload = {0, 0, quint8(isOn()), m_level}});
}

} // namespace sim

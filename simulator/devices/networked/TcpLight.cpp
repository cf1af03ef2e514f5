#include "simulator/devices/networked/TcpLight.h"

namespace sim {
namespace {

constexpr quint16 LEVEL_CLUSTER = 0x0008;
constexpr quint8 HIGHEST_LEVEL = 100;
constexpr quint8 UNPOWERED = 0xFF;

enum Command : quint8 { State = 0, Change = 1, Report = 10 };

} // namespace

void TcpLight::setLevel(quint8 level)
{
    m_level = std::min(level, HIGHEST_LEVEL);
    setOn(m_level > 0);
    sendLevel(Report);
}

void TcpLight::setPowered(bool powered)
{
    m_powered = powered;
    sendLevel(Report);
}

void TcpLight::handle(const Frame &frame)
{
    if (frame.cluster != LEVEL_CLUSTER)
        Switch::handle(frame);
    else if (frame.command == State && frame.payload.isEmpty())
        sendLevel(State);
    else if (frame.command == Change && frame.payload.size() == 1 && m_powered)
        setLevel(frame.payload.first());
}

bool TcpLight::obey(const Frame &frame)
{
    if (!m_powered || frame.cluster != ON_OFF.cluster || frame.command != Change || frame.payload.size() != 1)
        return false;
    setOn(frame.payload.first() != 0);
    return true;
}

void TcpLight::sendLevel(quint8 command)
{
    const quint8 state = m_powered ? quint8(isOn()) : UNPOWERED;
    send({.cluster = LEVEL_CLUSTER, .command = command, .payload = {0, 0, state, m_level}});
}

} // namespace sim

/*
 * Keeps the load's level and gives it as the acknowledgement's cmd2 for on, off and status
 * commands. Scenes, the paddle and commands all change it through the virtual `setLevel`.
 */
#include "simulator/devices/insteon/InsteonSwitch.h"

namespace sim {

void InsteonSwitch::setLevel(quint8 level)
{
    m_level = level > 0 ? FULL_LEVEL : 0;
}

void InsteonSwitch::press(bool on)
{
    setLevel(on ? FULL_LEVEL : 0);
    broadcast(on);
}

void InsteonSwitch::recallScene(quint8, const Bytes &state)
{
    if (state.size() == 4)
        setLevel(state[1]);
}

void InsteonSwitch::leaveScene(quint8 endpoint)
{
    recallScene(endpoint, {0, 0, 0, 0});
}

std::optional<quint8> InsteonSwitch::obey(const Message &message)
{
    if (!message.data.isEmpty())
        return std::nullopt;
    // An on at 0x80 is answered with 0xFF by the relay, whose `setLevel` knows no levels between,
    // and with 0x80 by `InsteonDimmer`.
    if (const auto level = commandedLevel(message))
        setLevel(*level);
    else if (message.cmd1 != STATUS_REQUEST || message.cmd2 != 0)
        return std::nullopt;
    return m_level;
}

} // namespace sim

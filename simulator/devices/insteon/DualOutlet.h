/*
 * Adds a second socket to an Insteon switch: what is meant for the bottom one is handled here, and
 * the rest is left to InsteonSwitch.
 */
#pragma once

#include "simulator/devices/insteon/InsteonSwitch.h"

namespace sim {

/// Two sockets. The top one is the plain switch; scenes know the bottom one as endpoint 2.
class DualOutlet : public InsteonSwitch
{
public:
    bool isBottomOn() const { return m_bottomOn; }

    void recallScene(quint8 endpoint, const Bytes &state) override
    {
        if (endpoint != BOTTOM)
            InsteonSwitch::recallScene(endpoint, state);
        else if (state.size() == 4)
            m_bottomOn = state[1] > 0;
    }

protected:
    std::optional<quint8> obey(const Message &message) override
    {
        // Bit 0 is the top socket and bit 1 the bottom, so 2 means only the bottom is on.
        if (message.cmd1 == STATUS_REQUEST && message.cmd2 == 1)
            return quint8(int(m_bottomOn) << 1 | int(isOn()));

        const auto level = commandedLevel(message);
        // Without data, value(0) is 0, so a plain command goes to the top.
        if (!level || message.data.value(0) != BOTTOM)
            return InsteonSwitch::obey(message);
        m_bottomOn = *level > 0;
        return level;
    }

private:
    static constexpr quint8 BOTTOM = 2;

    bool m_bottomOn = false;
};

} // namespace sim

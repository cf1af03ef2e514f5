#pragma once

#include "simulator/devices/insteon/InsteonDevice.h"

namespace sim {

/// A ceiling fan, whose speed is a level of the device's second group.
class FanController : public InsteonDevice
{
public:
    quint8 speed() const { return m_speed; }
    void setSpeed(quint8 speed) { m_speed = speed; }

protected:
    std::optional<quint8> obey(const Message &message) override
    {
        if (const auto level = commandedLevel(message); level && message.data.value(0) == 2)
            m_speed = *level;
        else if (message.cmd1 != STATUS_REQUEST || message.cmd2 != 3)
            return std::nullopt;
        return m_speed;
    }

private:
    quint8 m_speed = 0;
};

} // namespace sim

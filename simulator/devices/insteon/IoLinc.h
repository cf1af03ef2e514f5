#pragma once

#include "simulator/devices/insteon/InsteonSwitch.h"

namespace sim {

/// A relay, and a contact input whose changes it broadcasts.
class IoLinc : public InsteonSwitch
{
public:
    void setInputClosed(bool closed)
    {
        m_inputClosed = closed;
        broadcast(closed);
    }

protected:
    std::optional<quint8> obey(const Message &message) override
    {
        if (message.cmd1 == STATUS_REQUEST && message.cmd2 == 1)
            return quint8(m_inputClosed);
        return InsteonSwitch::obey(message);
    }

private:
    bool m_inputClosed = false;
};

} // namespace sim

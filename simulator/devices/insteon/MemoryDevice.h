#pragma once

#include "simulator/devices/insteon/InsteonDevice.h"

#include <array>

namespace sim {

/// A module whose settings lie in a memory that the app peeks and pokes. Only page 0 exists.
class MemoryDevice : public InsteonDevice
{
public:
    std::array<quint8, 256> memory{};

protected:
    std::optional<quint8> obey(const Message &message) override
    {
        if (message.cmd1 == SetPage)
            return m_page = message.cmd2;
        if (message.cmd1 == Peek && m_page == 0)
            return memory[m_address = message.cmd2];
        if (message.cmd1 == Poke && m_page == 0)
            return memory[m_address] = message.cmd2;
        return std::nullopt;
    }

    static void setBits(quint8 &byte, quint8 bits, bool on) { byte = on ? byte | bits : byte & ~bits; }

private:
    enum Command : quint8 { SetPage = 0x28, Poke = 0x29, Peek = 0x2B };

    quint8 m_page = 0;
    quint8 m_address = 0; ///< The one peeked last.
};

} // namespace sim

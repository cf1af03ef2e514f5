#pragma once

#include "simulator/devices/insteon/InsteonDevice.h"

#include <array>
#include <utility>

namespace sim {

/// A module whose settings lie in a memory that the app peeks and pokes. Only page 0 exists.
///
/// What another command leaves in the address that a peek has set is the module's own business, so a
/// poke is obeyed only right after its peek.
class MemoryDevice : public InsteonDevice
{
public:
    std::array<quint8, 256> memory{};

protected:
    void handle(const Frame &frame) override
    {
        m_pokeable = std::exchange(m_peeked, false);
        InsteonDevice::handle(frame);
    }

    std::optional<quint8> obey(const Message &message) override
    {
        if (message.cmd1 == SetPage)
            return m_page = message.cmd2;
        if (message.cmd1 == Peek && m_page == 0) {
            m_peeked = true;
            return memory[m_address = message.cmd2];
        }
        if (message.cmd1 == Poke && m_page == 0 && m_pokeable)
            return memory[m_address] = message.cmd2;
        return std::nullopt;
    }

    static void setBits(quint8 &byte, quint8 bits, bool on) { byte = on ? byte | bits : byte & ~bits; }

private:
    enum Command : quint8 { SetPage = 0x28, Poke = 0x29, Peek = 0x2B };

    quint8 m_page = 0;
    quint8 m_address = 0;    ///< The one peeked last.
    bool m_peeked = false;   ///< By the frame at hand.
    bool m_pokeable = false; ///< The frame before was a peek.
};

} // namespace sim

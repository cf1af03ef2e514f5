#pragma once

#include "simulator/devices/Device.h"

#include <optional>

namespace sim {

/// A device behind the power-line modem. A kind overrides `obey`; what it sends is [flags, cmd1, cmd2]
/// and, in an extended message, 14 data bytes.
class InsteonDevice : public Device
{
protected:
    static constexpr quint8 DIRECT = 0x0B;
    static constexpr quint8 ACKNOWLEDGED = 0x2B;
    static constexpr quint8 REFUSED = 0xAB;
    static constexpr quint8 GROUP_BROADCAST = 0xCB;
    static constexpr quint8 EXTENDED = 0x10; ///< A bit of the flags.

    static constexpr quint8 TURN_ON = 0x11;
    static constexpr quint8 TURN_OFF = 0x13;
    static constexpr quint8 STATUS_REQUEST = 0x19;
    static constexpr quint8 FULL_LEVEL = 0xFF;

    struct Message
    {
        quint8 cmd1 = 0;
        quint8 cmd2 = 0;
        Bytes data; ///< D1 to D14; empty in a standard message.
    };

    /// Carries out a command and gives the cmd2 of its acknowledgement, or none to refuse it. What the
    /// device sends meanwhile follows the acknowledgement.
    virtual std::optional<quint8> obey(const Message &message) = 0;

    /// Sends a message of the device's own. One with data goes out extended, filled up with zeros.
    void tell(quint8 flags, const Message &message, quint8 endpoint = 1, quint16 cluster = 0);

    /// Turns one of the device's groups on or off.
    void broadcast(bool on, quint8 group = 1) { tell(GROUP_BROADCAST, {on ? TURN_ON : TURN_OFF, group}); }

    /// The level that an on or an off command asks for; none for any other.
    static std::optional<quint8> commandedLevel(const Message &message);

    void handle(const Frame &frame) override;

private:
    bool m_obeying = false;
    QList<Frame> m_afterAcknowledgement;
};

} // namespace sim

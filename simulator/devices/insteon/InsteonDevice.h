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

    void handle(const Frame &frame) override;

private:
    bool m_obeying = false;
    QList<Frame> m_afterAcknowledgement;
};

} // namespace sim

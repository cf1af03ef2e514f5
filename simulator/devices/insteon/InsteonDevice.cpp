/*
 * Turns frames from the modem into messages for `obey` and sends its result back as the cmd2 of an
 * acknowledgement or, with 0xFF, of a refusal. `handle` sets `m_obeying` around that call, so that
 * frames which `tell` builds meanwhile are queued and go out once the answer has.
 */
#include "simulator/devices/insteon/InsteonDevice.h"

#include <utility>

namespace sim {
namespace {

constexpr quint8 STANDARD_MESSAGE = 0;
constexpr quint8 EXTENDED_MESSAGE = 1;
constexpr qsizetype DATA_LENGTH = 14;

} // namespace

void InsteonDevice::tell(quint8 flags, const Message &message, quint8 endpoint, quint16 cluster)
{
    Frame frame{0, endpoint, cluster, STANDARD_MESSAGE,
                Bytes{flags, message.cmd1, message.cmd2} + message.data};
    // Three bytes of data, for example, make a payload of 17: the flags with `EXTENDED` set, cmd1,
    // cmd2, the data and eleven zeros.
    if (!message.data.isEmpty()) {
        frame.command = EXTENDED_MESSAGE;
        frame.payload[0] |= EXTENDED;
        frame.payload.resize(3 + DATA_LENGTH, 0);
    }
    if (m_obeying)
        m_afterAcknowledgement.append(frame);
    else
        send(frame);
}

std::optional<quint8> InsteonDevice::commandedLevel(const Message &message)
{
    if (message.cmd1 != TURN_ON && message.cmd1 != TURN_OFF)
        return std::nullopt;
    // cmd2 counts only for an on: 0x80 gives 0x80 with `TURN_ON` but 0 with `TURN_OFF`.
    return message.cmd1 == TURN_ON ? message.cmd2 : 0;
}

void InsteonDevice::handle(const Frame &frame)
{
    // The modem drops what is neither a standard nor an extended message.
    const qsizetype length = frame.command == EXTENDED_MESSAGE ? 2 + DATA_LENGTH : 2;
    if (frame.command > EXTENDED_MESSAGE || frame.payload.size() != length)
        return;

    const Message message{frame.payload[0], frame.payload[1], frame.payload.mid(2)};
    m_obeying = true;
    const std::optional<quint8> result = obey(message);
    m_obeying = false;

    answer(frame, STANDARD_MESSAGE, {result ? ACKNOWLEDGED : REFUSED, message.cmd1, result.value_or(0xFF)});
    for (const Frame &next : std::exchange(m_afterAcknowledgement, {}))
        send(next);
}

} // namespace sim

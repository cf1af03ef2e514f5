#include "shared/processors/Insteon.h"

namespace insteon {

namespace {

constexpr quint8 STANDARD_MESSAGE = 0;
constexpr quint8 EXTENDED_MESSAGE = 1;
constexpr qsizetype EXTENDED_DATA_LENGTH = 14;

} // namespace

Command standard(quint8 cmd1, quint8 cmd2, quint8 mode)
{
    return {mode, STANDARD_MESSAGE, {cmd1, cmd2}};
}

Command extended(quint8 cmd1, quint8 cmd2, Bytes data)
{
    data.resize(EXTENDED_DATA_LENGTH, 0);
    return {FrameMode::PLAIN, EXTENDED_MESSAGE, Bytes{cmd1, cmd2} + data};
}

std::optional<Message> Message::of(const ClusterObject &frame)
{
    const Bytes &bytes = frame.payload;
    if (bytes.size() < 3)
        return std::nullopt;
    return Message{bytes[0], bytes[1], bytes[2], bytes.mid(3)};
}

std::optional<bool> Message::commandedState() const
{
    if (cmd1 != TURN_ON && cmd1 != TURN_OFF)
        return std::nullopt;
    return cmd1 == TURN_ON;
}

std::optional<bool> Message::reportedState() const
{
    if (cmd2 != FULL_LEVEL && cmd2 != 0)
        return std::nullopt;
    return cmd2 == FULL_LEVEL;
}

std::optional<quint8> Message::reportedStatus() const
{
    if (data.size() < 3 || data[1] != STATUS_REPORT)
        return std::nullopt;
    return data[2];
}

std::optional<quint8> answerTo(const Bytes &commands, const ClusterObject &frame)
{
    const auto message = Message::of(frame);
    if (!message || message->isRefusal() || !commands.contains(message->cmd1))
        return std::nullopt;
    return message->cmd2;
}

} // namespace insteon

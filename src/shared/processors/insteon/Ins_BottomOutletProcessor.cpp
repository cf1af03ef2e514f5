#include "shared/processors/insteon/Ins_BottomOutletProcessor.h"

#include "shared/processors/Insteon.h"

using namespace insteon;

namespace {

/// Asks for one bit for each socket.
constexpr quint8 SOCKET_STATUS = 0x01;
constexpr quint8 TOP_SOCKET = 0x01;
constexpr quint8 BOTTOM_SOCKET = 0x02;

} // namespace

std::optional<Command> Ins_BottomOutletProcessor::readCommand(const ReadRequest &)
{
    return standard(STATUS_REQUEST, SOCKET_STATUS);
}

std::optional<Command> Ins_BottomOutletProcessor::changeCommand(const ControlValue &value)
{
    ParentComponent().takeTurn();
    return value.is(ON) ? extended(TURN_ON, FULL_LEVEL, {BOTTOM_SOCKET})
                        : extended(TURN_OFF, 0, {BOTTOM_SOCKET});
}

QVariant Ins_BottomOutletProcessor::processClusterResponse(const ClusterObject &frame)
{
    // Only a direct answer has the sockets in cmd2; a group message has its group there.
    const auto message = Message::of(frame);
    if (!message || !message->isDirect() || message->cmd2 > (TOP_SOCKET | BOTTOM_SOCKET))
        return {};
    return (message->cmd2 & BOTTOM_SOCKET) != 0;
}

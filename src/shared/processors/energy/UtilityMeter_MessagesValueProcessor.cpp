#include "shared/processors/energy/UtilityMeter_MessagesValueProcessor.h"

#include "shared/processors/Zcl.h"
#include "shared/processors/energy/Confirmation.h"

namespace {

enum ToMeter : quint8 { GET_LAST_MESSAGE, MESSAGE_CONFIRMATION };
enum FromMeter : quint8 { DISPLAY_MESSAGE, CANCEL_MESSAGE };

constexpr quint8 NOT_FOUND = 0x8B;

// A message is its id, a control byte, its start, its duration and a counted text.
constexpr int ID_LENGTH = 4;
constexpr int TEXT_LENGTH_INDEX = 11;

bool asksForConfirmation(const PayloadReader &payload)
{
    return payload.byte(ID_LENGTH).value_or(0) & 0x80;
}

} // namespace

std::optional<Command> UtilityMeter_MessagesValueProcessor::readCommand(const ReadRequest &)
{
    return Command{FrameMode::DIRECT, GET_LAST_MESSAGE};
}

std::optional<Command> UtilityMeter_MessagesValueProcessor::changeCommand(const ControlValue &value)
{
    if (!Confirmation::isGivenBy(value) || !m_lastMessageId)
        return std::nullopt;
    m_last.confirmation = false;
    return Command{FrameMode::GENERAL, MESSAGE_CONFIRMATION,
                   bigEndian(*m_lastMessageId, ID_LENGTH) + Confirmation::timeBytes()};
}

QVariant UtilityMeter_MessagesValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    return variantOf(decode(frame));
}

std::optional<UtilityMessage> UtilityMeter_MessagesValueProcessor::decode(const ClusterObject &frame)
{
    const PayloadReader payload(frame.payload);
    if (frame.cmdID == zcl::DEFAULT_RESPONSE) {
        if (!payload.startsWith({GET_LAST_MESSAGE, NOT_FOUND}))
            return std::nullopt;
        return UtilityMessage{NO_MESSAGES};
    }
    if (frame.cmdID == DISPLAY_MESSAGE)
        return display(payload);
    if (frame.cmdID == CANCEL_MESSAGE && m_lastMessageId && payload.size() >= ID_LENGTH)
        return cancel(payload);
    return m_last;
}

std::optional<UtilityMessage> UtilityMeter_MessagesValueProcessor::display(const PayloadReader &payload)
{
    if (payload.size() < TEXT_LENGTH_INDEX)
        return std::nullopt;
    const QString text = payload.textAt(TEXT_LENGTH_INDEX + 1, payload.size());
    m_lastMessageId = payload.unsignedAt(0, ID_LENGTH);
    m_last = {text.isEmpty() ? NO_MESSAGES : text, asksForConfirmation(payload), "Confirm message"};
    return m_last;
}

std::optional<UtilityMessage> UtilityMeter_MessagesValueProcessor::cancel(const PayloadReader &payload)
{
    if (payload.unsignedAt(0, ID_LENGTH) != m_lastMessageId)
        return std::nullopt;
    if (!asksForConfirmation(payload)) {
        m_last = {NO_MESSAGES};
        return m_last;
    }
    m_last.confirmation = true;
    m_last.label = "Confirm cancel";
    return UtilityMessage{std::nullopt, m_last.confirmation, m_last.label};
}

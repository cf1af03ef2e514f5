#pragma once

#include "shared/processors/ValueProcessor.h"

struct UtilityMessage
{
    std::optional<QString> value; ///< None keeps the text that is shown.
    bool confirmation = false;    ///< The user is asked to confirm.
    QString label;                ///< Of the button for that; empty for the control's own.

    bool operator==(const UtilityMessage &) const = default;
};

/// The utility's last message. It decodes to a `UtilityMessage`; a change is a `Confirmation`.
class UtilityMeter_MessagesValueProcessor : public ValueProcessor
{
public:
    using ValueProcessor::ValueProcessor;

    QVariant processClusterResponse(const ClusterObject &frame) override;

    /// That there is no message is told in a default response.
    bool carriesState(const ClusterObject &) const override { return true; }

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;
    std::optional<Command> changeCommand(const ControlValue &value) override;

private:
    static constexpr auto NO_MESSAGES = "No messages";

    std::optional<UtilityMessage> decode(const ClusterObject &frame);
    std::optional<UtilityMessage> display(const PayloadReader &payload);
    std::optional<UtilityMessage> cancel(const PayloadReader &payload);

    std::optional<qint64> m_lastMessageId;
    UtilityMessage m_last{NO_MESSAGES};
};

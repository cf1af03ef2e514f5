#pragma once

#include "shared/processors/ValueProcessor.h"

struct MailMessage
{
    QString to;
    QString subject;
    QString message;

    bool operator==(const MailMessage &) const = default;
};

/// Has the gateway send an e-mail as a wizard's effect. The value of an effect is a `MailMessage`.
class MessengerValueProcessor : public ValueProcessor
{
public:
    using ValueProcessor::ValueProcessor;

    /// Whether a text may be a recipient or a subject. A "^" would shift the fields, and a line break would
    /// add headers to the mail.
    static bool isValidHeader(const QString &text);

    QVariant processClusterResponse(const ClusterObject &) override { return {}; }

    /// None unless recipient and subject are valid.
    std::optional<Effect> updateEffect(const ControlValue &value, Effect effect) const override;
    RecordState getStateFromEffect(const Effect &effect) const override;
    StateEntries getEffectStates(const Effect &effect) const override;
    Summary getEffectSummary(const Effect &effect) const override;
};

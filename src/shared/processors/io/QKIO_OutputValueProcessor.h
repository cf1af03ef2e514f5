#pragma once

#include "shared/processors/io/QKIOValueProcessor.h"

/// The change of one relay, numbered from 0.
struct RelaySwitch
{
    int id = 0;
    bool enable = false;

    bool operator==(const RelaySwitch &) const = default;
};

/// The module's relays. It takes a `RelaySwitch` and decodes to a `QList<bool>`.
///
/// The `value` of an effect is a `ChannelStates`. One that names several relays switches the others off.
/// That of a scene responder is a `ChannelStates` too, or the number of the one output that it turns on.
class QKIO_OutputValueProcessor : public QKIOValueProcessor
{
public:
    using QKIOValueProcessor::QKIOValueProcessor;

    QVariant processClusterResponse(const ClusterObject &frame) override;

    std::optional<Effect> updateEffect(const ControlValue &value, Effect effect) const override;
    RecordState getStateFromEffect(const Effect &effect) const override;
    StateEntries getEffectStates(const Effect &effect) const override;
    Summary getEffectSummary(const Effect &effect) const override;

    std::optional<scnResponder> updateSceneResponder(const ControlValue &value,
                                                     scnResponder responder) const override;
    RecordState getStateFromSceneResponder(const scnResponder &responder) const override;
    StateEntries getSceneResponderStates(const scnResponder &responder) const override;
    Summary getSceneResponderSummary(const scnResponder &responder) const override;

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;
    std::optional<Command> changeCommand(const ControlValue &value) override;
};

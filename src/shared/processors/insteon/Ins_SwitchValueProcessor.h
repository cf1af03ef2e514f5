#pragma once

#include "shared/processors/zigbee/SwitchValueProcessor.h"

/// An Insteon on/off load. Its rules are the two ends of a dimmer's, and it claims no level between them.
class Ins_SwitchValueProcessor : public SwitchValueProcessor
{
public:
    using SwitchValueProcessor::SwitchValueProcessor;

    QVariant processClusterResponse(const ClusterObject &frame) override;

    std::optional<Condition> updateCondition(const ControlValue &value, Condition condition) const override;
    RecordState getStateFromCondition(const Condition &condition) const override;

    std::optional<Effect> updateEffect(const ControlValue &value, Effect effect) const override;
    RecordState getStateFromEffect(const Effect &effect) const override;

    RecordState getStateFromSceneResponder(const scnResponder &responder) const override;

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;
    std::optional<Command> changeCommand(const ControlValue &value) override;

    QList<Choice> effectChoices() const override;
    QList<Choice> responderChoices() const override;

    static Command switchCommand(bool on, quint8 mode = FrameMode::PLAIN);

private:
    /// `state` with the value of a rule's two command bytes; inactive when they are neither on nor off.
    static RecordState withSwitchValue(RecordState state, const Bytes &command);
};

#pragma once

#include "shared/processors/RuleHelpers.h"
#include "shared/processors/ValueProcessor.h"

/// A load on the ZigBee On/Off cluster. It takes the tokens below and decodes to a `bool`.
///
/// Its choices and sentences follow from the `getStateFrom...` operations, so a switch of another
/// protocol only has to redefine its bytes.
class SwitchValueProcessor : public ValueProcessor
{
public:
    static constexpr auto ON = "on_val";
    static constexpr auto OFF = "off_val";
    static constexpr auto TOGGLE = "toggle_val";

    using ValueProcessor::ValueProcessor;

    QVariant processClusterResponse(const ClusterObject &frame) override;

    std::optional<Condition> updateCondition(const ControlValue &value, Condition condition) const override;
    RecordState getStateFromCondition(const Condition &condition) const override;
    StateEntries getConditionStates(const Condition &condition) const override;
    Summary getConditionSummary(const Condition &condition) const override;

    std::optional<Effect> updateEffect(const ControlValue &value, Effect effect) const override;
    RecordState getStateFromEffect(const Effect &effect) const override;
    StateEntries getEffectStates(const Effect &effect) const override;
    Summary getEffectSummary(const Effect &effect) const override;

    StateEntries getSceneControllerStates(const scnController &controller) const override;
    Summary getSceneControllerSummary(const scnController &controller) const override;

    RecordState getStateFromSceneResponder(const scnResponder &responder) const override;
    StateEntries getSceneResponderStates(const scnResponder &responder) const override;
    Summary getSceneResponderSummary(const scnResponder &responder) const override;

protected:
    /// The cluster's commands, which are also the states that a scene stores.
    enum OnOffCommand : quint8 { OFF_COMMAND, ON_COMMAND, TOGGLE_COMMAND };

    std::optional<Command> readCommand(const ReadRequest &request) override;
    std::optional<Command> changeCommand(const ControlValue &value) override;

    virtual QList<Choice> effectChoices() const;
    virtual QList<Choice> responderChoices() const;

    /// `ON` for no value; a toggle for anything but `ON` and `OFF`.
    static OnOffCommand effectCommand(const ControlValue &value);
    static const char *tokenOf(quint32 command);

    static Bytes sceneBytes(OnOffCommand state);
    static std::optional<int> sceneState(const scnResponder &responder);
};

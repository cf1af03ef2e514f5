/*
 * Maps a lock onto the two tokens of an on/off control and back, for changes, conditions and
 * effects. On means unlocked throughout, in the decoded bool as in the tokens.
 */
#pragma once

#include "shared/processors/ValueProcessor.h"

/// A lock on the ZigBee Door Lock cluster, driven by an on/off control: it decodes to true for unlocked.
class DoorLockValueProcessor : public ValueProcessor
{
public:
    // Rules and commands are told apart by these texts, so they must stay those that the on/off
    // control sends.
    static constexpr auto LOCKED = "off_val";
    static constexpr auto UNLOCKED = "on_val";

    using ValueProcessor::ValueProcessor;

    bool RequiresPIN() const override { return true; }

    // Invalid for a frame that reports neither locked nor unlocked.
    QVariant processClusterResponse(const ClusterObject &frame) override;

    // An invalid value asks for locked.
    std::optional<Condition> updateCondition(const ControlValue &value, Condition condition) const override;
    RecordState getStateFromCondition(const Condition &condition) const override;
    StateEntries getConditionStates(const Condition &condition) const override;
    Summary getConditionSummary(const Condition &condition) const override;

    // Whatever is not `UNLOCKED` makes a lock effect.
    std::optional<Effect> updateEffect(const ControlValue &value, Effect effect) const override;
    RecordState getStateFromEffect(const Effect &effect) const override;
    StateEntries getEffectStates(const Effect &effect) const override;
    Summary getEffectSummary(const Effect &effect) const override;

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;
    std::optional<Command> changeCommand(const ControlValue &value) override;
};

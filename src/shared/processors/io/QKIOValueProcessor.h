#pragma once

#include "shared/processors/ModuleMemory.h"
#include "shared/processors/ValueProcessor.h"
#include "shared/processors/io/Channels.h"

/// What the processors of the QK I/O module share: its channel counts, its patterns and the condition on
/// them. It reads and decodes nothing itself.
///
/// The `value` of a condition is a `ChannelStates`; its `context` tells of which channels.
class QKIOValueProcessor : public ValueProcessor
{
public:
    static constexpr auto INPUT_CONTEXT = "input";
    static constexpr auto OUTPUT_CONTEXT = "output";

    using ValueProcessor::ValueProcessor;

    int getDigitalInputsCount() const;
    int getAnalogInputsCount() const;
    int getOutputsCount() const;

    QVariant processClusterResponse(const ClusterObject &frame) override;

    std::optional<Condition> updateCondition(const ControlValue &value, Condition condition) const override;
    RecordState getStateFromCondition(const Condition &condition) const override;
    StateEntries getConditionStates(const Condition &condition) const override;
    Summary getConditionSummary(const Condition &condition) const override;

protected:
    /// Numbered as in a status report.
    enum class Kind : quint8 { Outputs, Inputs };

    virtual Kind kind() const { return Kind::Outputs; }
    int channelCount(Kind kind) const;

    /// A `QList<bool>` with an entry for each channel of the processor's kind. Sets the description.
    QVariant IOStatusRsp(quint8 pattern);

    /// The same for a status report on that kind; no value for any other frame.
    QVariant decodeReport(const ClusterObject &frame);

    std::optional<Command> peek(quint8 address) const;
    std::optional<Command> poke(ModuleMemory::Cell cell, quint8 mask = 0xFF) const;

    /// What a peek or a poke has found. A processor that uses them must pass every frame through here.
    std::optional<ModuleMemory::Cell> peeked(const ClusterObject &frame) const;
};

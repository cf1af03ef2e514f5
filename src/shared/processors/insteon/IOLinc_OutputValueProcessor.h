#pragma once

#include "shared/processors/insteon/Ins_SwitchValueProcessor.h"

/// The one relay of an I/O Linc. A change takes a `bool`; it decodes to a `QList<bool>` of one, as the
/// outputs of other I/O devices do.
class IOLinc_OutputValueProcessor : public Ins_SwitchValueProcessor
{
public:
    using Ins_SwitchValueProcessor::Ins_SwitchValueProcessor;

    QVariant processClusterResponse(const ClusterObject &frame) override;

    StateEntries getConditionStates(const Condition &condition) const override;
    StateEntries getEffectStates(const Effect &effect) const override;
    Summary getEffectSummary(const Effect &effect) const override;

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;
    std::optional<Command> changeCommand(const ControlValue &value) override;
};

#pragma once

#include "shared/processors/ValueProcessor.h"

/// A relative humidity. It decodes to the percentage as a text ("45.5"); conditions hold it as a number.
class HumidityValueProcessor : public ValueProcessor
{
public:
    using ValueProcessor::ValueProcessor;

    QVariant processClusterResponse(const ClusterObject &frame) override;

    std::optional<Condition> updateCondition(const ControlValue &value, Condition condition) const override;
    RecordState getStateFromCondition(const Condition &condition) const override;
    Summary getConditionSummary(const Condition &condition) const override;

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;
};

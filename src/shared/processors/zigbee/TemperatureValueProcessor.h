#pragma once

#include "shared/processors/ValueProcessor.h"

/// A sensor on the ZigBee Temperature Measurement cluster. It decodes to whole degrees of the user's
/// unit, as a text.
class TemperatureValueProcessor : public ValueProcessor
{
public:
    using ValueProcessor::ValueProcessor;

    QVariant processClusterResponse(const ClusterObject &frame) override;

    std::optional<Condition> updateCondition(const ControlValue &value, Condition condition) const override;
    RecordState getStateFromCondition(const Condition &condition) const override;
    Summary getConditionSummary(const Condition &condition) const override;

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;

    /// What stands before the temperature in a condition.
    virtual Bytes conditionHead() const;

    static QString sentenceFor(const RecordState &state);
};

#pragma once

#include "shared/processors/RuleHelpers.h"
#include "shared/processors/ValueProcessor.h"

/// A device on the IAS Zone cluster. It is never asked; its zone status decodes to a `SensorReading`,
/// and each of its conditions is a bit mask over that status, chosen by an `int`.
class IasZoneProcessor : public ValueProcessor
{
public:
    using ValueProcessor::ValueProcessor;

    QVariant processClusterResponse(const ClusterObject &frame) override;

    std::optional<Condition> updateCondition(const ControlValue &value, Condition condition) const override;
    RecordState getStateFromCondition(const Condition &condition) const override;
    StateEntries getConditionStates(const Condition &condition) const override;
    Summary getConditionSummary(const Condition &condition) const override;

protected:
    static constexpr quint16 ALARM_1 = 0x0001;
    static constexpr quint16 ALARM_2 = 0x0002;

    /// Holds when the status bits of `mask` are those of `expected`.
    struct StatusTest
    {
        quint16 expected = 0;
        quint16 mask = 0;
    };

    /// The status bits that count as an alarm.
    virtual quint16 alarmBits() const { return ALARM_1; }

    /// The first is the default.
    virtual QList<Choice> conditionChoices() const = 0;

    /// None for a number that is no state of the sensor.
    virtual std::optional<StatusTest> testFor(int state) const = 0;

    virtual int stateOf(const Bytes &conditionValues) const = 0;
    virtual QString sentenceFor(int state) const = 0;
};

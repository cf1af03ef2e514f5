#pragma once

#include "shared/processors/Insteon.h"
#include "shared/processors/RuleHelpers.h"
#include "shared/processors/ValueProcessor.h"

/// What a frame gives that doesn't tell a sensor's state: news for the control, which keeps its picture.
struct UndecidedReading
{
    bool battery = true;

    bool operator==(const UndecidedReading &) const = default;
};

/// An Insteon contact sensor, and the base of the other battery sensors. They sleep and are never asked.
/// What they say unasked decodes to a `SensorReading`, and anything else to an `UndecidedReading`.
class InsOpenCloseSensorValueProcessor : public ValueProcessor
{
public:
    static constexpr int OPEN = 1;
    static constexpr int CLOSED = 0;

    using ValueProcessor::ValueProcessor;

    QVariant processClusterResponse(const ClusterObject &frame) override;
    bool carriesState(const ClusterObject &frame) const override;

    std::optional<Condition> updateCondition(const ControlValue &value, Condition condition) const override;
    RecordState getStateFromCondition(const Condition &condition) const override;
    StateEntries getConditionStates(const Condition &condition) const override;
    Summary getConditionSummary(const Condition &condition) const override;

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;
    std::optional<Command> changeCommand(const ControlValue &value) override;

    virtual std::optional<bool> isOpenIn(const insteon::Message &message) const;

    /// Their names are the conditions' sentences too.
    virtual QList<Choice> conditionChoices() const;

    /// None for a number that is no condition of the sensor.
    virtual std::optional<Bytes> conditionValues(int state) const;
    virtual bool asksForOpen(const Bytes &conditionValues) const;

private:
    std::optional<bool> isOpen(const ClusterObject &frame) const;
};

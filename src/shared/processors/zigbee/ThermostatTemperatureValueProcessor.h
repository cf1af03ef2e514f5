#pragma once

#include "shared/processors/zigbee/TemperatureValueProcessor.h"

/// The room temperature of a thermostat. Its row is always in Fahrenheit, like the set point beside it;
/// its conditions are in the user's unit.
class ThermostatTemperatureValueProcessor : public TemperatureValueProcessor
{
public:
    using TemperatureValueProcessor::TemperatureValueProcessor;

    QVariant processClusterResponse(const ClusterObject &frame) override;

    RecordState getStateFromCondition(const Condition &condition) const override;
    StateEntries getConditionStates(const Condition &condition) const override;
    Summary getConditionSummary(const Condition &condition) const override;

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;
    Bytes conditionHead() const override;

    /// Puts the temperature in the device's row and gives it as a text.
    QString showFahrenheit(double degrees);
};

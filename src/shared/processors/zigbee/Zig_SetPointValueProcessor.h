#pragma once

#include "shared/processors/ValueProcessor.h"

/// The set point that a thermostat is working to. It is all empty while the thermostat is off.
struct SetPoint
{
    QString type;             ///< "cooling" or "heating"; the `context` of a change.
    quint32 color = 0;        ///< RGB of the shown value.
    std::optional<int> value; ///< Whole degrees Fahrenheit.

    static SetPoint cooling(int degrees);
    static SetPoint heating(int degrees);

    bool operator==(const SetPoint &) const = default;
};

/// A thermostat's set point. Live, it is the one of the thermostat's mode, in Fahrenheit. In rules it is
/// the cooling one if the processor's name contains "Cooling", else the heating one, in the user's unit.
/// Setting it also puts the thermostat in the matching mode.
class Zig_SetPointValueProcessor : public ValueProcessor
{
public:
    static constexpr auto HEATING = "heating";
    static constexpr auto COOLING = "cooling";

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

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;
    std::optional<Command> changeCommand(const ControlValue &value) override;

private:
    QString side() const;
    QString sideFor(const ControlValue &value) const;

    /// The state of a rule that has the set point's record at `index` of `bytes`.
    RecordState stateAt(const Bytes &bytes, qsizetype index) const;

    StateEntries sideEntry(const QString &wording, const RecordState &state) const;
};

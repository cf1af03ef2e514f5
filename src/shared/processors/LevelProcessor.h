#pragma once

#include "shared/processors/ValueProcessor.h"

/// What dimmable lights of every protocol share: level conditions, the choices and sentences of rules,
/// and the glow in the device list. Values in and out are plain numbers.
class LevelProcessor : public ValueProcessor
{
public:
    using ValueProcessor::ValueProcessor;

    std::optional<Condition> updateCondition(const ControlValue &value, Condition condition) const override;
    RecordState getStateFromCondition(const Condition &condition) const override;
    StateEntries getConditionStates(const Condition &condition) const override;
    Summary getConditionSummary(const Condition &condition) const override;

    StateEntries getEffectStates(const Effect &effect) const override;
    Summary getEffectSummary(const Effect &effect) const override;

protected:
    /// The user's values are percents, not the device's levels.
    bool convert() const { return !HelperData().attribute("convert").isEmpty(); }

    /// Replies also show in the device's row.
    bool dimmer() const { return !HelperData().attribute("dimmer").isEmpty(); }

    quint8 levelOf(double value) const;

    /// The value that the editors show for a stored level.
    int storedValue(int level) const;

    /// A state with that value and the range's unit.
    RecordState levelState(bool active, int value) const;

    /// With `dimmer()`, brings a decoded value to the range's step and shows it in the device's row.
    int showLevel(int value);
};

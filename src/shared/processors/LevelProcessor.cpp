#include "shared/processors/LevelProcessor.h"

#include "shared/processors/Levels.h"
#include "shared/processors/RuleHelpers.h"
#include "shared/processors/Zcl.h"

namespace {

constexpr quint32 YELLOW = 0xFFFF00;

} // namespace

std::optional<Condition> LevelProcessor::updateCondition(const ControlValue &value, Condition condition) const
{
    const double wanted = value.number().value_or(0);
    const int level = keepIfUnchanged(
        PayloadReader(condition.attributesValue).byteAfter({zcl::UINT8}), wanted,
        [this](int stored) { return storedValue(stored); }, levelOf(wanted));

    bind(condition);
    setComparison(condition, value == ControlValue() ? STATE_LESS : value.comparison);
    condition.attributesValue = {zcl::UINT8, quint8(level)};
    return condition;
}

RecordState LevelProcessor::getStateFromCondition(const Condition &condition) const
{
    RecordState state = levelState(ValueProcessor::getStateFromCondition(condition).active,
                                   storedValue(condition.attributesValue.value(1)));
    state.comparison = comparisonOf(condition);
    return state;
}

StateEntries LevelProcessor::getConditionStates(const Condition &condition) const
{
    return {controlEntry("Value is", getStateFromCondition(condition))};
}

Summary LevelProcessor::getConditionSummary(const Condition &condition) const
{
    const RecordState state = getStateFromCondition(condition);
    return {Name() + (state.comparison == STATE_GREATER ? " is Greater than " : " is Less than ")
                + range().label(state.value.toInt()),
            state.active};
}

StateEntries LevelProcessor::getEffectStates(const Effect &effect) const
{
    return {controlEntry("Change", getStateFromEffect(effect))};
}

Summary LevelProcessor::getEffectSummary(const Effect &effect) const
{
    const RecordState state = getStateFromEffect(effect);
    return {"Change " + Name() + " to " + range().label(state.value.toInt()) + " on", state.active};
}

quint8 LevelProcessor::levelOf(double value) const
{
    return convert() ? percentToLevel(value) : toByte(value);
}

int LevelProcessor::storedValue(int level) const
{
    return convert() ? clampValue(levelToPercent(level), range().base_step) : level;
}

RecordState LevelProcessor::levelState(bool active, int value) const
{
    return {.active = active, .value = value, .format = range().format};
}

int LevelProcessor::showLevel(int value)
{
    if (!dimmer())
        return value;

    const int shown = clampValue(value, range().base_step);
    const double full = convert() ? 100 : double(std::max<qint64>(range().max, 1));
    setAdditionalData({.glow_color = YELLOW, .glow_strength = shown / full});
    setDescription2(QString::number(shown) + range().format);
    return shown;
}

#include "shared/processors/insteon/InsteonLevelProcessor.h"

#include "shared/processors/Insteon.h"
#include "shared/processors/Levels.h"
#include "shared/processors/RuleHelpers.h"

namespace {

quint8 levelFor(double percent, const Bytes &stored, int (*toPercent)(int))
{
    const auto storedLevel = PayloadReader(stored).byteAfter({insteon::TURN_ON});
    return quint8(keepIfUnchanged(storedLevel, percent, toPercent, percentToLevel(percent)));
}

} // namespace

std::optional<Condition> InsteonLevelProcessor::updateCondition(const ControlValue &value,
                                                                Condition condition) const
{
    bind(condition);
    setComparison(condition, value.comparison);
    condition.attributesValue = {
        insteon::TURN_ON,
        levelFor(value.number().value_or(0), condition.attributesValue, levelToPercentRoundedUp)};
    return condition;
}

RecordState InsteonLevelProcessor::getStateFromCondition(const Condition &condition) const
{
    RecordState state = percentState(levelToPercentRoundedUp(condition.attributesValue.value(1)));
    state.comparison = comparisonOf(condition);
    return state;
}

std::optional<Effect> InsteonLevelProcessor::updateEffect(const ControlValue &value, Effect effect) const
{
    const double percent = value.number().value_or(0);
    const quint8 level = levelFor(percent, effect.methodArgs, levelToPercent);
    bind(effect,
         percent > 0 ? insteon::standard(insteon::TURN_ON, level) : insteon::standard(insteon::TURN_OFF, 0));
    return effect;
}

RecordState InsteonLevelProcessor::getStateFromEffect(const Effect &effect) const
{
    return percentState(levelToPercent(effect.methodArgs.value(1)));
}

RecordState InsteonLevelProcessor::percentState(int percent) const
{
    return levelState(percent > 0 && percent < 100, percent);
}

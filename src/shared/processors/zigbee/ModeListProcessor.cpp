/*
 * Handles a setting whose modes are numbers listed with their names in the range, with `m_setting`
 * supplying the attribute, the noun and the wording. Changes and effects share writeMode(), and
 * conditions store the same mode byte behind a fixed head. For display, names pass through
 * cleanDisplay(), both in the choices and in the state of a condition.
 */
#include "shared/processors/zigbee/ModeListProcessor.h"

#include "shared/processors/zigbee/Thermostat.h"

namespace {

quint8 modeOf(const ControlValue &value)
{
    // No number counts as mode 0.
    return toByte(value.number().value_or(0));
}

Command writeMode(quint16 attributeId, const ControlValue &value)
{
    return zcl::write({{{attributeId, zcl::ENUM8}, modeOf(value)}});
}

void replaceFirst(QString &text, const QString &before, const QString &after)
{
    // An index of 0 is a match too; only a negative one means that the text is absent.
    if (const qsizetype index = text.indexOf(before); index >= 0)
        text.replace(index, before.size(), after);
}

Summary modeSummary(const QString &prefix, const RecordState &state)
{
    // A mode without a name gives an empty text rather than a prefix with nothing after it.
    return {state.display.isEmpty() ? QString() : prefix + state.display, state.active};
}

} // namespace

ModeListProcessor::ModeListProcessor(ProcessorModel model, ProcessorHost &component, Setting setting)
    : ValueProcessor(std::move(model), component)
    , m_setting(std::move(setting))
{}

std::optional<Command> ModeListProcessor::changeCommand(const ControlValue &value)
{
    // A change without a number is dropped, whereas a condition or an effect falls back to mode 0.
    if (!value.number())
        return std::nullopt;
    return writeMode(m_setting.attributeId, value);
}

std::optional<Condition> ModeListProcessor::updateCondition(const ControlValue &value,
                                                            Condition condition) const
{
    bind(condition);
    condition.operator_ = Condition::EQUAL;
    // The order is head, type, mode. getStateFromCondition() finds the mode by it: with a head of
    // 2 bytes the type is at index 2 and the mode at 3.
    condition.attributesValue =
        m_setting.conditionHead + Bytes{thermostat::MODE_CONDITION_TYPE, modeOf(value)};
    return condition;
}

RecordState ModeListProcessor::getStateFromCondition(const Condition &condition) const
{
    const PayloadReader values(condition.attributesValue);
    const auto mode = values.byte(m_setting.conditionHead.size() + 1);
    // Bytes too short to hold a mode read as an inactive "off".
    if (!mode)
        return {.value = 0, .display = "off"};
    // The head must match as well, or a condition on something else could show as active.
    return modeState(ValueProcessor::getStateFromCondition(condition).active
                         && values.startsWith(m_setting.conditionHead),
                     *mode);
}

StateEntries ModeListProcessor::getConditionStates(const Condition &condition) const
{
    return modeEntries(m_setting.noun + " mode is ", getStateFromCondition(condition));
}

Summary ModeListProcessor::getConditionSummary(const Condition &condition) const
{
    return modeSummary(m_setting.noun + " mode is: ", getStateFromCondition(condition));
}

std::optional<Effect> ModeListProcessor::updateEffect(const ControlValue &value, Effect effect) const
{
    // Effects ask effectAttributeId() for their attribute, while a direct change uses the one in
    // `m_setting`.
    bind(effect, writeMode(effectAttributeId(), value));
    return effect;
}

StateEntries ModeListProcessor::getEffectStates(const Effect &effect) const
{
    return modeEntries(m_setting.effectChoice, getStateFromEffect(effect));
}

Summary ModeListProcessor::getEffectSummary(const Effect &effect) const
{
    return modeSummary("Set " + m_setting.noun + " mode to ", getStateFromEffect(effect));
}

RecordState ModeListProcessor::modeState(bool active, int mode) const
{
    // A mode that the range does not list keeps its number but has no name, so its summary is
    // empty.
    const auto index = range().indexOf(mode);
    return {.active = active,
            .value = mode,
            .display = index ? cleanDisplay(range().array[*index].display) : QString()};
}

QString ModeListProcessor::cleanDisplay(QString display) const
{
    // The underscore goes first, so that a noun with a space in it can match. Only the first one
    // is replaced: "a_b_c" becomes "a b_c".
    replaceFirst(display, "_", " ");
    replaceFirst(display, m_setting.noun.toLower(), "");
    return display;
}

StateEntries ModeListProcessor::modeEntries(const QString &prefix, const RecordState &state) const
{
    QList<Choice> choices;
    bool hasOff = false;
    for (const auto &[key, display] : range().array) {
        const QString name = cleanDisplay(display);
        // std::exchange returns the old flag, so the first "off" is kept and later ones are
        // skipped. The flag is touched only for an "off" when `listsOffOnce` is set.
        if (name == "off" && m_setting.listsOffOnce && std::exchange(hasOff, true))
            continue;
        // The key takes the same conversion as a stored mode, so that a choice's value can equal
        // the state's.
        choices.append({prefix + name, int(modeOf({key}))});
    }
    return withoutOwnerNames(choiceEntries(state, choices));
}

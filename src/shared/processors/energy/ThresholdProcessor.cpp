#include "shared/processors/energy/ThresholdProcessor.h"

#include "shared/processors/RuleHelpers.h"
#include "shared/processors/Zcl.h"

#include <QLocale>

#include <algorithm>

ThresholdProcessor::ThresholdProcessor(ProcessorModel model, ProcessorHost &component, Threshold threshold)
    : ValueProcessor(std::move(model), component)
    , m_threshold(threshold)
{}

std::optional<Condition> ThresholdProcessor::updateCondition(const ControlValue &value,
                                                             Condition condition) const
{
    const std::optional<double> entered = value.number();
    bind(condition, m_threshold.attribute_id);
    setComparison(condition, value.comparison.value_or(entered ? STATE_LESS : STATE_GREATER));

    const qint64 capacity = m_threshold.type == zcl::INT24 ? 0x7FFFFF : 0xFFFFFFFF;
    const qint64 highest = getHelperData() ? std::clamp<qint64>(range().max, 0, capacity) : capacity;
    const double count = std::clamp<double>(countOf(entered.value_or(range().min)), 0, double(highest));
    condition.attributesValue = zcl::Attribute{.type = m_threshold.type}.typed(qint64(count));
    return condition;
}

RecordState ThresholdProcessor::getStateFromCondition(const Condition &condition) const
{
    const PayloadReader stored(condition.attributesValue);
    const auto count = m_threshold.type == zcl::INT24 ? stored.signedAt(1, 3) : stored.unsignedAt(3, 4);
    return {.active = ValueProcessor::getStateFromCondition(condition).active
                      && condition.attributeID == m_threshold.attribute_id,
            .value = valueOf(count.value_or(0)),
            .comparison = comparisonOf(condition),
            .format = unitOf(condition)};
}

Summary ThresholdProcessor::getConditionSummary(const Condition &condition) const
{
    if (!getHelperData())
        return ValueProcessor::getConditionSummary(condition);

    const RecordState state = getStateFromCondition(condition);
    const QString number = QString::number(state.value.toDouble(), 'f', QLocale::FloatingPointShortest);
    return {QString(m_threshold.subject) + " is " + comparisonWords(state.comparison) + number + u' '
                + range().format,
            state.active};
}

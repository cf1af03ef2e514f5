/*
 * Converts humidity between hundredths of a percent, as the sensor and the conditions hold it, and
 * percent, as it is shown. A decoded frame also sets the description. Conditions go through
 * storedHundredths() both when they are updated and when they are read back, so the two must agree
 * on the byte layout.
 */
#include "shared/processors/zigbee/HumidityValueProcessor.h"

#include "shared/processors/RuleHelpers.h"
#include "shared/processors/Zcl.h"

#include <cmath>

namespace {

constexpr zcl::Attribute MEASURED_VALUE{0x0000, zcl::UINT16};

double percentOf(qint64 hundredths)
{
    return double(hundredths) / 100;
}

/// Rounded, as 2.3 × 100 falls just short of 230.
quint16 hundredthsOf(double percent)
{
    return toUInt16(std::round(percent * 100));
}

std::optional<qint64> storedHundredths(const Condition &condition)
{
    // Index 0 holds the type byte; the two bytes after it are the value.
    return PayloadReader(condition.attributesValue).unsignedAt(1, 2);
}

} // namespace

std::optional<Command> HumidityValueProcessor::readCommand(const ReadRequest &)
{
    return zcl::read({MEASURED_VALUE.id}, FrameMode::GENERAL);
}

QVariant HumidityValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    const PayloadReader payload(frame.payload);
    std::optional<qint64> hundredths;
    // A match too close to the end has no two bytes to read and is skipped; of the others the last
    // one wins.
    for (const qsizetype index : payload.indexesAfter({MEASURED_VALUE.type})) {
        if (const auto value = payload.unsignedAt(index, 2))
            hundredths = value;
    }

    // A report of another type still has its value in the same place.
    if (!hundredths && frame.cmdID == zcl::REPORT)
        hundredths = payload.unsignedAt(3, 2);
    if (!hundredths)
        return {};

    // 4550 becomes the text "45.5".
    const QString percent = QString::number(percentOf(*hundredths));
    setDescription("Hum: " + percent + '%');
    return percent;
}

std::optional<Condition> HumidityValueProcessor::updateCondition(const ControlValue &value,
                                                                 Condition condition) const
{
    // Without a number the condition starts at the lowest value of the range.
    const double percent = value.number().value_or(range().min);
    bind(condition);
    setComparison(condition, value.comparison.value_or(STATE_LESS));
    // The old value is read after bind(), so this relies on bind() leaving the value bytes alone.
    // It is passed along with the new one so that an unchanged percentage can keep its stored
    // hundredths.
    condition.attributesValue = MEASURED_VALUE.typed(
        keepIfUnchanged(storedHundredths(condition), percent, percentOf, hundredthsOf(percent)));
    return condition;
}

RecordState HumidityValueProcessor::getStateFromCondition(const Condition &condition) const
{
    const auto hundredths = storedHundredths(condition);
    return {.active = ValueProcessor::getStateFromCondition(condition).active,
            .value = hundredths ? percentOf(*hundredths) : double(range().min),
            .comparison = comparisonOf(condition),
            .format = range().format};
}

Summary HumidityValueProcessor::getConditionSummary(const Condition &condition) const
{
    const RecordState state = getStateFromCondition(condition);
    return {conditionComponentName(" of ") + " Humidity is " + comparisonWords(state.comparison)
                + state.value.toString() + '%',
            state.active};
}

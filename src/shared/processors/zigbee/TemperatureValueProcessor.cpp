#include "shared/processors/zigbee/TemperatureValueProcessor.h"

#include "shared/processors/RuleHelpers.h"
#include "shared/processors/TemperatureCodec.h"
#include "shared/processors/Zcl.h"

namespace {

constexpr zcl::Attribute MEASURED_VALUE{0x0000, zcl::INT16};

} // namespace

std::optional<Command> TemperatureValueProcessor::readCommand(const ReadRequest &)
{
    return zcl::read({MEASURED_VALUE.id});
}

QVariant TemperatureValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    // The id is all zeros, like the status, so a read reply's record ends in the form of a report's.
    const auto hundredths = zcl::findReported(PayloadReader(frame.payload), MEASURED_VALUE);
    if (!hundredths)
        return {};

    const TemperatureCodec codec(range());
    const QString degrees = QString::number(codec.getTempValue(qint16(*hundredths)));
    setDescription("Temp: " + degrees + codec.unit());
    return degrees;
}

std::optional<Condition> TemperatureValueProcessor::updateCondition(const ControlValue &value,
                                                                    Condition condition) const
{
    const ControlValue chosen = value == ControlValue() ? ControlValue{range().min, STATE_GREATER} : value;
    const Bytes head = conditionHead();
    const qint16 stored = TemperatureCodec::storedAt(condition.attributesValue, head.size());

    bind(condition);
    setComparison(condition, chosen.comparison.value_or(STATE_LESS));
    condition.attributesValue = head + bigEndian(TemperatureCodec(range()).toStore(chosen, stored), 2);
    return condition;
}

RecordState TemperatureValueProcessor::getStateFromCondition(const Condition &condition) const
{
    RecordState state = TemperatureCodec(range()).stateOf(
        ValueProcessor::getStateFromCondition(condition).active,
        TemperatureCodec::storedAt(condition.attributesValue, conditionHead().size()));
    state.comparison = comparisonOf(condition);
    return state;
}

Summary TemperatureValueProcessor::getConditionSummary(const Condition &condition) const
{
    const RecordState state = getStateFromCondition(condition);
    return {conditionComponentName(" of ", " ") + sentenceFor(state), state.active};
}

Bytes TemperatureValueProcessor::conditionHead() const
{
    return {MEASURED_VALUE.type};
}

QString TemperatureValueProcessor::sentenceFor(const RecordState &state)
{
    return "Temperature is " + comparisonWords(state.comparison) + state.value.toString() + state.format;
}

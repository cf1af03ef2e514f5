#include "shared/processors/zigbee/Zig_SetPointValueProcessor.h"

#include "shared/processors/RuleHelpers.h"
#include "shared/processors/TemperatureCodec.h"
#include "shared/processors/zigbee/Thermostat.h"

using namespace thermostat;

namespace {

constexpr quint32 BLUE = 0x1C49FF;
constexpr quint32 RED = 0xFD4239;

/// An effect writes two records, the mode and then the set point.
constexpr quint8 EFFECT_RECORD_COUNT = 2;
constexpr qsizetype EFFECT_RECORD_INDEX = 5;

/// From the start of a record to its value.
constexpr qsizetype VALUE_OFFSET = 3;

bool isCooling(const QString &side)
{
    return side == Zig_SetPointValueProcessor::COOLING;
}

zcl::Attribute attributeOf(const QString &side)
{
    return isCooling(side) ? COOLING_SET_POINT : HEATING_SET_POINT;
}

Command writeSetPoint(const QString &side, qint16 hundredths)
{
    return zcl::write(
        {{SYSTEM_MODE, isCooling(side) ? MODE_COOL : MODE_HEAT}, {attributeOf(side), hundredths}});
}

/// The set point whose record starts at `index`. A read reply has both, and `mode` picks the one in use.
std::optional<SetPoint> setPointAt(const PayloadReader &payload, qsizetype index, bool isReport,
                                   std::optional<int> mode)
{
    for (const bool cooling : {true, false}) {
        if (!isReport && mode == (cooling ? MODE_HEAT : MODE_COOL))
            continue;
        const zcl::Attribute attribute = cooling ? COOLING_SET_POINT : HEATING_SET_POINT;
        const Bytes head = isReport ? attribute.reportHead() : attribute.replyHead();
        const auto hundredths = payload.signedAt(index + head.size(), 2);
        if (hundredths && payload.matches(index, head)) {
            const int degrees = TemperatureCodec::fahrenheitOf(qint16(*hundredths));
            return cooling ? SetPoint::cooling(degrees) : SetPoint::heating(degrees);
        }
    }
    return std::nullopt;
}

} // namespace

SetPoint SetPoint::cooling(int degrees)
{
    return {Zig_SetPointValueProcessor::COOLING, BLUE, degrees};
}

SetPoint SetPoint::heating(int degrees)
{
    return {Zig_SetPointValueProcessor::HEATING, RED, degrees};
}

std::optional<Command> Zig_SetPointValueProcessor::readCommand(const ReadRequest &request)
{
    // Otherwise the temperature's component sends this very read.
    return request.requested_from_update ? std::optional(readAll()) : std::nullopt;
}

std::optional<Command> Zig_SetPointValueProcessor::changeCommand(const ControlValue &value)
{
    const auto fahrenheit = value.number();
    if (!fahrenheit)
        return std::nullopt;
    return writeSetPoint(value.context, toInt16((*fahrenheit - 32) / 1.8 * 100));
}

QVariant Zig_SetPointValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    const PayloadReader payload(frame.payload);
    const bool hasRecords = frame.cmdID == zcl::READ_REPLY || frame.cmdID == zcl::REPORT;
    const Bytes switchedOff = SYSTEM_MODE.replyHead().mid(1) + Bytes{MODE_OFF};
    const auto mode = ParentComponent().sharedData().active_state;

    for (qsizetype index = 0; index < payload.size(); ++index) {
        if (hasRecords) {
            if (const auto setPoint = setPointAt(payload, index, frame.cmdID == zcl::REPORT, mode))
                return QVariant::fromValue(*setPoint);
        }
        if (payload.matches(index, switchedOff))
            return QVariant::fromValue(SetPoint());
    }
    return {};
}

std::optional<Condition> Zig_SetPointValueProcessor::updateCondition(const ControlValue &value,
                                                                     Condition condition) const
{
    const qint16 stored = TemperatureCodec::storedAt(condition.attributesValue, VALUE_OFFSET);
    bind(condition);
    setComparison(condition, value.comparison);
    condition.attributesValue =
        attributeOf(sideFor(value)).record(TemperatureCodec(range()).toStore(value, stored));
    return condition;
}

RecordState Zig_SetPointValueProcessor::getStateFromCondition(const Condition &condition) const
{
    RecordState state = stateAt(condition.attributesValue, 0);
    state.comparison = comparisonOf(condition);
    return state;
}

StateEntries Zig_SetPointValueProcessor::getConditionStates(const Condition &condition) const
{
    return sideEntry("%1 set point is", getStateFromCondition(condition));
}

Summary Zig_SetPointValueProcessor::getConditionSummary(const Condition &condition) const
{
    const RecordState state = getStateFromCondition(condition);
    return {state.context + " set point is " + comparisonWords(state.comparison) + state.value.toString()
                + state.format,
            state.active};
}

std::optional<Effect> Zig_SetPointValueProcessor::updateEffect(const ControlValue &value, Effect effect) const
{
    const qint16 stored = TemperatureCodec::storedAt(effect.methodArgs, EFFECT_RECORD_INDEX + VALUE_OFFSET);
    bind(effect, writeSetPoint(sideFor(value), TemperatureCodec(range()).toStore(value, stored)));
    return effect;
}

RecordState Zig_SetPointValueProcessor::getStateFromEffect(const Effect &effect) const
{
    RecordState state = stateAt(effect.methodArgs, EFFECT_RECORD_INDEX);
    if (state.active && effect.methodArgs.first() != EFFECT_RECORD_COUNT) {
        state.active = false;
        state.context.clear();
    }
    if (!state.active)
        state.value.clear();
    return state;
}

StateEntries Zig_SetPointValueProcessor::getEffectStates(const Effect &effect) const
{
    return sideEntry("Change %1 set point to", getStateFromEffect(effect));
}

Summary Zig_SetPointValueProcessor::getEffectSummary(const Effect &effect) const
{
    const RecordState state = getStateFromEffect(effect);
    if (!state.active)
        return {};
    return {"Change " + state.context + " set point to " + state.value.toString() + state.format, true};
}

QString Zig_SetPointValueProcessor::side() const
{
    return Name().contains("Cooling") ? COOLING : HEATING;
}

QString Zig_SetPointValueProcessor::sideFor(const ControlValue &value) const
{
    return value.context.isEmpty() ? side() : value.context;
}

RecordState Zig_SetPointValueProcessor::stateAt(const Bytes &bytes, qsizetype index) const
{
    RecordState state =
        TemperatureCodec(range()).stateOf(false, TemperatureCodec::storedAt(bytes, index + VALUE_OFFSET));

    const auto attributeId = PayloadReader(bytes).unsignedAt(index, 2);
    if (Name().contains("Cooling") && attributeId == COOLING_SET_POINT.id)
        state.context = COOLING;
    else if (Name().contains("Heating") && attributeId == HEATING_SET_POINT.id)
        state.context = HEATING;
    state.active = !state.context.isEmpty();

    if (bytes.isEmpty())
        state.context = side();
    return state;
}

StateEntries Zig_SetPointValueProcessor::sideEntry(const QString &wording, const RecordState &state) const
{
    return withoutOwnerNames({{.name = wording.arg(isCooling(side()) ? "Cooling" : "Heating"),
                               .data = {.comparison = state.comparison, .context = side()},
                               .component = true,
                               .active = state.context == side()}});
}

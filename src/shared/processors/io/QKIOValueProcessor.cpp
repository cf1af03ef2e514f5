#include "shared/processors/io/QKIOValueProcessor.h"

#include "shared/processors/Insteon.h"

using enum ChannelState;

namespace {

// A condition holds the first six bytes of a status report, then a mask for each.
constexpr qsizetype KIND_INDEX = 2;
constexpr qsizetype PATTERN_INDEX = 5;
constexpr qsizetype SELECTION_INDEX = 11;

QString clause(const QStringList &numbers, const char *state)
{
    return numbers.join(u',') + (numbers.size() > 1 ? " are " : " is ") + state;
}

} // namespace

int QKIOValueProcessor::getDigitalInputsCount() const
{
    return countIn(ParentComponent().deviceFacts().CustomData, "digital_inputs");
}

int QKIOValueProcessor::getAnalogInputsCount() const
{
    return countIn(ParentComponent().deviceFacts().CustomData, "analog_inputs");
}

int QKIOValueProcessor::getOutputsCount() const
{
    return countIn(ParentComponent().deviceFacts().CustomData, "outputs");
}

int QKIOValueProcessor::channelCount(Kind kind) const
{
    return kind == Kind::Inputs ? getDigitalInputsCount() + getAnalogInputsCount() : getOutputsCount();
}

QVariant QKIOValueProcessor::processClusterResponse(const ClusterObject &)
{
    return {};
}

QVariant QKIOValueProcessor::IOStatusRsp(quint8 pattern)
{
    const ChannelStates states = channels::statesOf(pattern, channelCount(kind()));
    const QString numbers = pattern == 0 ? "None" : channels::numbersOf(states, On).join(u',');
    const QString heading = kind() == Kind::Inputs ? "Inputs ON: " : "Outputs ON: ";
    setDescription(states.isEmpty() ? QString() : (heading + numbers).trimmed());

    QList<bool> flags;
    for (const ChannelState state : states)
        flags.append(state == On);
    return QVariant::fromValue(flags);
}

QVariant QKIOValueProcessor::decodeReport(const ClusterObject &frame)
{
    const auto message = insteon::Message::of(frame);
    if (!message || !message->reportedStatus() || Kind(message->cmd2 != 0) != kind())
        return {};
    return IOStatusRsp(*message->reportedStatus());
}

std::optional<Command> QKIOValueProcessor::peek(quint8 address) const
{
    return ModuleMemory::of(ParentComponent()).read({&ParentComponent(), ClusterID()}, address);
}

std::optional<Command> QKIOValueProcessor::poke(ModuleMemory::Cell cell, quint8 mask) const
{
    return ModuleMemory::of(ParentComponent()).write({&ParentComponent(), ClusterID()}, cell, mask);
}

std::optional<ModuleMemory::Cell> QKIOValueProcessor::peeked(const ClusterObject &frame) const
{
    ModuleMemory::of(ParentComponent()).hear(frame);
    return ModuleMemory::cellOf(frame);
}

std::optional<Condition> QKIOValueProcessor::updateCondition(const ControlValue &value,
                                                             Condition condition) const
{
    const auto ids = held<ChannelStates>(value.value).value_or(ChannelStates());
    const quint8 on = channels::patternOf(ids, On);
    const quint8 selection = on | channels::patternOf(ids, Off);

    bind(condition);
    condition.operator_ = STATE_BITMASK;
    condition.attributesValue =
        Bytes{0, 0, quint8(kind()), 0, insteon::STATUS_REPORT, on} + Bytes{0, 0, 1, 0, 0xFF, selection};
    return condition;
}

RecordState QKIOValueProcessor::getStateFromCondition(const Condition &condition) const
{
    const Bytes &bytes = condition.attributesValue;
    if (bytes.size() <= SELECTION_INDEX)
        return {};

    const auto watched = Kind(bytes[KIND_INDEX] != 0);
    const quint8 selection = bytes[SELECTION_INDEX];
    const auto ids = channels::statesOf(bytes[PATTERN_INDEX], channelCount(watched), selection, selection);
    return {.active = watched == kind(),
            .value = QVariant::fromValue(ids),
            .context = watched == Kind::Inputs ? INPUT_CONTEXT : OUTPUT_CONTEXT};
}

StateEntries QKIOValueProcessor::getConditionStates(const Condition &condition) const
{
    // What a condition says of the other kind's channels means nothing for these.
    const RecordState state = getStateFromCondition(condition);
    return {{.name = "s on QKIO:",
             .data = state.active ? state.asValue() : ControlValue(),
             .component = true,
             .active = state.active,
             .exclude_comp_name = true}};
}

Summary QKIOValueProcessor::getConditionSummary(const Condition &condition) const
{
    const RecordState state = getStateFromCondition(condition);
    const auto ids = state.value.value<ChannelStates>();
    if (ids.isEmpty())
        return {.active = state.active};

    const QStringList on = channels::numbersOf(ids, On);
    const QStringList off = channels::numbersOf(ids, Off);
    QStringList clauses;
    if (!on.isEmpty())
        clauses << clause(on, "ON");
    if (!off.isEmpty())
        clauses << clause(off, "OFF");

    const QString noun = state.context == OUTPUT_CONTEXT ? "Output" : "Input";
    const bool plural = (on.isEmpty() ? off : on).size() > 1;
    return {noun + (plural ? "s " : " ") + clauses.join(" and "), state.active};
}

#include "shared/processors/io/QKIO_OutputValueProcessor.h"

#include "shared/processors/Insteon.h"
#include "shared/processors/RuleHelpers.h"

#include <bit>

using enum ChannelState;

namespace {

constexpr quint8 RELAY_PATTERN = 0x43;
constexpr quint8 RELAY_ON = 0x45;
constexpr quint8 RELAY_OFF = 0x46;
constexpr quint8 SET_RELAYS = 0x48;

constexpr quint8 PATTERN_ADDRESS = 0x4A;

const Bytes ONE_OUTPUT_HEAD{0, 0, 0x00};
const Bytes ALL_OUTPUTS_HEAD{0, 0, 0x80};

Command switchCommand(RelaySwitch relay)
{
    return insteon::standard(relay.enable ? RELAY_ON : RELAY_OFF, toByte(relay.id));
}

Command effectCommand(const QVariant &value)
{
    if (!value.isValid())
        return switchCommand({1, true});
    if (const auto relay = held<RelaySwitch>(value))
        return switchCommand(*relay);

    const auto states = held<ChannelStates>(value).value_or(ChannelStates());
    const quint8 on = channels::patternOf(states, On);
    const quint8 named = on | channels::patternOf(states, Off);
    if (std::popcount(named) > 1)
        return insteon::standard(SET_RELAYS, on);
    return switchCommand({named ? std::countr_zero(named) : 0, on != 0});
}

std::optional<RelaySwitch> singleRelayOf(const Effect &effect)
{
    const Bytes &arguments = effect.methodArgs;
    if (arguments.size() < 2 || (arguments[0] != RELAY_ON && arguments[0] != RELAY_OFF))
        return std::nullopt;
    return RelaySwitch{arguments[1], arguments[0] == RELAY_ON};
}

QString actionOn(const QString &action, const QStringList &numbers)
{
    return numbers.isEmpty() ? QString() : action + numbers.join(u',');
}

} // namespace

std::optional<Command> QKIO_OutputValueProcessor::readCommand(const ReadRequest &)
{
    return peek(PATTERN_ADDRESS);
}

std::optional<Command> QKIO_OutputValueProcessor::changeCommand(const ControlValue &value)
{
    const auto relay = held<RelaySwitch>(value.value);
    if (!relay)
        return std::nullopt;
    return switchCommand(*relay);
}

QVariant QKIO_OutputValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    if (const auto cell = peeked(frame); cell && cell->address == PATTERN_ADDRESS)
        return IOStatusRsp(cell->value);
    if (const auto pattern = insteon::answerTo({RELAY_PATTERN, RELAY_ON, RELAY_OFF}, frame))
        return IOStatusRsp(*pattern);
    return decodeReport(frame);
}

std::optional<Effect> QKIO_OutputValueProcessor::updateEffect(const ControlValue &value, Effect effect) const
{
    Command command = effectCommand(value.value);
    command.cluster = 0;
    bind(effect, command);
    return effect;
}

RecordState QKIO_OutputValueProcessor::getStateFromEffect(const Effect &effect) const
{
    ChannelStates states(getOutputsCount(), NoAction);
    if (const auto pattern = PayloadReader(effect.methodArgs).byteAfter({SET_RELAYS}))
        states = channels::statesOf(*pattern, getOutputsCount());
    else if (const auto relay = singleRelayOf(effect); relay && relay->id < states.size())
        states[relay->id] = relay->enable ? On : Off;
    return {.active = ValueProcessor::getStateFromEffect(effect).active,
            .value = QVariant::fromValue(states)};
}

StateEntries QKIO_OutputValueProcessor::getEffectStates(const Effect &effect) const
{
    StateEntry entry = controlEntry("Control Outputs", getStateFromEffect(effect));
    entry.active = true;
    if (const auto relay = singleRelayOf(effect))
        entry.data.value = QVariant::fromValue(*relay);
    return withoutOwnerNames({entry});
}

Summary QKIO_OutputValueProcessor::getEffectSummary(const Effect &effect) const
{
    if (const auto relay = singleRelayOf(effect))
        return {QString("Turn %1 Output %2").arg(relay->enable ? "ON" : "OFF").arg(relay->id + 1), true};
    if (effect.methodArgs.value(0) != SET_RELAYS)
        return {.active = true};

    const auto states = getStateFromEffect(effect).value.value<ChannelStates>();
    return {"Set: Relays ON:" + channels::numbersOf(states, On, "R").join(", ")
                + " Relays OFF:" + channels::numbersOf(states, Off, "R").join(", "),
            true};
}

std::optional<scnResponder> QKIO_OutputValueProcessor::updateSceneResponder(const ControlValue &value,
                                                                            scnResponder responder) const
{
    const auto states = held<ChannelStates>(value.value).value_or(ChannelStates());
    responder.ResponderExtField = ALL_OUTPUTS_HEAD + Bytes{channels::patternOf(states, On)};
    return responder;
}

RecordState QKIO_OutputValueProcessor::getStateFromSceneResponder(const scnResponder &responder) const
{
    const bool here = ValueProcessor::getStateFromSceneResponder(responder).active;
    const PayloadReader stored(responder.ResponderExtField);
    if (const auto output = stored.byteAfter(ONE_OUTPUT_HEAD))
        return {.active = here, .value = *output};

    const auto pattern = stored.byteAfter(ALL_OUTPUTS_HEAD);
    const quint8 on = pattern.value_or(0);
    return {.active = here && pattern,
            .value = QVariant::fromValue(channels::statesOf(on, getOutputsCount(), 0xFF, on))};
}

StateEntries QKIO_OutputValueProcessor::getSceneResponderStates(const scnResponder &responder) const
{
    QList<Choice> choices;
    for (int output = 0; output < getOutputsCount(); ++output)
        choices.append(
            {QString("Output %1 On").arg(output + 1), output, ONE_OUTPUT_HEAD + Bytes{quint8(output)}});

    const RecordState state = getStateFromSceneResponder(responder);
    StateEntry multiple = controlEntry("Multiple Outputs", state);
    multiple.scene = sceneTarget(ALL_OUTPUTS_HEAD + Bytes{0x01});
    return withoutOwnerNames(responderEntries(state, sceneTarget(), choices) << multiple);
}

Summary QKIO_OutputValueProcessor::getSceneResponderSummary(const scnResponder &responder) const
{
    const RecordState state = getStateFromSceneResponder(responder);
    if (const auto output = held<int>(state.value))
        return {QString("Turn On Output %1").arg(*output + 1), state.active};

    const auto states = state.value.value<ChannelStates>();
    return {"Outputs: " + actionOn("Turn On ", channels::numbersOf(states, On)) + u' '
                + actionOn("Turn Off ", channels::numbersOf(states, Off)),
            state.active};
}

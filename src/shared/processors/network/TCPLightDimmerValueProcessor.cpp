#include "shared/processors/network/TCPLightDimmerValueProcessor.h"

#include "shared/processors/Zcl.h"

namespace {

constexpr quint8 GET_STATE = 0;
constexpr quint8 SET_LEVEL = 1;

constexpr qsizetype POWER_INDEX = 2;
constexpr qsizetype LEVEL_INDEX = 3;
constexpr quint8 UNREACHABLE = 0xFF;

} // namespace

std::optional<Command> TCPLightDimmerValueProcessor::readCommand(const ReadRequest &)
{
    return Command{FrameMode::PLAIN, GET_STATE};
}

std::optional<Command> TCPLightDimmerValueProcessor::changeCommand(const ControlValue &value)
{
    return Command{FrameMode::PLAIN, SET_LEVEL, {toByte(value.number().value_or(0))}};
}

QVariant TCPLightDimmerValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    const PayloadReader state(frame.payload);
    const auto level = state.byte(LEVEL_INDEX);
    if (!level || (frame.cmdID != GET_STATE && frame.cmdID != zcl::REPORT))
        return {};

    const int shown = showLevel(*level);
    if (dimmer() && state.byte(POWER_INDEX) == UNREACHABLE)
        setDescription2("X");
    return shown;
}

std::optional<Effect> TCPLightDimmerValueProcessor::updateEffect(const ControlValue &value,
                                                                 Effect effect) const
{
    const quint8 level = toByte(value.number().value_or(0));
    bind(effect, {FrameMode::DIRECT, quint8(effect.commandID), {level, 0xFF, 0xFF}});
    return effect;
}

RecordState TCPLightDimmerValueProcessor::getStateFromEffect(const Effect &effect) const
{
    return levelState(LevelProcessor::getStateFromEffect(effect).active, int(effect.methodArgs.value(0)));
}

#include "shared/processors/network/HueDimmerValueProcessor.h"

#include "shared/processors/Levels.h"

namespace {

constexpr quint8 GET_STATE = 0;
constexpr quint8 SET_STATE = 1;

} // namespace

std::optional<Command> HueDimmerValueProcessor::readCommand(const ReadRequest &)
{
    return Command{FrameMode::PLAIN, GET_STATE};
}

std::optional<Command> HueDimmerValueProcessor::changeCommand(const ControlValue &value)
{
    ParentComponent().takeTurn();
    const double percent = value.number().value_or(0);
    return Command{FrameMode::PLAIN, SET_STATE, {quint8(percent > 0), percentToLevel(percent)}};
}

QVariant HueDimmerValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    if (frame.cmdID != GET_STATE)
        return {};

    const PayloadReader state(frame.payload);
    if (state.byte(0) == 0)
        return 0;
    const auto level = state.byte(1);
    return level ? levelToPercentRoundedUp(*level) : QVariant();
}

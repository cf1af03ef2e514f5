#include "shared/processors/insteon/Ins_DimmerValueProcessor.h"

#include "shared/processors/Insteon.h"
#include "shared/processors/Levels.h"
#include "shared/processors/RuleHelpers.h"
#include "shared/processors/insteon/RampRates.h"

using namespace insteon;

namespace {

constexpr qsizetype LEVEL_INDEX = 1;
constexpr qsizetype RAMP_INDEX = 2;

Bytes sceneBytes(quint8 level, int rampPosition)
{
    return {0, level, ramp::byteOf(rampPosition), 0};
}

/// None unless the responder holds an Insteon state.
std::optional<int> sceneLevel(const scnResponder &responder)
{
    const PayloadReader field(responder.ResponderExtField);
    return field.byte(0) == 0 && field.byte(3) == 0 ? field.byte(LEVEL_INDEX) : std::nullopt;
}

} // namespace

std::optional<Command> Ins_DimmerValueProcessor::readCommand(const ReadRequest &)
{
    return standard(STATUS_REQUEST, 0);
}

std::optional<Command> Ins_DimmerValueProcessor::changeCommand(const ControlValue &value)
{
    ParentComponent().takeTurn();
    const auto percent = value.number();
    return percent == 0.0 ? standard(TURN_OFF, 0) : standard(TURN_ON, percentToLevel(percent.value_or(0)));
}

QVariant Ins_DimmerValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    const auto message = Message::of(frame);
    if (!message || message->isRefusal())
        return {};

    const bool isAnswer = frame.cmdID <= 1 || frame.cmdID == quint32(ParentComponent().EndPoint());
    if (isAnswer && !message->isBroadcast())
        return message->cmd1 == TURN_OFF ? 0 : levelToPercentRoundedUp(message->cmd2);
    if (const auto on = message->commandedState())
        return *on ? 100 : 0;
    return {};
}

std::optional<scnResponder> Ins_DimmerValueProcessor::updateSceneResponder(const ControlValue &value,
                                                                           scnResponder responder) const
{
    const double percent = value.number().value_or(0);
    const int level =
        keepIfUnchanged(sceneLevel(responder), percent, levelToPercentRoundedUp, percentToLevel(percent));
    responder.ResponderExtField = sceneBytes(quint8(level), value.ramp.value_or(0));
    return responder;
}

RecordState Ins_DimmerValueProcessor::getStateFromSceneResponder(const scnResponder &responder) const
{
    const auto level = sceneLevel(responder);
    if (!level)
        return {.value = 0, .ramp = 0};
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the parent would read the field in ZigBee's layout.
    return {.active = ValueProcessor::getStateFromSceneResponder(responder).active,
            .value = levelToPercentRoundedUp(*level),
            .ramp = ramp::positionOf(responder.ResponderExtField[RAMP_INDEX])};
}

StateEntries Ins_DimmerValueProcessor::getSceneResponderStates(const scnResponder &responder) const
{
    StateEntries entries = InsteonLevelProcessor::getSceneResponderStates(responder);
    if (!sceneLevel(responder))
        entries.first().scene.array = sceneBytes(0, 0);
    return entries;
}

Summary Ins_DimmerValueProcessor::getSceneResponderSummary(const scnResponder &responder) const
{
    Summary summary = InsteonLevelProcessor::getSceneResponderSummary(responder);
    summary.text += " Ramp rate: " + ramp::clampToTableDesc(*getStateFromSceneResponder(responder).ramp);
    return summary;
}

/*
 * Moves a light to a level, decodes the level it reports, and keeps levels in effects and scene
 * responders. A direct change converts its value straight to a level, whereas effects and scenes
 * go through levelToStore(), which also sees the byte stored before. Reading a rule back uses
 * storedValue() in both cases.
 */
#include "shared/processors/zigbee/DimmerValueProcessor.h"

#include "shared/processors/Levels.h"
#include "shared/processors/RuleHelpers.h"
#include "shared/processors/Zcl.h"

namespace {

constexpr zcl::Attribute CURRENT_LEVEL{0x0000, zcl::UINT8};
// This variant of Move to Level also drives the On/Off state, so it works on a light that is off.
constexpr quint8 MOVE_TO_LEVEL_WITH_ON_OFF = 0x04;

/// The cluster and the length of its state.
const Bytes SCENE_HEAD{0x00, 0x08, 1};

Command moveTo(quint8 level)
{
    // A transition time of 0xFFFF leaves the pace to the light.
    return zcl::command(MOVE_TO_LEVEL_WITH_ON_OFF, {level, 0xFF, 0xFF});
}

std::optional<int> sceneLevel(const scnResponder &responder)
{
    // The level is the byte that follows the head; a field without the head has none.
    return PayloadReader(responder.ResponderExtField).byteAfter(SCENE_HEAD);
}

} // namespace

std::optional<Command> DimmerValueProcessor::readCommand(const ReadRequest &)
{
    return zcl::read({CURRENT_LEVEL.id});
}

std::optional<Command> DimmerValueProcessor::changeCommand(const ControlValue &value)
{
    // A value that is no integer counts as 0.
    return moveTo(levelOf(value.integer().value_or(0)));
}

QVariant DimmerValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    const auto level = zcl::find(frame, CURRENT_LEVEL);
    if (!level)
        return {};
    // The level is shown as a percentage or as it is, depending on convert().
    return showLevel(convert() ? levelToPercent(int(*level)) : int(*level));
}

std::optional<Effect> DimmerValueProcessor::updateEffect(const ControlValue &value, Effect effect) const
{
    // The first argument of another command is not a level, so it must not be taken for the stored
    // one. It has to be read before bind() puts in the new command.
    const bool holdsLevel = effect.commandID == MOVE_TO_LEVEL_WITH_ON_OFF;
    const auto stored = holdsLevel ? PayloadReader(effect.methodArgs).byte(0) : std::nullopt;
    bind(effect, moveTo(levelToStore(value, stored)));
    return effect;
}

RecordState DimmerValueProcessor::getStateFromEffect(const Effect &effect) const
{
    return levelState(LevelProcessor::getStateFromEffect(effect).active,
                      storedValue(effect.methodArgs.value(0)));
}

std::optional<scnResponder> DimmerValueProcessor::updateSceneResponder(const ControlValue &value,
                                                                       scnResponder responder) const
{
    // The old level is read before the field is overwritten. Level 254 gives 00 08 01 FE.
    responder.ResponderExtField = SCENE_HEAD + Bytes{levelToStore(value, sceneLevel(responder))};
    return responder;
}

RecordState DimmerValueProcessor::getStateFromSceneResponder(const scnResponder &responder) const
{
    // A responder without a level is inactive whatever the base class says, and its value is that
    // of level 0.
    const auto level = sceneLevel(responder);
    return {.active = level && LevelProcessor::getStateFromSceneResponder(responder).active,
            .value = storedValue(level.value_or(0))};
}

StateEntries DimmerValueProcessor::getSceneResponderStates(const scnResponder &responder) const
{
    StateEntries entries = LevelProcessor::getSceneResponderStates(responder);
    // The base class's list must not be empty here.
    entries.first().name = "Level";
    return entries;
}

Summary DimmerValueProcessor::getSceneResponderSummary(const scnResponder &responder) const
{
    const RecordState state = getStateFromSceneResponder(responder);
    return {"Set Dimmer to " + range().label(state.value.toInt()), state.active};
}

quint8 DimmerValueProcessor::levelToStore(const ControlValue &value, std::optional<int> stored) const
{
    const double wanted = value.number().value_or(0);
    // Effects and scenes apply the step of the percents to the level.
    const quint8 level = convert() ? toByte(clampValue(levelOf(wanted), range().base_step)) : levelOf(wanted);
    // The stored byte goes along with the function that shows it, so that it can be compared with
    // the wanted value before the new level replaces it.
    return quint8(keepIfUnchanged(
        stored, wanted, [this](int kept) { return storedValue(kept); }, level));
}

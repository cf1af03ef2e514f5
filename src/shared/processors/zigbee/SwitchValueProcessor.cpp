#include "shared/processors/zigbee/SwitchValueProcessor.h"

#include "shared/processors/Zcl.h"

namespace {

constexpr zcl::Attribute ON_OFF{0x0000, zcl::BOOLEAN};

/// The cluster and the length of its state.
const Bytes SCENE_HEAD{0x00, 0x06, 1};

QString actionWords(const QVariant &token)
{
    if (token == SwitchValueProcessor::TOGGLE)
        return "Toggle";
    return token == SwitchValueProcessor::OFF ? "Turn Off" : "Turn On";
}

} // namespace

std::optional<Command> SwitchValueProcessor::readCommand(const ReadRequest &)
{
    return zcl::read({ON_OFF.id});
}

std::optional<Command> SwitchValueProcessor::changeCommand(const ControlValue &value)
{
    return zcl::command(value.is(ON) ? ON_COMMAND : OFF_COMMAND);
}

QVariant SwitchValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    const auto state = zcl::firstValueByte(frame);
    if (!state || *state > 1)
        return {};
    return *state == 1;
}

std::optional<Condition> SwitchValueProcessor::updateCondition(const ControlValue &value,
                                                               Condition condition) const
{
    bind(condition);
    if (value.is(ON) || value.is(OFF) || !value.value.isValid())
        condition.attributesValue = ON_OFF.typed(value.is(ON));
    return condition;
}

RecordState SwitchValueProcessor::getStateFromCondition(const Condition &condition) const
{
    RecordState state = ValueProcessor::getStateFromCondition(condition);
    if (const auto stored = PayloadReader(condition.attributesValue).byte(1))
        state.value = *stored <= 1 ? QVariant(tokenOf(*stored)) : *stored;
    return state;
}

StateEntries SwitchValueProcessor::getConditionStates(const Condition &condition) const
{
    return choiceEntries(getStateFromCondition(condition), {{"Is On", ON}, {"Is Off", OFF}});
}

Summary SwitchValueProcessor::getConditionSummary(const Condition &condition) const
{
    const RecordState state = getStateFromCondition(condition);
    return {conditionComponentName(" ") + (state.value == OFF ? " is Off" : " is On"), state.active};
}

std::optional<Effect> SwitchValueProcessor::updateEffect(const ControlValue &value, Effect effect) const
{
    bind(effect, zcl::command(effectCommand(value)));
    return effect;
}

RecordState SwitchValueProcessor::getStateFromEffect(const Effect &effect) const
{
    RecordState state = ValueProcessor::getStateFromEffect(effect);
    if (effect.effectMode == FrameMode::CLUSTER_COMMAND)
        state.value = tokenOf(effect.commandID);
    return state;
}

StateEntries SwitchValueProcessor::getEffectStates(const Effect &effect) const
{
    return choiceEntries(getStateFromEffect(effect), effectChoices());
}

Summary SwitchValueProcessor::getEffectSummary(const Effect &effect) const
{
    const RecordState state = getStateFromEffect(effect);
    if (!state.value.isValid())
        return {.active = state.active};
    return {actionWords(state.value) + effectComponentName(" "), state.active};
}

StateEntries SwitchValueProcessor::getSceneControllerStates(const scnController &controller) const
{
    return {{.name = "Switch",
             .scene = sceneTarget(),
             .active = getStateFromSceneController(controller).active,
             .exclude_comp_name = true}};
}

Summary SwitchValueProcessor::getSceneControllerSummary(const scnController &controller) const
{
    return {"Switch", getStateFromSceneController(controller).active};
}

RecordState SwitchValueProcessor::getStateFromSceneResponder(const scnResponder &responder) const
{
    const auto stored = sceneState(responder);
    return {.active = stored && ValueProcessor::getStateFromSceneResponder(responder).active,
            .value = stored == ON_COMMAND ? ON : OFF};
}

StateEntries SwitchValueProcessor::getSceneResponderStates(const scnResponder &responder) const
{
    return responderEntries(getStateFromSceneResponder(responder), sceneTarget(), responderChoices());
}

Summary SwitchValueProcessor::getSceneResponderSummary(const scnResponder &responder) const
{
    const RecordState state = getStateFromSceneResponder(responder);
    return {actionWords(state.value) + conditionComponentName(" "), state.active};
}

QList<Choice> SwitchValueProcessor::effectChoices() const
{
    return {{"Turn On", ON}, {"Turn Off", OFF}, {"Toggle", TOGGLE}};
}

QList<Choice> SwitchValueProcessor::responderChoices() const
{
    return {{"Turn On", ON, sceneBytes(ON_COMMAND)}, {"Turn Off", OFF, sceneBytes(OFF_COMMAND)}};
}

SwitchValueProcessor::OnOffCommand SwitchValueProcessor::effectCommand(const ControlValue &value)
{
    if (value.is(ON) || !value.value.isValid())
        return ON_COMMAND;
    return value.is(OFF) ? OFF_COMMAND : TOGGLE_COMMAND;
}

const char *SwitchValueProcessor::tokenOf(quint32 command)
{
    if (command == OFF_COMMAND)
        return OFF;
    return command == ON_COMMAND ? ON : TOGGLE;
}

Bytes SwitchValueProcessor::sceneBytes(OnOffCommand state)
{
    return SCENE_HEAD + Bytes{state};
}

std::optional<int> SwitchValueProcessor::sceneState(const scnResponder &responder)
{
    return PayloadReader(responder.ResponderExtField).byteAfter(SCENE_HEAD);
}

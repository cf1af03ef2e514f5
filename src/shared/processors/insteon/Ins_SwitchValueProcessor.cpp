#include "shared/processors/insteon/Ins_SwitchValueProcessor.h"

#include "shared/processors/Insteon.h"

using namespace insteon;

std::optional<Command> Ins_SwitchValueProcessor::readCommand(const ReadRequest &)
{
    return standard(STATUS_REQUEST, 0, FrameMode::DIRECT);
}

std::optional<Command> Ins_SwitchValueProcessor::changeCommand(const ControlValue &value)
{
    ParentComponent().takeTurn();
    return switchCommand(value.is(ON), FrameMode::DIRECT);
}

QVariant Ins_SwitchValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    const auto message = Message::of(frame);
    if (!message || message->isRefusal())
        return {};
    // An acknowledgement echoes its command; a status reply has the level.
    const auto commanded = message->commandedState();
    return variantOf(commanded || message->isBroadcast() ? commanded : message->reportedState());
}

std::optional<Condition> Ins_SwitchValueProcessor::updateCondition(const ControlValue &value,
                                                                   Condition condition) const
{
    bind(condition);
    if (value.is(ON) || value.is(OFF) || !value.value.isValid())
        condition.attributesValue = switchCommand(value.is(ON)).payload;
    return condition;
}

RecordState Ins_SwitchValueProcessor::getStateFromCondition(const Condition &condition) const
{
    return withSwitchValue(SwitchValueProcessor::getStateFromCondition(condition), condition.attributesValue);
}

std::optional<Effect> Ins_SwitchValueProcessor::updateEffect(const ControlValue &value, Effect effect) const
{
    bind(effect, switchCommand(effectCommand(value) == ON_COMMAND));
    return effect;
}

RecordState Ins_SwitchValueProcessor::getStateFromEffect(const Effect &effect) const
{
    return withSwitchValue(SwitchValueProcessor::getStateFromEffect(effect), effect.methodArgs);
}

RecordState Ins_SwitchValueProcessor::getStateFromSceneResponder(const scnResponder &responder) const
{
    const PayloadReader field(responder.ResponderExtField);
    if (!field.startsWith({0}) || !field.matches(2, {0, 0}))
        return {.value = OFF};
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the parent would read the field in ZigBee's layout.
    return {.active = ValueProcessor::getStateFromSceneResponder(responder).active,
            .value = field.byte(1) == 0 ? OFF : ON};
}

QList<Choice> Ins_SwitchValueProcessor::effectChoices() const
{
    return {{"Turn On", ON}, {"Turn Off", OFF}};
}

QList<Choice> Ins_SwitchValueProcessor::responderChoices() const
{
    return {{"Turn On", ON, {0, FULL_LEVEL, 0, 0}}, {"Turn Off", OFF, {0, 0, 0, 0}}};
}

Command Ins_SwitchValueProcessor::switchCommand(bool on, quint8 mode)
{
    return on ? standard(TURN_ON, FULL_LEVEL, mode) : standard(TURN_OFF, 0, mode);
}

RecordState Ins_SwitchValueProcessor::withSwitchValue(RecordState state, const Bytes &command)
{
    const PayloadReader bytes(command);
    if (bytes.startsWith(switchCommand(true).payload))
        state.value = ON;
    else if (bytes.startsWith(switchCommand(false).payload))
        state.value = OFF;
    else
        state.active = false;
    return state;
}

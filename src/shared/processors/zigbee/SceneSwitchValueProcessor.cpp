#include "shared/processors/zigbee/SceneSwitchValueProcessor.h"

std::optional<Effect> SceneSwitchValueProcessor::updateEffect(const ControlValue &value, Effect effect) const
{
    bind(effect, {FrameMode::DIRECT, effectCommand(value), effect.methodArgs});
    return effect;
}

RecordState SceneSwitchValueProcessor::getStateFromEffect(const Effect &effect) const
{
    RecordState state{.active = SwitchValueProcessor::getStateFromEffect(effect).active};
    if (effect.effectMode == FrameMode::DIRECT)
        state.value = effect.commandID == OFF_COMMAND ? OFF : ON;
    return state;
}

QList<Choice> SceneSwitchValueProcessor::effectChoices() const
{
    return {{"Turn On", ON}, {"Turn Off", OFF}};
}

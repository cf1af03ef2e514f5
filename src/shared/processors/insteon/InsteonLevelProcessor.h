#pragma once

#include "shared/processors/zigbee/DimmerValueProcessor.h"

/// A dimmer whose conditions and effects are Insteon "on at level" commands, with values in percent.
/// It claims only levels strictly between 0 and 100: the two ends belong to the light's switch.
class InsteonLevelProcessor : public DimmerValueProcessor
{
public:
    using DimmerValueProcessor::DimmerValueProcessor;

    std::optional<Condition> updateCondition(const ControlValue &value, Condition condition) const override;
    RecordState getStateFromCondition(const Condition &condition) const override;

    std::optional<Effect> updateEffect(const ControlValue &value, Effect effect) const override;
    RecordState getStateFromEffect(const Effect &effect) const override;

private:
    RecordState percentState(int percent) const;
};

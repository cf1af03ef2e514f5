#pragma once

#include "shared/processors/zigbee/SwitchValueProcessor.h"

/// A switch whose effects use the direct mode and can't toggle.
class SceneSwitchValueProcessor : public SwitchValueProcessor
{
public:
    using SwitchValueProcessor::SwitchValueProcessor;

    std::optional<Effect> updateEffect(const ControlValue &value, Effect effect) const override;
    RecordState getStateFromEffect(const Effect &effect) const override;

protected:
    QList<Choice> effectChoices() const override;
};

#pragma once

#include "shared/processors/insteon/InsOpenCloseSensorValueProcessor.h"

/// An Insteon leak sensor, which tells its state by the group that it broadcasts to. `OPEN` is wet.
class InsLeakSensorValueProcessor : public InsOpenCloseSensorValueProcessor
{
public:
    using InsOpenCloseSensorValueProcessor::InsOpenCloseSensorValueProcessor;

protected:
    std::optional<bool> isOpenIn(const insteon::Message &message) const override;
    QList<Choice> conditionChoices() const override;
    std::optional<Bytes> conditionValues(int state) const override;
    bool asksForOpen(const Bytes &conditionValues) const override;
};

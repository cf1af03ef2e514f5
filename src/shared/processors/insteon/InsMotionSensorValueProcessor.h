#pragma once

#include "shared/processors/insteon/InsOpenCloseSensorValueProcessor.h"

/// An Insteon motion sensor: `OPEN` is motion and `CLOSED` is none.
class InsMotionSensorValueProcessor : public InsOpenCloseSensorValueProcessor
{
public:
    using InsOpenCloseSensorValueProcessor::InsOpenCloseSensorValueProcessor;

protected:
    QList<Choice> conditionChoices() const override
    {
        return {{"Motion Detected", OPEN}, {"No Motion Detected", CLOSED}};
    }
};

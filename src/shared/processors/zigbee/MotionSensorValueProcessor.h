#pragma once

#include "shared/processors/zigbee/DoorWindowSensorValueProcessor.h"

/// A movement sensor: `OPEN` is movement and `CLOSED` is idle.
class MotionSensorValueProcessor : public DoorWindowSensorValueProcessor
{
public:
    using DoorWindowSensorValueProcessor::DoorWindowSensorValueProcessor;

protected:
    QList<Choice> conditionChoices() const override
    {
        return {{"Detects Movement", OPEN}, {"Is Idle", CLOSED}};
    }

    QString sentenceFor(int state) const override
    {
        return conditionComponentName(" ", " ") + (state == CLOSED ? "is Idle" : "detected Movement");
    }
};

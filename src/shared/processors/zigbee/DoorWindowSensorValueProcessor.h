/*
 * Tests a single alarm bit of the zone status, set for open and clear for closed, and leaves the
 * rest to the base class.
 */
#pragma once

#include "shared/processors/zigbee/IasZoneProcessor.h"

/// A contact sensor, or any other zone with one alarm: smoke, a panic button.
class DoorWindowSensorValueProcessor : public IasZoneProcessor
{
public:
    static constexpr int OPEN = 1;
    static constexpr int CLOSED = 0;

    using IasZoneProcessor::IasZoneProcessor;

protected:
    QList<Choice> conditionChoices() const override { return {{"Is Open", OPEN}, {"Is Closed", CLOSED}}; }

    std::optional<StatusTest> testFor(int state) const override
    {
        if (state != OPEN && state != CLOSED)
            return std::nullopt;
        // Both tests mask the same bit; closed expects it to be 0.
        return StatusTest{state == OPEN ? ALARM_1 : quint16(0), ALARM_1};
    }

    // Byte 1 is the low byte of the expected status, stored high byte first.
    int stateOf(const Bytes &values) const override { return values.value(1) == ALARM_1 ? OPEN : CLOSED; }

    QString sentenceFor(int state) const override
    {
        return conditionComponentName(" ") + (state == CLOSED ? " is Closed" : " is Open");
    }
};

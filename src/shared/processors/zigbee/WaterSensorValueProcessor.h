#pragma once

#include "shared/processors/zigbee/IasZoneProcessor.h"

/// A leak sensor with two probes. Either one makes it read as wet; a condition names one.
class WaterSensorValueProcessor : public IasZoneProcessor
{
public:
    static constexpr int OPEN1 = 1;
    static constexpr int OPEN2 = 2;
    static constexpr int CLOSED = 0; ///< No condition offers it.

    using IasZoneProcessor::IasZoneProcessor;

protected:
    quint16 alarmBits() const override { return ALARM_1 | ALARM_2; }

    QList<Choice> conditionChoices() const override
    {
        return {{leakWords(OPEN1), OPEN1}, {leakWords(OPEN2), OPEN2}};
    }

    std::optional<StatusTest> testFor(int state) const override
    {
        if (state != OPEN1 && state != OPEN2)
            return std::nullopt;
        const quint16 alarm = state == OPEN1 ? ALARM_1 : ALARM_2;
        return StatusTest{alarm, alarm};
    }

    int stateOf(const Bytes &values) const override { return values.value(1) == ALARM_1 ? OPEN1 : OPEN2; }

    QString sentenceFor(int state) const override
    {
        return conditionComponentName(" ") + ' ' + leakWords(state);
    }

private:
    static QString leakWords(int probe) { return "Detects Leak on sensor " + QString::number(probe); }
};

#include "shared/processors/insteon/InsLeakSensorValueProcessor.h"

#include "shared/processors/insteon/SensorCondition.h"

using namespace insteon;

namespace {

constexpr quint8 DRY_GROUP = 0x01;
constexpr quint8 WET_GROUP = 0x02;

/// Turned on while the sensor is dry, and off while it is wet.
constexpr quint8 HEARTBEAT_GROUP = 0x04;

} // namespace

std::optional<bool> InsLeakSensorValueProcessor::isOpenIn(const Message &message) const
{
    const auto on = message.commandedState();
    if (!message.isBroadcast() || !on)
        return std::nullopt;
    if (message.cmd2 == HEARTBEAT_GROUP)
        return !*on;
    if (*on && (message.cmd2 == DRY_GROUP || message.cmd2 == WET_GROUP))
        return message.cmd2 == WET_GROUP;
    return std::nullopt;
}

QList<Choice> InsLeakSensorValueProcessor::conditionChoices() const
{
    return {{"Leak Detected", OPEN}};
}

std::optional<Bytes> InsLeakSensorValueProcessor::conditionValues(int state) const
{
    if (state != OPEN)
        return std::nullopt;
    return sensorCondition(TURN_ON, WET_GROUP);
}

bool InsLeakSensorValueProcessor::asksForOpen(const Bytes &conditionValues) const
{
    return conditionValues.value(2) == WET_GROUP;
}

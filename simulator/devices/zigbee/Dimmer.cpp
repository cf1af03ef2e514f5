/*
 * Adds a level to the switch and keeps the two in step, whether the level comes from a command, a
 * scene or a direct call. Whatever isn't meant for the level falls back to the switch.
 */
#include "simulator/devices/zigbee/Dimmer.h"

namespace sim {
namespace {

constexpr quint8 MOVE_TO_LEVEL_WITH_ON_OFF = 0x04;

} // namespace

Dimmer::Dimmer()
{
    define(LEVEL, 0);
}

void Dimmer::setLevel(quint8 level)
{
    set(LEVEL, level);
    setOn(level > 0);
}

void Dimmer::recallScene(quint8 endpoint, const Bytes &state)
{
    // A state of {0, 8, 1, 128} sets level 128 and switches the light on.
    if (const std::optional<quint8> stored = sceneValue(LEVEL, endpoint, state))
        setLevel(*stored);
    else
        Switch::recallScene(endpoint, state);
}

bool Dimmer::obey(const Frame &frame)
{
    if (frame.endpoint != LEVEL.endpoint || frame.cluster != LEVEL.cluster)
        return Switch::obey(frame);
    // The level, then two bytes of transition time.
    if (frame.command != MOVE_TO_LEVEL_WITH_ON_OFF || frame.payload.size() != 3)
        return false;
    setLevel(frame.payload.first());
    return true;
}

} // namespace sim

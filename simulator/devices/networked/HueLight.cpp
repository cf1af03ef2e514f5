/*
 * Keeps a light's on state and its level apart, and reports both after each change or when an
 * empty `State` frame asks for them.
 */
#include "simulator/devices/networked/HueLight.h"

namespace sim {
namespace {

constexpr quint16 LEVEL_CLUSTER = 0x0008;

enum Command : quint8 { State, Change };

} // namespace

void HueLight::setLevel(quint8 level)
{
    change(level > 0, level);
}

void HueLight::recallScene(quint8, const Bytes &state)
{
    // The first two bytes name the cluster and the last is the level: [0, 8, 0, 128] sets 128.
    if (state.size() == 4 && fromBigEndian(state.first(2)) == LEVEL_CLUSTER)
        setLevel(state.last());
}

void HueLight::leaveScene(quint8)
{
    // The light goes off but keeps its level, unlike with `setLevel(0)`.
    change(false, m_level);
}

void HueLight::handle(const Frame &frame)
{
    if (frame.mode != 0 || frame.cluster != LEVEL_CLUSTER)
        return;
    if (frame.command == State && frame.payload.isEmpty())
        report();
    else if (frame.command == Change && frame.payload.size() == 2)
        change(frame.payload[0] != 0, frame.payload[1]);
}

void HueLight::change(bool on, quint8 level)
{
    m_on = on;
    m_level = level;
    report();
}

void HueLight::report()
{
    send({.cluster = LEVEL_CLUSTER, .command = State, .payload = {m_on, m_level}});
}

} // namespace sim

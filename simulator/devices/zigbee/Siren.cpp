/*
 * Turns warning commands into a zone alarm that ends by itself. `obey` starts the sound and the
 * timer, and the timer calls `sound` again with 0.
 */
#include "simulator/devices/zigbee/Siren.h"

namespace sim {
namespace {

constexpr quint16 WARNING_CLUSTER = 0x0502;
constexpr quint8 START_WARNING = 0x00;
constexpr std::chrono::seconds DEFAULT_DURATION{3};

} // namespace

// [kind, two bytes of seconds]; kind 0 stops, and the seconds may be left out.
bool Siren::obey(const Frame &frame)
{
    if (frame.endpoint != ZONE_STATUS.endpoint || frame.cluster != WARNING_CLUSTER
        || frame.command != START_WARNING || frame.payload.isEmpty())
        return false;

    sound(frame.payload.first());
    if (m_warning != 0) {
        const Bytes seconds = frame.payload.mid(1, 2);
        // {1, 0, 10} sounds for 10 seconds, {1} for the default.
        m_end.startOnce(seconds.size() == 2 ? std::chrono::seconds(fromBigEndian(seconds)) : DEFAULT_DURATION,
                        [this] { sound(0); });
    }
    return true;
}

void Siren::sound(quint8 warning)
{
    // Otherwise the timer of an earlier warning would cut off the new one.
    m_end.stop();
    m_warning = warning;
    // Only the battery bit outlives the change.
    setStatus((value(ZONE_STATUS) & LowBattery) | (warning != 0 ? Alarm1 : 0));
}

} // namespace sim

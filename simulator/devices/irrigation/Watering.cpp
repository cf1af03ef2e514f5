/*
 * Runs one zone at a time from a single timer. Each change of zone goes through `start`, which
 * calls `m_changed` last, when zone, program and end time agree.
 */
#include "simulator/devices/irrigation/Watering.h"

#include <utility>

namespace sim {

Watering::Watering(int zoneCount, Timer::Callback changed)
    : m_changed(std::move(changed))
{
    // Ten minutes by hand; each program waters the first four zones, and longer than the one before.
    runTimes[0].fill(10min, zoneCount);
    for (int program = 1; program <= PROGRAM_COUNT; ++program) {
        runTimes[program].fill(program * 5min, 4);
        runTimes[program].resize(zoneCount, 0ms);
    }
}

Milliseconds Watering::remaining() const
{
    return m_zone == 0 ? 0ms : m_end - Clock::elapsed();
}

void Watering::runZone(int zone)
{
    // Has to come before `runTime`, which reads the set of `m_program`. A zone without a time
    // stops whatever runs.
    m_program = 0;
    start(runTime(zone) > 0ms ? zone : 0);
}

void Watering::runProgram(int program)
{
    m_program = program;
    start(nextZone(0, 1));
}

void Watering::stop()
{
    start(0);
}

void Watering::skip(int direction)
{
    const int next = nextZone(m_zone, direction);
    // Going back from the first zone of a program starts that zone afresh, while going on from the
    // last one ends the program.
    if (m_program != 0)
        start(next == 0 && direction < 0 ? m_zone : next);
}

Milliseconds Watering::runTime(int zone) const
{
    // Ten minutes at a budget of 50 make five; a zone outside the list has no time.
    return runTimes.at(m_program).value(zone - 1, 0ms) * budget / 100;
}

int Watering::nextZone(int from, int direction) const
{
    for (int zone = from + direction; zone >= 1 && zone <= zoneCount(); zone += direction) {
        if (runTime(zone) > 0ms)
            return zone;
    }
    return 0;
}

void Watering::start(int zone)
{
    const int before = std::exchange(m_zone, zone);
    if (zone == 0) {
        m_program = 0;
        m_timer.stop();
    } else {
        m_end = Clock::elapsed() + runTime(zone);
        m_timer.startOnce(runTime(zone), [this] { start(m_program == 0 ? 0 : nextZone(m_zone, 1)); });
    }
    // Stopping when nothing runs calls nobody.
    if (zone != 0 || before != 0)
        m_changed();
}

} // namespace sim

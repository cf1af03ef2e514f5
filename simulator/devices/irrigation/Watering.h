#pragma once

#include "platform/Timer.h"

#include <QList>

#include <array>

namespace sim {

/// The valves of an irrigation controller. One zone runs at a time, for its time in the default set or,
/// as a step of a program, in that program's set. Zones and programs count from 1; 0 is none.
class Watering
{
public:
    static constexpr int PROGRAM_COUNT = 4;

    /// `changed` is called whenever a zone has started or the last one has ended.
    Watering(int zoneCount, Timer::Callback changed);

    int zoneCount() const { return int(runTimes[0].size()); }
    int zone() const { return m_zone; }
    int program() const { return m_program; }
    Milliseconds remaining() const;

    void runZone(int zone);
    void runProgram(int program);
    void stop();

    /// Moves a running program on (1) or back (-1) to the nearest zone that it waters.
    void skip(int direction);

    /// By set, the default one first, then by zone.
    std::array<QList<Milliseconds>, 1 + PROGRAM_COUNT> runTimes;
    int budget = 100; ///< The percentage of its time that a zone runs.

private:
    Milliseconds runTime(int zone) const;
    int nextZone(int from, int direction) const;
    void start(int zone);

    Timer::Callback m_changed;
    int m_zone = 0;
    int m_program = 0;
    Milliseconds m_end{};
    Timer m_timer;
};

} // namespace sim

#include "platform/SystemClock.h"

#include <algorithm>

namespace {
// QTimer counts in 32 bits; longer delays are waited out in stages.
constexpr Milliseconds LONGEST_WAIT = 24h;
} // namespace

SystemClock::SystemClock()
{
    m_sinceStart.start();
    m_wakeUp.setSingleShot(true);
    m_wakeUp.setTimerType(Qt::PreciseTimer);
    m_wakeUp.callOnTimeout([this] { fireDueTimers(); });
}

QDateTime SystemClock::wallTime() const
{
    return QDateTime::currentDateTime();
}

Milliseconds SystemClock::steadyTime() const
{
    return Milliseconds(m_sinceStart.elapsed());
}

void SystemClock::scheduleChanged()
{
    if (const auto deadline = nextDeadline())
        m_wakeUp.start(std::clamp(*deadline - steadyTime(), 0ms, LONGEST_WAIT));
    else
        m_wakeUp.stop();
}

void SystemClock::fireDueTimers()
{
    // Bounded, so that a timer that keeps restarting itself without delay can't starve input.
    qsizetype turns = activeTimerCount();
    while (turns > 0 && fireNext())
        --turns;
    scheduleChanged();
}

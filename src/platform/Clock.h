#pragma once

#include "platform/Singleton.h"

#include <QDateTime>

#include <chrono>
#include <map>
#include <optional>

using namespace std::chrono_literals;
using Milliseconds = std::chrono::milliseconds;

class Timer;

/// The source of "now" and the scheduler behind every `Timer`. The app runs on a `SystemClock`; tests
/// run on one that they advance by hand.
class Clock : public Singleton<Clock>
{
public:
    virtual ~Clock();

    /// The local date and time.
    static QDateTime now() { return Instance().wallTime(); }

    /// Time since the clock was made. It never jumps, so use it for ages and deadlines.
    static Milliseconds elapsed() { return Instance().steadyTime(); }

    qsizetype activeTimerCount() const { return qsizetype(m_schedule.size()); }

protected:
    virtual QDateTime wallTime() const = 0;
    virtual Milliseconds steadyTime() const = 0;
    virtual void scheduleChanged() {}

    std::optional<Milliseconds> nextDeadline() const;

    /// Fires the timer that has been due longest; false when none is due.
    bool fireNext();

private:
    friend class Timer;
    using Schedule = std::multimap<Milliseconds, Timer *>;

    Schedule m_schedule;
};

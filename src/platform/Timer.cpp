/*
 * Runs callbacks at deadlines kept in the clock's schedule. Starting a timer files it there; when
 * it is due, fire refiles a repeating timer or stops a one-shot, and then runs the callback.
 * m_entry holds a value just while the timer is in the schedule.
 */
#include "platform/Timer.h"

#include <QObject>

#include <algorithm>

namespace {

// Far enough never to come, near enough not to overflow a deadline.
constexpr Milliseconds LONGEST_DELAY = std::chrono::years(1000);

struct DelayedCall : QObject
{
    using QObject::QObject;
    Timer timer;
};

} // namespace

Timer::~Timer()
{
    stop();
}

void Timer::startOnce(Milliseconds delay, Callback callback)
{
    m_callback = std::move(callback);
    m_period.reset();
    schedule(Clock::elapsed() + std::clamp(delay, 0ms, LONGEST_DELAY));
}

void Timer::startRepeating(Milliseconds period, Callback callback)
{
    m_callback = std::move(callback);
    m_period = std::clamp(period, 1ms, LONGEST_DELAY);
    schedule(Clock::elapsed() + *m_period);
}

void Timer::stop()
{
    if (m_entry) {
        Clock &clock = Clock::Instance();
        clock.m_schedule.erase(*std::exchange(m_entry, std::nullopt));
        clock.scheduleChanged();
    }
    // What the callback holds may own this timer, so it goes last.
    const Callback released = std::exchange(m_callback, nullptr);
}

void Timer::schedule(Milliseconds deadline)
{
    Clock &clock = Clock::Instance();
    if (m_entry)
        clock.m_schedule.erase(*m_entry);
    m_entry = clock.m_schedule.emplace(deadline, this);
    clock.scheduleChanged();
}

void Timer::fire()
{
    // A copy, since stop clears m_callback and the callback may restart or destroy this timer
    // while it runs.
    const Callback callback = m_callback;
    if (m_period) {
        const Milliseconds due = (*m_entry)->first;
        // With due 100, period 50 and the time now 230, this gives 100 + (130 / 50 + 1) * 50 =
        // 250; the beats at 150 and 200 are skipped.
        schedule(due + ((Clock::elapsed() - due) / *m_period + 1) * *m_period);
    } else {
        stop();
    }
    callback();
}

void callLater(Milliseconds delay, QObject *owner, Timer::Callback callback)
{
    Q_ASSERT(owner);
    auto *call = new DelayedCall(owner);
    // The call goes before the callback runs: a callback that destroys the owner would otherwise
    // delete it too. The copy that fire holds keeps this lambda alive meanwhile.
    call->timer.startOnce(delay, [call, callback = std::move(callback)] {
        delete call;
        callback();
    });
}

#pragma once

#include "platform/Clock.h"

#include <functional>

class QObject;

/// A timer on the app's `Clock`. Keep it as a member: it stops when it is destroyed. Starting it
/// again replaces the pending call. The callback may stop, restart or destroy the timer.
class Timer
{
    Q_DISABLE_COPY_MOVE(Timer)

public:
    using Callback = std::function<void()>;

    Timer() = default;
    ~Timer();

    void startOnce(Milliseconds delay, Callback callback);

    /// The beat doesn't drift; beats that the event loop was too busy for are skipped.
    void startRepeating(Milliseconds period, Callback callback);

    void stop();
    bool isActive() const { return m_entry.has_value(); }

private:
    friend class Clock;

    void schedule(Milliseconds deadline);
    void fire();

    Callback m_callback;
    std::optional<Milliseconds> m_period;
    std::optional<Clock::Schedule::iterator> m_entry;
};

/// Calls `callback` once after `delay`, unless `owner` is destroyed first. For a call that may have to
/// be cancelled, use a `Timer`.
void callLater(Milliseconds delay, QObject *owner, Timer::Callback callback);

#pragma once

#include "platform/Http.h"
#include "platform/Timer.h"

/// The limit on a wait for a peer that has no time-out of its own, so that no spinner lasts for ever.
/// A view has one built in: see `View::beginWait`.
class BoundedWait
{
public:
    static constexpr Milliseconds LIMIT = 20s;
    /// For an HTTP request, which is to fail by itself first, after its limit on silence.
    static constexpr Milliseconds REQUEST_LIMIT = HttpRequest::SILENCE_LIMIT + 1s;
    static constexpr char NO_ANSWER[] = "No answer received, please try again.";

    /// Starting again restarts the time.
    void start(Timer::Callback onExpired, Milliseconds limit = LIMIT)
    {
        m_timer.startOnce(limit, std::move(onExpired));
    }
    void finish() { m_timer.stop(); }
    bool isActive() const { return m_timer.isActive(); }

private:
    Timer m_timer;
};

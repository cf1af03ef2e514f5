#pragma once

#include "platform/Timer.h"

/// The limit on a wait for a peer that has no time-out of its own, so that no spinner lasts for ever.
/// A view has one built in: see `View::beginWait`.
class BoundedWait
{
public:
    static constexpr Milliseconds LIMIT = 20s;
    static constexpr char NO_ANSWER[] = "No answer received, please try again.";

    /// Starting again restarts the time.
    void start(Timer::Callback onExpired) { m_timer.startOnce(LIMIT, std::move(onExpired)); }
    void finish() { m_timer.stop(); }
    bool isActive() const { return m_timer.isActive(); }

private:
    Timer m_timer;
};

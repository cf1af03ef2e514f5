#pragma once

#include "platform/Clock.h"

#include <QAnimationDriver>
#include <QTcpSocket>

#include <functional>
#include <memory>

/// A clock that stands still until a test moves it. Before time moves, everything that is under way
/// on real sockets comes to rest, so a time-out only ever fires on a peer that is really silent.
/// Peers must turn Nagle's algorithm off (`LowDelayOption`), or their bytes lag behind.
///
/// Qt's own animations, such as a list's flick, run on it too: each step of time is a frame for them.
class TestClock final : public Clock
{
public:
    TestClock();

    /// Handles socket traffic, posted events and due timers until nothing is left. No time passes.
    void settle();

    void advance(Milliseconds duration);

    /// Advances from timer to timer until `condition` holds; false if it doesn't within `limit`.
    [[nodiscard]] bool advanceUntil(const std::function<bool()> &condition, Milliseconds limit = 60s);

    void setWallTime(const QDateTime &now);

    /// HTTP runs on a thread of Qt's, so `settle` waits for every request's answer. `count` tells how
    /// many requests a server is leaving unanswered on purpose.
    void setUnansweredHttpRequests(std::function<qsizetype()> count) { m_unanswered = std::move(count); }

private:
    QDateTime wallTime() const override;
    Milliseconds steadyTime() const override { return m_elapsed; }

    class Animations final : public QAnimationDriver
    {
    public:
        explicit Animations(const TestClock &clock);
        ~Animations() override;
        qint64 elapsed() const override { return m_clock.m_elapsed.count(); }

    private:
        const TestClock &m_clock;
    };

    bool handlePendingEvents();
    void flushLoopback();
    bool isHttpBusy() const;
    void waitForHttp();

    Milliseconds m_elapsed{0};
    QDateTime m_start{QDate(2025, 3, 12), QTime(10, 30)};
    std::function<qsizetype()> m_unanswered;
    QTcpSocket m_markerSender;
    std::unique_ptr<QTcpSocket> m_markerReceiver;
    Animations m_animations{*this};
};

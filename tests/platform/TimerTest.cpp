/*
 * Tests timers on a simulated clock that is advanced by hand, then the real clock in an event
 * loop. Timers and callLater() are not handed a clock, so each test creates one first.
 */
#include "platform/Timer.h"

#include "platform/SystemClock.h"
#include "support/Printers.h"
#include "support/TestClock.h"

#include <QEventLoop>

#include <gmock/gmock.h>

namespace {

TEST(Timer, RepeatsOnItsBeatAndARestartReplacesThePendingCall)
{
    TestClock clock;
    QList<qint64> times;
    const auto note = [&] { times.append(Clock::elapsed().count()); };
    Timer beat, once;
    beat.startRepeating(100ms, note);
    once.startOnce(150ms, note);
    clock.advance(120ms);
    once.startOnce(150ms, note);
    clock.advance(200ms);
    // The restart at 120 ms moves the single call from 150 to 270 ms; the beat keeps to multiples
    // of 100.
    EXPECT_THAT(times, testing::ElementsAre(100, 200, 270, 300));
    EXPECT_FALSE(once.isActive());
}

TEST(Timer, EndsWithItsOwnerEvenFromItsOwnCallback)
{
    TestClock clock;
    int calls = 0;
    auto timer = std::make_unique<Timer>();
    auto owner = std::make_unique<QObject>();
    timer->startRepeating(10ms, [&] {
        // The callback still uses its captures after this, so it has to outlive the timer that
        // runs it.
        timer.reset();
        owner.reset();
        ++calls;
    });
    callLater(20ms, owner.get(), [&] { ++calls; });
    clock.advance(1s);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(clock.activeTimerCount(), 0);
}

TEST(SystemClock, FiresInOrderAndKeepsDelaysBeyond32Bits)
{
    SystemClock clock;
    QEventLoop loop;
    QString order;
    // Cut to 32 bits, this delay would be 0 and "x" would come first.
    callLater(Milliseconds(qint64(1) << 32), &loop, [&] { order += 'x'; });
    callLater(0ms, &loop, [&] { order += 'a'; });
    callLater(1ms, &loop, [&] {
        order += 'b';
        loop.quit();
    });
    loop.exec();
    EXPECT_EQ(order, "ab");
}

} // namespace

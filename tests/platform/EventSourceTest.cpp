/*
 * Checks in which order an event source calls its handlers, when a subscription ends, and what
 * handlers may do to the source while it is raising an event. The handlers leave their marks in
 * strings and counters, which are compared after the raises.
 */
#include "platform/EventSource.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

constexpr Event<int> LEVEL{"level"};

struct Listener : QObject
{
    void add(int level) { sum += level; }
    void count() { ++calls; }
    int sum = 0;
    int calls = 0;
};

TEST(EventSource, CallsByPriorityThenInOrderOfSubscription)
{
    EventSource source;
    QObject owner;
    QString order;
    source.subscribe(LEVEL, &owner, [&] { order += 'a'; });
    source.subscribe(LEVEL, &owner, [&] { order += 'b'; }, {.priority = -10});
    source.subscribe(LEVEL, &owner, [&] { order += 'c'; }, {.priority = 10, .once = true});
    source.subscribe(LEVEL, &owner, [&] { order += 'd'; });
    source.raise(LEVEL, 1);
    source.raise(LEVEL, 1);
    // The first raise gives "cadb": priority 10, then the two without a priority in the order they
    // came, then -10. The second gives "adb", as `c` was subscribed for one call only.
    EXPECT_EQ(order, "cadbadb");
}

TEST(EventSource, AHandlerIsHeardOnceAndEndsAloneOrWithItsOwner)
{
    EventSource source;
    auto listener = std::make_unique<Listener>();
    source.subscribe(LEVEL, listener.get(), &Listener::add);
    source.subscribe(LEVEL, listener.get(), &Listener::add);
    source.subscribe(LEVEL, listener.get(), &Listener::count);
    source.raise(LEVEL, 5);
    source.unsubscribe(LEVEL, listener.get(), &Listener::add);
    source.raise(LEVEL, 5);
    // The sum is 5 rather than 10 because subscribing `add` twice counts once, and it misses the
    // second raise. `count` hears both.
    EXPECT_EQ(listener->sum, 5);
    EXPECT_EQ(listener->calls, 2);

    listener.reset();
    EXPECT_FALSE(source.hasSubscribers(LEVEL));
}

TEST(EventSource, HandlersMayChangeTheSubscriptionsAndDestroyTheSource)
{
    auto source = std::make_unique<EventSource>();
    QObject owner;
    Listener removed, added, last;
    source->subscribe(LEVEL, &owner, [&](int level) {
        // The second raise ends here, before any other handler runs, so `last` stays at the one
        // call from the first.
        if (level == 2)
            return source.reset();
        source->unsubscribeAll(&removed);
        source->subscribe(LEVEL, &added, &Listener::count);
    });
    source->subscribe(LEVEL, &removed, &Listener::count);
    source->subscribe(LEVEL, &last, &Listener::count);

    source->raise(LEVEL, 1);
    source->raise(LEVEL, 2);
    EXPECT_EQ(removed.calls, 0);
    // A handler added during a raise isn't called in that same raise.
    EXPECT_EQ(added.calls, 0);
    EXPECT_EQ(last.calls, 1);
}

} // namespace

/*
 * Checks when cached entries go stale and what clearing them leaves, on a test clock that moves
 * only when told.
 */
#include "shared/controllers/CacheManager.h"

#include "support/Printers.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

TEST(CacheManager, AnEntryGoesStaleAfterItsLifetimeButKeepsItsValue)
{
    TestClock clock;
    CacheManager cache;
    EXPECT_TRUE(cache.oldObject("areas"));

    cache.saveObject(QStringList{"Hall"}, "areas", 480s);
    // An age equal to the lifetime is still fresh; one millisecond more is stale. A lifetime given
    // by the caller replaces the saved one.
    clock.advance(480s);
    EXPECT_FALSE(cache.oldObject("areas"));
    EXPECT_TRUE(cache.oldObject("areas", 479s));

    clock.advance(1ms);
    EXPECT_TRUE(cache.oldObject("areas"));
    EXPECT_EQ(cache.retriveObject<QStringList>("areas"), QStringList{"Hall"});
    // Asking for the wrong type gives nothing, not a converted value.
    EXPECT_EQ(cache.retriveObject<QString>("areas"), std::nullopt);
}

TEST(CacheManager, AClearedEntryIsEmptyAndStaleForAnyLifetime)
{
    TestClock clock;
    CacheManager cache;
    cache.saveObject(QVariant(1), "one");
    cache.saveObject(2, "two");

    cache.clearCache("one");
    // Clearing an unknown name must not create an entry.
    cache.clearCache("never");
    EXPECT_TRUE(cache.oldObject("one", 24h));
    EXPECT_FALSE(cache.retriveObject("one").isValid());
    EXPECT_FALSE(cache.load("never"));
    EXPECT_EQ(cache.retriveObject("two"), 2);

    cache.clearAll();
    EXPECT_FALSE(cache.load("two"));
}

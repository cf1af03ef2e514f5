/*
 * Puts cookies into the jar as header text and checks which of them a given address gets back and
 * when they expire. The test clock replaces real waiting, and expired counts the jar's expiry
 * events.
 */
#include "utils/CookieManager.h"

#include "support/EventLog.h"
#include "support/Printers.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

namespace {

class Cookies : public testing::Test
{
protected:
    TestClock clock;
    CookieManager jar;
    EventLog<void> expired{jar, CookieManager::EXPIRED};
};

TEST_F(Cookies, GoWholeToTheirOwnHostOnly)
{
    jar.parseCookie(
        "sid=YQ==; Path=/; HttpOnly; DOMAIN=my-cloud.test; expires=Wed, 12 Mar 2025 10:00:00 GMT; b=2");
    // The attributes are left out in any letter case, while b=2 after them is kept. The value
    // keeps its own equals signs.
    EXPECT_EQ(jar.getCookies("https://my-cloud.test:8443/user"), "sid=YQ== ; b=2 ;");
    // Longer and shorter host names that share a beginning, and another scheme, get nothing.
    for (const char *other : {"https://my-cloud.test-evil.test/", "http://my/", "ftp://my-cloud.test/", ""})
        EXPECT_EQ(jar.getCookies(other), "") << other;

    // Without a domain this cookie goes to no address, and it also displaces the one before.
    jar.parseCookie("sid=nowhere");
    EXPECT_EQ(jar.getCookies("https://my-cloud.test/"), "");
    EXPECT_EQ(jar.getCookies(""), "");
}

TEST_F(Cookies, OnlyTheCookieInTheJarExpires)
{
    jar.parseCookie("sid=old; domain=h; max-age=10");
    jar.parseCookie("sid=new; domain=h; Max-Age=3000000");
    // The old cookie's 10 seconds are long over, but it was replaced. In milliseconds the new age
    // is 3,000,000,000, more than a 32-bit signed integer holds.
    clock.advance(2'999'999s);
    EXPECT_EQ(jar.getCookies("http://h/"), "sid=new ;");
    EXPECT_TRUE(expired.isEmpty());
    clock.advance(1s);
    EXPECT_EQ(jar.getCookies("http://h/"), "");
    EXPECT_EQ(expired.count(), 1);

    jar.parseCookie("sid=gone; domain=h; max-age=10");
    jar.deleteCookies();
    clock.advance(1min);
    // A deleted cookie does not report its expiry afterwards.
    EXPECT_EQ(expired.count(), 1);
}

TEST_F(Cookies, LastWithoutAUsableMaxAge)
{
    // Missing, unreadable, zero, negative and huge ages all leave the cookie without an expiry.
    for (const char *age : {"", "max-age=soon", "max-age=0", "max-age=-5", "max-age=9223372036854775807"}) {
        jar.parseCookie(QString("sid=1; domain=h; ") + age);
        clock.advance(std::chrono::days(400));
        EXPECT_EQ(jar.getCookies("http://h/"), "sid=1 ;") << age;
    }
    EXPECT_TRUE(expired.isEmpty());
}

} // namespace

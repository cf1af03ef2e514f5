#include "journeys/harness/Journey.h"
#include "simulator/SampleHome.h"
#include "ui/views/HomeView.h"

using namespace testing;

namespace {

constexpr auto NOT_CONNECTED = "Your areas appear here once a gateway is connected.";
constexpr auto READING = "Reading the areas from the gateway...";

/// A gateway that answers everything, the login too, only after a while, as over a poor phone link.
class SlowStartJourney : public Journey
{
public:
    static constexpr Milliseconds SLOW_REPLY = 3s;

    SlowStartJourney()
    {
        sim::installSampleHome(gateway);
        gateway.settings.pinDigest = sha1Text(sim::SAMPLE_PIN);
        gateway.settings.recoveryMail = sim::SAMPLE_RECOVERY_MAIL.toString();
    }

    /// The same gateway over both of the connection's routes.
    void addBothRoutes()
    {
        Connection connection = gatewayConnection();
        connection.Hostname = connection.LocalHostName;
        connection.Port = connection.LocalPort;
        addConnection(connection);
    }

    bool seesAreas() { return sees("tile_group > Living Room"); }
};

TEST_P(SlowStartJourney, AGatewayThatAnswersSlowlyGetsInAndItsHomeSaysItIsReading)
{
    addBothRoutes();
    gateway.server.setLatency(SLOW_REPLY);
    start();

    waitUntil([] { return communications().IsConnected(); }, 2min);
    EXPECT_FALSE(sees(NOT_CONNECTED));
    EXPECT_TRUE(sees(READING));
    // The home's areas are read ahead of what no screen shows yet.
    waitUntil([this] { return seesAreas(); }, 2min);
    EXPECT_FALSE(sees(READING));
    EXPECT_THAT(gateway.server.methods(), Not(Contains("Sys_GetLogJson")));
    waitUntil([this] { return !sent("Sys_GetLogJson").isEmpty(); });

    clock.advance(2min);
    EXPECT_TRUE(communications().IsConnected());
    EXPECT_TRUE(seesAreas());
    EXPECT_EQ(gateway.server.linkCount(), 1);
}

// A gateway that takes the connection but never answers is still given up, and said to be offline.
TEST_P(SlowStartJourney, AGatewayThatNeverAnswersIsStillGivenUp)
{
    addBothRoutes();
    gateway.server.faults.drop("Sys_Authenticate", sim::ALWAYS);
    start();
    waitUntil(
        [this] {
            return std::ranges::any_of(texts(), [](const QString &text) {
                return text.startsWith("Gateway offline, check connections.");
            });
        },
        2min);
    EXPECT_FALSE(communications().IsConnected());
}

IN_BOTH_LAYOUTS(SlowStartJourney);

} // namespace

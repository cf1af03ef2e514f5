#include "journeys/harness/Journey.h"
#include "shared/controllers/gateway/GatewayConnection.h"
#include "simulator/devices/zigbee/Switch.h"
#include "ui/views/HomeView.h"
#include "ui/views/settings/ConnectionProgress.h"

namespace {

/// The home's screens while the gateway can't be reached.
class OfflineJourney : public Journey
{
public:
    /// The strip says what the app waits for: the gateway, now or at its next look.
    bool toldWhatIsAwaited()
    {
        return sees("Attempting connection...") || std::ranges::any_of(texts(), [](const QString &text) {
                   return text.startsWith("Gateway offline, check connections. Trying again in ");
               });
    }

    /// Kills the gateway and starts it again on its port once the outage is over, as a reboot does, and
    /// waits until the app has found it: within some seconds of the next look that it had announced.
    void reboot(Milliseconds outage, const QString &screen = {})
    {
        gateway.server.setOnline(false);
        clock.advance(outage);
        ASSERT_FALSE(communications().IsConnected());
        EXPECT_TRUE(toldWhatIsAwaited()) << texts().join(" | ").toStdString();
        if (!screen.isEmpty())
            screenshot(screen);

        gateway.server.setOnline(true);
        const Milliseconds pace = communications().nextLookIn().value_or(0ms);
        EXPECT_LE(pace, GatewayConnection::LONGEST_LOOK_DELAY);
        waitUntil([] { return communications().IsConnected(); }, pace + 10s);
        finishRequests();
        EXPECT_FALSE(toldWhatIsAwaited());
    }
};

constexpr Milliseconds REBOOT_TIME = 28s;

TEST_P(OfflineJourney, AGatewayThatRebootsIsFoundAgainFromHome)
{
    startInSampleHome();
    reboot(REBOOT_TIME);
    EXPECT_EQ(HomeView::shown()->title(), "Home");
    EXPECT_TRUE(sees("tile_group > Living Room"));

    // Refresh looks for a gateway that is gone at once, rather than at the next look.
    gateway.server.setOnline(false);
    clock.advance(2min);
    gateway.server.setOnline(true);
    tap("home > Menu");
    tap("Refresh");
    waitUntil([] { return communications().IsConnected(); }, 3s);
}

// The tabs beside the areas read their lists once they are connected, and must say so while they wait.
TEST_P(OfflineJourney, AGatewayThatRebootsIsFoundAgainFromTheScenesAndTheWizards)
{
    startInSampleHome();
    for (const auto &[tab, row] :
         {std::pair{"scenes_tab", "Good morning"}, {"wizards_tab", "Weekday wake-up"}}) {
        SCOPED_TRACE(tab);
        tap(tab);
        waitFor(row);
        reboot(REBOOT_TIME);
        EXPECT_TRUE(sees(row));
    }
}

TEST_P(OfflineJourney, AGatewayThatRebootsIsFoundAgainFromItsConnectionEditor)
{
    startInSampleHome();
    tap("home > Menu");
    tap("Settings");
    tap("server_list > Home");
    waitFor("server_name_ti");
    reboot(REBOOT_TIME, "gateway-editor-rebooting");
    reboot(90s);
}

TEST_P(OfflineJourney, AGatewayThatRebootsIsFoundAgainFromADeviceList)
{
    startInSampleHome();
    openArea("Living Room");
    reboot(REBOOT_TIME);
    gateway.device<sim::Switch>("Floor lamp").setOn(false);
    waitFor("Floor lamp > Off", 5s);
    tap("Floor lamp > toggle_button_device");
    waitUntil([&] { return gateway.device<sim::Switch>("Floor lamp").isOn(); }, 5s);
}

// Each strip that tells of the outage counts down to the next look, rather than naming the pace it had.
TEST_P(OfflineJourney, TheStripsCountDownToTheNextLook)
{
    startInSampleHome();
    openArea("Living Room");
    const auto offlineTexts = [&] {
        QStringList told = texts();
        told.removeIf([](const QString &text) {
            return !text.startsWith("Gateway offline, check connections. Trying again in ");
        });
        return told;
    };
    gateway.server.setOnline(false);
    waitUntil([&] { return !offlineTexts().isEmpty(); });
    ASSERT_GE(communications().nextLookIn().value_or(0ms), 4s);

    clock.advance(3s);
    settle();
    const QString now = offlineText(communications().nextLookIn());
    const QStringList told = offlineTexts();
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(std::ranges::all_of(told, [&](const QString &text) { return text == now; }))
        << told.join(" | ").toStdString() << " instead of " << now.toStdString();
}

// Nothing can reach the lamp, so its row should keep showing it as it is and not blame the device: the
// user is told that it is the connection.
TEST_P(OfflineJourney, ASwitchTappedOfflineShowsTheDeviceAsItIs)
{
    startInSampleHome();
    openArea("Living Room");
    const QString lampSwitch = "Floor lamp > toggle_button_device";
    ASSERT_TRUE(isChecked(lampSwitch));
    gateway.server.setOnline(false);
    gateway.server.closeLinks();
    clock.advance(500ms);
    tap(lampSwitch);
    clock.advance(60s);
    settle();
    screenshot("switch-tapped-offline");
    EXPECT_TRUE(sees("No connection active, please connect first."));
    EXPECT_TRUE(isChecked(lampSwitch));
    EXPECT_FALSE(sees("Floor lamp > retry_label"));
}

// The app is already looking for the gateway, so opening the list starts no new attempt to announce:
// the list's spinner must still say what it waits for.
TEST_P(OfflineJourney, AListOpenedWhileTheAppLooksForTheGatewaySaysSo)
{
    startInSampleHome();
    loseTheGateway();
    openArea("Kitchen");
    clock.advance(1s);
    EXPECT_TRUE(sees("Attempting connection..."));

    gateway.server.setOnline(true);
    waitFor("Counter lights");
}

IN_BOTH_LAYOUTS(OfflineJourney);

} // namespace

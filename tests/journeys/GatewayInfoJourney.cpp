#include "journeys/harness/Journey.h"
#include "shared/controllers/ConfigurationManager.h"
#include "simulator/SampleHome.h"
#include "ui/views/AwaitedAnswer.h"
#include "ui/views/settings/InfoView.h"

using namespace testing;

namespace {

constexpr char FIRMWARE_LIST[] = "/repo/gateway/firmware.json";
constexpr char CHECK_FAILED[] = "Could not check for gateway upgrades.";

class GatewayInfoJourney : public Journey
{
public:
    GatewayInfoJourney()
    {
        sim::installSampleHome(gateway);
        const sim::GatewayRelease &release = web().firmware.gatewayReleases.first();
        gateway.firmware.upgrade = sim::FirmwareImage{release.version, release.revision};
    }

    void openInfo()
    {
        startConnected(web().settings());
        open<InfoView>();
    }

    void confirm(const QString &button)
    {
        waitFor(button);
        tap(button);
        tap("Yes");
    }

    /// Confirms the button's request while a command that the gateway takes its time over is in flight.
    void confirmBehindASlowCommand(const QString &button)
    {
        openInfo();
        waitFor("upgrade_server");
        if (!communications().getScenes())
            finishRequests();
        const std::optional<QList<zScene>> scenes = communications().getScenes();
        ASSERT_TRUE(scenes && !scenes->isEmpty());
        gateway.server.faults.delay("Scene_ActivateScene", 8s);
        communications().ActivateScene(scenes->first());
        confirm(button);
    }

    /// The same for a reset, and lets the reset's own limit pass, counted from the confirmation.
    void resetBehindASlowCommand()
    {
        confirmBehindASlowCommand("factory_reset");
        clock.advance(5s);
        EXPECT_THAT(sent("Sys_FactoryReset"), IsEmpty());
        EXPECT_FALSE(sees(AwaitedAnswer::text("factory reset")));
    }
};

TEST_P(GatewayInfoJourney, TheGatewayIsUpgraded)
{
    Connection connection = gatewayConnection();
    connection.HID = gateway.settings.gatewayId;
    addConnection(connection);
    openInfo();
    EXPECT_EQ(textOf("server_type"), "Type: Vellune Gateway");
    EXPECT_EQ(textOf("server_version"), "Version: 1.14.3-" + gateway.firmware.revision);
    EXPECT_EQ(textOf("server_mac"), "MAC: " + gateway.settings.gatewayId);
    EXPECT_EQ(textOf("client_version"), "Version: " + ConfigurationManager::getApplicationVersion());
    EXPECT_FALSE(sees("upgrade_server"));
    waitFor("upgrade_server");
    screenshot("info");

    // A question closed without an answer starts nothing, then or later.
    tap("factory_reset");
    press(Qt::Key_Escape);
    confirm("upgrade_server");
    EXPECT_FALSE(sees("Info View"));
    waitFor("Gateway Upgrade");
    tap("OK");
    EXPECT_THAT(sent("Sys_Upgrade"), SizeIs(1));
    EXPECT_THAT(sent("Sys_FactoryReset"), IsEmpty());

    clock.advance(1min);
    openInfo();
    EXPECT_EQ(textOf("server_version"), "Version: 2.5.0-131");
    waitFor("You have the latest gateway firmware version");
    EXPECT_FALSE(sees("upgrade_server"));
    screenshot("info-latest");
}

TEST_P(GatewayInfoJourney, ARefusedUpgradeTellsItsStatus)
{
    gateway.server.faults.refuse("Sys_Upgrade", {}, 3);
    openInfo();
    EXPECT_FALSE(sees("server_mac"));
    confirm("upgrade_server");
    waitFor("Gateway Upgrade Error");
    EXPECT_TRUE(sees(R"(There was an error upgrading the gateway: "3")"));
}

// The page is gone by then: what is said of the silence gives way to the answer that comes late.
TEST_P(GatewayInfoJourney, AnUpgradeThatMeetsSilenceIsToldAsSuchAndItsLateAnswerAsEver)
{
    openInfo();
    waitFor("upgrade_server");
    gateway.server.freeze();
    confirm("upgrade_server");
    clock.advance(27s);
    EXPECT_TRUE(sees(AwaitedAnswer::text("upgrade")));
    EXPECT_EQ(app->messagePopup()->title(), AwaitedAnswer::TITLE);
    gateway.server.thaw();
    waitFor("Gateway Upgrade", 5s);
    EXPECT_FALSE(sees(AwaitedAnswer::text("upgrade")));
    tap("OK");

    // One upgrade, one answer: that of an earlier one is not told again.
    open<InfoView>();
    confirm("upgrade_server");
    waitFor("Gateway Upgrade");
    tap("OK");
    settle();
    EXPECT_FALSE(app->messagePopup()->isOpen());
}

TEST_P(GatewayInfoJourney, AFailedCheckNeitherSpinsNorReadsAsUpToDate)
{
    startConnected(web().settings());
    using enum sim::WebServices::Fault;
    for (const auto fault : {Failing, Garbled, Silent}) {
        web().setFault(FIRMWARE_LIST, fault);
        InfoView &view = open<InfoView>();
        waitFor(CHECK_FAILED, BoundedWait::LIMIT + 2s);
        EXPECT_FALSE(view.strip()->isBusy());
        EXPECT_FALSE(sees("upgrade_server"));
        tap("back_button");
    }
}

TEST_P(GatewayInfoJourney, OldFirmwareIsNotChecked)
{
    gateway.firmware.version = OLD_FIRMWARE;
    openInfo();
    clock.advance(5s);
    EXPECT_THAT(web().requests(FIRMWARE_LIST), IsEmpty());
}

TEST_P(GatewayInfoJourney, AFactoryResetClosesJoiningFirstAndTheConnectionLast)
{
    openInfo();
    communications().startDeviceDiscovery(250, 1);
    waitUntil([&] { return communications().InDiscovery(); });
    finishRequests();
    gateway.server.forgetRequests();

    confirm("factory_reset");
    waitFor("Factory reset...");
    EXPECT_THAT(gateway.server.methods().first(2), ElementsAre("Node_PermitJoin", "Sys_FactoryReset"));
    EXPECT_THAT(gateway.home.areas.all(), IsEmpty());
    EXPECT_FALSE(isEnabled("factory_reset"));
    EXPECT_TRUE(communications().IsConnected());

    waitUntilGone("Info View", 4s);
    EXPECT_FALSE(communications().IsConnected());
    EXPECT_FALSE(sees("The Gateway did not confirm the factory reset."));
}

// Once the gateway has reset itself, the user is told what became of it and what comes next, and the app
// looks for it again rather than leaving it offline.
TEST_P(GatewayInfoJourney, AConfirmedFactoryResetSaysWhatComesNextAndFindsTheGatewayAgain)
{
    openInfo();
    gateway.server.forgetRequests();
    confirm("factory_reset");
    waitUntil([&] { return app->messagePopup()->title() == "Factory reset"; });
    EXPECT_THAT(textOf("message_label").toStdString(), HasSubstr("connects to it again"));
    tap("OK");
    waitUntil([] { return communications().IsConnected(); }, 30s);
    EXPECT_THAT(sent("Sys_Authenticate"), SizeIs(1));
    EXPECT_TRUE(sees("home"));
}

// A reset that the link closes on before its answer may still be carried out, so it is no refusal. Only
// a confirmed reset ends the connection.
TEST_P(GatewayInfoJourney, ARefusedOrUnansweredFactoryResetIsToldAndKeepsTheConnection)
{
    const struct
    {
        const char *fault;
        std::function<void()> plan;
        QString told;
        /// A refusal is known as soon as it comes; a silence only once the reset has had its time.
        Milliseconds toldWithin;
    } cases[] = {
        {"refused", [&] { gateway.server.faults.refuse("Sys_FactoryReset"); },
         "The Gateway did not confirm the factory reset.", 1s},
        {"failed", [&] { gateway.server.faults.fail("Sys_FactoryReset"); },
         "The Gateway did not confirm the factory reset.", 1s},
        {"unanswered", [&] { gateway.server.faults.drop("Sys_FactoryReset"); },
         AwaitedAnswer::text("factory reset"), 60s},
    };
    for (const auto &[fault, plan, told, toldWithin] : cases) {
        SCOPED_TRACE(fault);
        plan();
        openInfo();
        confirm("factory_reset");
        waitFor(told, toldWithin);
        waitUntilGone("Factory reset...", 1s);
        tap("OK");
        EXPECT_TRUE(communications().IsConnected());
        EXPECT_TRUE(sees("server_type"));
        EXPECT_TRUE(isEnabled("factory_reset"));
        clock.advance(1min);
        EXPECT_TRUE(communications().IsConnected());
    }
}

// A gateway that stops for a while carries the reset out when it goes on, and confirms it late: what was
// said of its silence goes, and the reset ends the connection as a timely confirmation would.
TEST_P(GatewayInfoJourney, AFactoryResetConfirmedLateEndsTheConnectionThen)
{
    openInfo();
    waitFor("upgrade_server");
    gateway.server.freeze();
    confirm("factory_reset");
    waitFor(AwaitedAnswer::text("factory reset"), 5s);
    clock.advance(15s);
    EXPECT_TRUE(communications().IsConnected());
    gateway.server.thaw();

    waitUntil([&] { return !communications().IsConnected(); }, 2s);
    EXPECT_EQ(app->messagePopup()->title(), "Factory reset");
    EXPECT_FALSE(sees(AwaitedAnswer::text("factory reset")));
    EXPECT_FALSE(sees("Info View"));
    EXPECT_THAT(gateway.home.areas.all(), IsEmpty());
}

// A gateway that goes away at once, as one that restarts to reset itself may, has not confirmed the reset:
// the app finds it again.
TEST_P(GatewayInfoJourney, AFactoryResetThatTheLinkEndsOnIsToldAsUnanswered)
{
    openInfo();
    waitFor("upgrade_server");
    gateway.server.faults.closeLink("Sys_FactoryReset");
    confirm("factory_reset");
    waitFor(AwaitedAnswer::text("factory reset"), 5s);
    tap("OK");
    EXPECT_TRUE(isEnabled("factory_reset"));
    waitUntil([&] { return communications().IsConnected(); }, 30s);
}

// A reset that waits in the link's queue has its limit from when it leaves.
TEST_P(GatewayInfoJourney, AFactoryResetQueuedBehindASlowCommandCountsFromWhenItLeaves)
{
    resetBehindASlowCommand();
    waitUntil([&] { return app->messagePopup()->title() == "Factory reset"; }, 10s);
    EXPECT_FALSE(communications().IsConnected());
    EXPECT_THAT(sent("Sys_FactoryReset"), SizeIs(1));
}

// One that never leaves, as the link goes, is told as not sent, and the page offers it again.
TEST_P(GatewayInfoJourney, AFactoryResetThatNeverLeftIsToldAsNotSent)
{
    resetBehindASlowCommand();
    loseTheGateway();
    waitFor("Nothing was sent. Please connect to a Gateway.", 10s);
    EXPECT_FALSE(sees(AwaitedAnswer::text("factory reset")));
    EXPECT_TRUE(isEnabled("factory_reset"));
    EXPECT_THAT(sent("Sys_FactoryReset"), IsEmpty());
}

TEST_P(GatewayInfoJourney, AnUpgradeThatNeverLeftIsToldAsNotSent)
{
    confirmBehindASlowCommand("upgrade_server");
    loseTheGateway();
    waitFor("Nothing was sent. Please connect to a Gateway.", 10s);
    EXPECT_FALSE(sees("Gateway Upgrade Error"));
    EXPECT_THAT(sent("Sys_Upgrade"), IsEmpty());
}

TEST_P(GatewayInfoJourney, WithoutAConnectionNothingIsSent)
{
    openInfo();
    waitFor("upgrade_server");
    communications().closeConnection();
    confirm("upgrade_server");
    waitFor("No connection active, please connect first.");

    confirm("factory_reset");
    EXPECT_EQ(app->messagePopup()->title(), "Not connected");
    EXPECT_EQ(app->messagePopup()->message(), "Nothing was sent. Please connect to a Gateway.");
    tap("OK");
    waitUntil([&] { return communications().IsConnected(); });
    // Connected again, the page no longer says otherwise.
    waitUntilGone("No connection active, please connect first.");
    finishRequests();
    EXPECT_THAT(gateway.server.methods(), Each(Not(AnyOf("Sys_Upgrade", "Sys_FactoryReset"))));

    communications().closeConnection();
    open<InfoView>();
    EXPECT_FALSE(sees("gateway_info"));
    EXPECT_FALSE(sees("factory_reset"));
    EXPECT_TRUE(sees("client_version"));
    screenshot("info-offline");
}

IN_BOTH_LAYOUTS(GatewayInfoJourney);

} // namespace

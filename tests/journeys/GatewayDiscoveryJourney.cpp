/*
 * Plays the gateway discovery page against a simulated cloud account and simulated gateways, and
 * checks which connections end up in the local store or on the account. The fixture installs the
 * cloud before a test body runs, so a test changes web().cloud first and starts the app
 * afterwards. openDiscovery then walks to the page, and the test ticks gateways, saves, and reads
 * the result back from the store. Without a login the choices stay on the device; after
 * discoverLoggedIn the save goes through the account and can fail there.
 */
#include "journeys/CloudJourney.h"

using namespace testing;

namespace {

class GatewayDiscoveryJourney : public CloudJourney
{
public:
    GatewayDiscoveryJourney() { installCloud(); }

    // Needs the home page on show, since the first tap looks for its menu. It does not wait for
    // any gateway to be found; callers do that.
    void openDiscovery()
    {
        tap("home > Menu");
        tap("Settings");
        tap("gateway_list > menu_callout");
        tap("discover_btn");
    }

    void discoverLoggedIn()
    {
        // Comes before the launch, as nothing here types a password: the login that is waited for
        // below has to happen by itself.
        remember(password);
        launch(cloudSettings());
        // The saved gateway is reached first; the account's gateways then come home.
        waitUntil([] { return communications().UserLoggedIn(); });
        waitUntilGone("account_popup");
        waitForHomeOf("Home");
        openDiscovery();
        waitFor("On-line (2)");
    }

    /// The workshop's gateway, saved with a password of its own before the cloud heard of it.
    void saveWorkshop()
    {
        // The simulated gateway and the saved connection get the same digest, and gatewayId as HID
        // ties the two together.
        workshop.settings.passwordDigest = sha1Text(u"sawdust");
        web().cloud.gateways[1].lastChanged = Clock::now().toSecsSinceEpoch() + 10;
        addConnection({.ConnectionName = "Shed",
                       .Password = workshop.settings.passwordDigest,
                       .LocalHostName = "127.0.0.1",
                       .LocalPort = workshop.port(),
                       .HID = workshop.settings.gatewayId});
    }
};

TEST_P(GatewayDiscoveryJourney, ChoicesHoldWhileTheProbesAnswerAndAreSavedOnThisDevice)
{
    web().cloud.gateways[2].localPort = 0;
    web().cloud.gateways[2].remotePort = 2;
    start(cloudSettings());
    openDiscovery();
    waitFor("On-line (1)");
    EXPECT_FALSE(isChecked("Save Home"));
    tap("Save Home");
    tap("Off-line (2)");
    EXPECT_EQ(textOf("Lake house > connection_detail"), "127.0.0.1:2");
    tap("Save Lake house");
    waitFor("On-line (2)");
    waitUntilGone("gateway_discovery > activity_group", 15s);
    screenshot("discovery-offline");
    tap("On-line (2)");
    // Ticked while one gateway was on-line, Home must still be ticked after the list was filled
    // again by a later answer.
    EXPECT_TRUE(isChecked("Save Home"));
    screenshot("discovery");

    tap("save_btn");
    EXPECT_THAT(savedNames(), ElementsAre("Home", "Lake house"));
    EXPECT_TRUE(sees("server_list > Home"));
    EXPECT_THAT(store().loadConnections(), Each(Field(&Connection::Password, sha1Text(u"vellune"))));
    // The last one is Lake house: a gateway that never answered can be saved, but is marked as not
    // reachable.
    EXPECT_FALSE(store().loadConnections().last().Reachable);
    waitUntil([] { return communications().IsConnected(); });
    EXPECT_EQ(sees("gateway_list"), isTablet());
}

TEST_P(GatewayDiscoveryJourney, ASingleGatewayIsChosenAlreadyAndKeepsItsSavedPassword)
{
    saveWorkshop();
    // Leaves Workshop as the only gateway. Nothing is ticked before the save below, so the saved
    // name shows that a lone gateway comes ticked already.
    web().cloud.gateways = {web().cloud.gateways[1]};
    startConnected(cloudSettings());
    openDiscovery();
    waitFor("On-line (1)");
    tap("save_btn");
    ASSERT_THAT(savedNames(), ElementsAre("Workshop"));
    EXPECT_EQ(store().loadConnections()[0].Password, workshop.settings.passwordDigest);
}

TEST_P(GatewayDiscoveryJourney, AFruitlessSearchCanBeRepeated)
{
    // Empties the cloud's list and keeps the old one, which is put back before the last search.
    const auto gateways = std::exchange(web().cloud.gateways, {});
    start(cloudSettings());
    openDiscovery();
    waitFor("Did not find any Gateways in the network, do you want to try again?");
    tap("No");
    EXPECT_FALSE(isEnabled("save_btn"));
    screenshot("discovery-empty");
    withEachFault("gateway/byip", [&] {
        tap("manual_update_btn");
        acknowledge("No Gateways Found", CloudReply::NO_ANSWER);
        // The empty list says why, rather than advise switching the gateway on.
        EXPECT_TRUE(sees(CloudReply::NO_ANSWER));
        EXPECT_FALSE(sees("Your gateway must be switched on, and on the same network as this device."));
    });

    // The faults are over, so this search is answered with an empty list and ends in the question
    // again. "Yes" must search anew and find the gateways that were put back meanwhile.
    tap("manual_update_btn");
    waitFor("No Gateways found");
    web().cloud.gateways = gateways;
    tap("Yes");
    waitFor("On-line (2)");
    // With two gateways found neither is ticked beforehand, so saving at once stores nothing.
    tap("save_btn");
    EXPECT_THAT(savedNames(), IsEmpty());
}

TEST_P(GatewayDiscoveryJourney, ALoggedInUserSavesToTheAccount)
{
    discoverLoggedIn();
    saveWorkshop();
    tap("Save Workshop");
    tap("offline_button");
    tap("Save Lake house");
    // The silence holds the save open long enough for its progress message to be seen; once it is
    // lifted, the save must still end well.
    web().setFault("/cloud/gateway/synchronize", Fault::Silent);
    tap("save_btn");
    EXPECT_TRUE(sees("Saving your Gateways"));
    web().setFault("/cloud/gateway/synchronize", Fault::None);
    acknowledge("Gateway Saved", "Your gateway was saved successfully.");

    EXPECT_THAT(web().cloud.gateways, Each(Field(&sim::CloudGateway::owner, web().cloud.users[0].id)));
    ASSERT_THAT(savedNames(), ElementsAre("Home", "Workshop", "Lake house"));
    EXPECT_EQ(store().loadConnections()[1].Password, workshop.settings.passwordDigest);
    waitForHomeOf("Home");
}

TEST_P(GatewayDiscoveryJourney, ASaveThatTheAccountDoesNotTakeIsReported)
{
    withEachFault("gateway/synchronize", [&] {
        discoverLoggedIn();
        tap("Save Workshop");
        tap("save_btn");
        acknowledge("Gateways save error", "There was an error saving your gateways, please try again");
        waitFor("gateway_list");
        // Only the Home connection that the login brought is there: a save that failed on the
        // account must not leave Workshop in the store.
        EXPECT_THAT(savedNames(), ElementsAre("Home"));
    });

    // Workshop now belongs to another account. The popup is closed with Escape while the answer is
    // held back, and the error must be told all the same when it comes.
    web().cloud.gateways[1].owner = "somebody else";
    discoverLoggedIn();
    tap("Save Workshop");
    web().setFault("/cloud/gateway/synchronize", Fault::Silent);
    tap("save_btn");
    press(Qt::Key_Escape);
    web().setFault("/cloud/gateway/synchronize", Fault::None);
    waitFor("Sync Error");
    tap("OK");
    // A sync asked for with false must stay quiet: for 30 s no message opens and the discovery
    // page remains.
    communications().CloudSyncConnections(store().loadConnections(), false);
    clock.advance(30s);
    EXPECT_TRUE(sees("gateway_discovery"));
    EXPECT_FALSE(MessagePopup::Instance().isOpen());
}

// The form of a new gateway, as the app filled it in, has nothing to ask about.
TEST_P(GatewayDiscoveryJourney, AnUntouchedNewGatewayLeavesWithoutAsking)
{
    start(cloudSettings());
    tap("home > Menu");
    tap("Settings");
    tap("gateway_list > menu_callout");
    tap("Add a Gateway");
    EXPECT_EQ(textOf("server_name_ti"), "My Gateway 1");
    // A phone leaves the form by its back button. A tablet goes from the open form straight to the
    // menu, so there the check after "discover_btn" is the one that covers leaving it.
    if (!isTablet()) {
        tap("back_button");
        EXPECT_FALSE(app->messagePopup()->isOpen()) << app->messagePopup()->message();
    }
    tap("gateway_list > menu_callout");
    tap("discover_btn");
    EXPECT_FALSE(app->messagePopup()->isOpen()) << app->messagePopup()->message();
    waitFor("On-line (1)");
    tap("Save Home");
    tap("save_btn");
    EXPECT_FALSE(sees("Changes have been made.  Save changes?"));
    EXPECT_THAT(savedNames(), ElementsAre("Home"));
}

// TEST_P only defines the cases; without an instantiation of the suite none of them would run.
IN_BOTH_LAYOUTS(GatewayDiscoveryJourney);

} // namespace

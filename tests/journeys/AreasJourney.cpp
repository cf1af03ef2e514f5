/*
 * Runs the app's home overview against a simulated gateway and checks what it tells while
 * connecting, refreshing, deleting areas, asking for the PIN and logging in. A test first seeds
 * the simulated home, its settings and its faults, then starts the app, because the start-up reads
 * are often the very thing under test. From there it acts through taps and holds on named items,
 * and compares the screen with the gateway's own model. Time is simulated, so waits and clock
 * advances decide what has happened by the time of a check.
 */
#include "journeys/harness/Journey.h"
#include "platform/Digest.h"
#include "shared/controllers/PersistenceController.h"
#include "shared/controllers/gateway/GatewayConnection.h"
#include "simulator/SampleHome.h"
#include "ui/views/AwaitedAnswer.h"
#include "ui/views/HomeView.h"
#include "ui/views/settings/ConnectionProgress.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class AreasJourney : public Journey
{
protected:
    /// Starts the app and gives all that the overview's strip says, up to `last`. The gateway list may
    /// cover the overview at once, so the screen can't tell.
    QStringList stripTextsUntil(const QString &last)
    {
        // The strip exists only after the start, so its first text is put in by hand and `changed`
        // supplies the later ones.
        start();
        BusyNotificator *strip = HomeView::shown()->main_tab_navigator()->activeView()->strip();
        QStringList said{strip->text()};
        // As the context of the connection, this object ends it when the function returns; the
        // lambda holds a reference to `said`, which must not be written to after that.
        const QObject listener;
        QObject::connect(strip, &BusyNotificator::changed, &listener, [&] { said << strip->text(); });
        waitUntil([&] { return said.contains(last); });
        // Repeated texts are dropped and first appearances keep their order, so callers can
        // compare the whole sequence with ElementsAre.
        said.removeDuplicates();
        return said;
    }

    bool seesGatewayList()
    {
        // The pane is part of the path because the two layouts put the list in different places.
        return sees(isTablet() ? "menu_pane > gateway_list" : "content_pane > gateway_list");
    }

    // Returns while the removal is still under way: a caller sets its fault beforehand and waits
    // for the outcome afterwards.
    void deleteArea(const QString &name)
    {
        hold("tile_group > " + name);
        // The tile under its overlay still shows which area would go, and the question names it.
        EXPECT_EQ(textOf("tile_group > delete_item_name"), name);
        EXPECT_FALSE(find("tile_group > delete_item_name").property("truncated").toBool());
        screenshot("area-delete");
        tap("Delete");
        EXPECT_EQ(app->messagePopup()->message(), QString("Are you sure you want to delete “%1”?").arg(name));
        tap("Yes");
        EXPECT_TRUE(sees("Deleting..."));
    }

    void storeCloudCredentials(const QString &password)
    {
        // The account's own password is fixed here, so passing anything else as `password` stores
        // credentials that don't match it.
        web().cloud.addUser({.email = "sam@example.test", .password = "long enough"});
        PersistenceController::Instance().saveEncrypted(PersistenceController::CLOUD_USERNAME,
                                                        "sam@example.test");
        PersistenceController::Instance().saveEncrypted(PersistenceController::CLOUD_PASS, password);
    }
};

TEST_P(AreasJourney, TheOverviewConnectsAndCountsTheDevices)
{
    // The name holds markup that is expected back character for character, and its one node, 5,
    // gives the "Devices: 1" checked below.
    gateway.home.areas.add({.name = "<b>The winter garden behind the old garage</b>", .nodes = {5}});
    // With a PIN and a recovery mail set, the PIN popup stays away; a later test clears the mail
    // to bring it up.
    gateway.settings.pinDigest = sha1Text(sim::SAMPLE_PIN);
    gateway.settings.recoveryMail = "sam@example.test";
    gateway.addDevice({.address = 5, .model = "QK-Switch"});
    // The two models differ only in the case of their first letter. Three devices are added, while
    // the overview is expected to count two.
    gateway.addDevice({.model = "Messenger"});
    gateway.addDevice({.model = "messenger"});
    addConnection();
    start();
    waitFor("Attempting connection...");
    screenshot("areas-connecting");

    waitFor("area_-2 > Devices: 2");
    EXPECT_THAT(texts("tile_group"),
                ElementsAre("All Devices", "Devices: 2", "<b>The winter garden behind the old garage</b>",
                            "Devices: 1"));
    waitUntilGone("areas > activity_group");

    // Each join is awaited before the next, so both steps of the count are seen: 2 + 1 = 3, then 3
    // + 1 = 4.
    for (const char *count : {"Devices: 3", "Devices: 4"}) {
        gateway.join({.model = "QK-Switch"});
        waitFor("area_-2 > " + QString(count));
    }

    // The area is put straight into the gateway's model, and the app is then made to read it by a
    // refresh.
    gateway.home.areas.add({.name = "Attic"});
    tap("home > Menu");
    tap("Refresh");
    waitFor("Attic");
    waitFor("areas > No items updated", 1s);
    screenshot("areas");
}

// A list tells what its reading found once; a list that another part of the app has asked for later, as an
// editor does after a save, is no news of an update that didn't happen.
TEST_P(AreasJourney, AListTellsItsReadingOnce)
{
    const struct
    {
        const char *list;
        std::function<void()> read;
        std::function<void()> readElsewhere;
    } lists[] = {
        {"the home",
         [&] {
             tap("home > Menu");
             tap("Refresh");
         },
         [] { communications().getAreas(true); }},
        {"an area", [&] { openArea("Kitchen"); }, [] { communications().getDevices(std::nullopt, true); }},
    };
    startInSampleHome();
    for (const auto &[list, read, readElsewhere] : lists) {
        SCOPED_TRACE(list);
        read();
        waitFor("No items updated", 1s);
        // The first message has to be gone before the second read, or what is left of it would be
        // taken for a new one.
        waitUntilGone("No items updated", 2s);
        readElsewhere();
        EXPECT_FALSE(showsWithin("No items updated", 3s));
    }
}

TEST_P(AreasJourney, AWrongPasswordIsTold)
{
    Connection connection = gatewayConnection();
    // All but the password is that of the usual connection, so the login is what fails.
    connection.Password = sha1Text(u"wrong");
    addConnection(connection);
    const QString error = "Incorrect Gateway Password, please check and retry.";
    // The exact sequence matters: no other text may show between the attempt and the error.
    EXPECT_THAT(stripTextsUntil(error), ElementsAre("Attempting connection...", error));
    EXPECT_FALSE(communications().IsConnected());
    EXPECT_TRUE(seesGatewayList());
}

TEST_P(AreasJourney, AnOfflineGatewayIsTold)
{
    addConnection();
    // ALWAYS keeps later logins unanswered too; a plain drop is used up by one request, and a
    // retry could then succeed.
    gateway.server.faults.drop("Sys_Authenticate", sim::ALWAYS);
    const QString error = offlineText(GatewayConnection::FIRST_LOOK_DELAY);
    EXPECT_THAT(stripTextsUntil(error), ElementsAre("Attempting connection...", error));
    EXPECT_TRUE(seesGatewayList());
}

TEST_P(AreasJourney, AConnectionWithoutAnAddressCountsAsOffline)
{
    addConnection({.ConnectionName = "Nowhere", .DefaultConnection = true});
    start();
    waitFor("gateway_list", BoundedWait::LIMIT);
    waitFor("gateway_list > Gateway offline, check connections.");
}

TEST_P(AreasJourney, AListThatNeverComesEndsInAnError)
{
    sim::installSampleHome(gateway);
    gateway.server.faults.drop("Areas_GetAreas", sim::ALWAYS);
    addConnection();
    start();
    waitFor(BoundedWait::NO_ANSWER);
    // A spinner left beside the error would say that the list is still coming.
    EXPECT_FALSE(sees("areas > busy_indicator"));
}

// Over a slow link the reads of the start-up, one after the other, take longer than the limit of a wait:
// each wait counts from when its own request leaves, so while the gateway answers none tells a silence.
TEST_P(AreasJourney, AStartUpOverASlowLinkTellsNoSilence)
{
    sim::installSampleHome(gateway);
    gateway.settings.pinDigest = sha1Text(sim::SAMPLE_PIN);
    gateway.settings.recoveryMail = "sam@example.test";
    gateway.server.setLatency(2500ms);
    addConnection();
    start();
    bool toldSilence = false;
    const auto atRest = [&] {
        // Evaluated whenever the wait checks its condition, so a message that shows and goes again
        // before the end is still remembered.
        toldSilence |= sees(BoundedWait::NO_ANSWER) || sees(AwaitedAnswer::TITLE);
        return sees("tile_group > Living Room") && !sees("areas > busy_indicator")
               && communications().requestsSettled();
    };
    waitUntil(atRest, 5min);
    // A wait left running gets another minute to raise its alarm. The flag covers the time until
    // the app came to rest, the last check this minute.
    clock.advance(1min);
    EXPECT_FALSE(toldSilence);
    EXPECT_FALSE(sees(BoundedWait::NO_ANSWER));
}

// A long press whose finger rolls a little over the tile's edge and back still offers the deletion.
TEST_P(AreasJourney, ALongPressThatRollsOverTheTilesEdgeStillOffersTheDeletion)
{
    startInSampleHome();
    if (!isTablet())
        tap("areas_tab");
    const QQuickItem &tile = find("tile_group > Living Room");
    // Taken before the press, in scene coordinates, as the press is given as a point and not as an
    // item.
    const QRectF face = tile.mapRectToScene(tile.boundingRect());
    // With the bottom edge at 300.6 the finger lands at 298 and rolls to 302, just outside the
    // tile.
    hold(QPoint(qRound(face.center().x()), qFloor(face.bottom()) - 2), 1s, {0, 4});
    EXPECT_TRUE(sees("delete_overlay"));
    // The release must not count as a tap as well, which would open the area.
    EXPECT_FALSE(sees("device_list"));
}

TEST_P(AreasJourney, AnAreaIsCalledDeletedOnlyWhenItIsGone)
{
    startInSampleHome();
    // The entry for all devices can't be deleted, and holding it doesn't open it either.
    hold("All Devices");
    EXPECT_FALSE(sees("delete_overlay"));
    EXPECT_FALSE(sees("device_list"));
    // On a tablet the area's devices stand beside the overview, so the check at the end can tell
    // that they leave with the area.
    if (isTablet())
        openArea("Kitchen");

    // The refusal is used up by the first removal; the second one below goes through.
    gateway.server.faults.refuse("Areas_RemoveArea");
    deleteArea("Kitchen");
    waitFor("The area could not be deleted, please try again.");
    tap("OK");

    deleteArea("Kitchen");
    EXPECT_FALSE(sees("No items updated"));
    waitFor("Area deleted.");
    EXPECT_FALSE(sees("No items updated"));
    tap("OK");
    EXPECT_FALSE(sees("Kitchen"));
    EXPECT_FALSE(sees("device_list"));
    EXPECT_THAT(gateway.home.areas, SizeIs(4));
}

// Neither the removal nor the list read at once gets its answer in time, and the link stays up: the list
// read once the gateway is heard from tells the deletion done.
TEST_P(AreasJourney, AnAreaDeletedInASilenceGoesOnceTheGatewayIsHeardAgain)
{
    startInSampleHome();
    if (isTablet())
        openArea("Garage");
    // Read before the freeze, because the deletion and the wait for its message use up simulated
    // time of their own.
    const Milliseconds frozenAt = Clock::elapsed();
    gateway.server.freeze();
    deleteArea("Garage");
    waitFor(AwaitedAnswer::text("removal"));
    EXPECT_TRUE(sees("tile_group > Garage"));
    // Fills the silence up to 27 s in all: after 12 s already spent, it advances by 15 s.
    clock.advance(27s - (Clock::elapsed() - frozenAt));
    gateway.server.thaw();

    waitUntilGone("tile_group > Garage", 3s);
    EXPECT_TRUE(sees("Area deleted."));
    EXPECT_THAT(gateway.home.areas, SizeIs(4));
    EXPECT_FALSE(sees("device_list"));
    EXPECT_TRUE(communications().IsConnected());
}

TEST_P(AreasJourney, TheWayToTheSecurityPageTakesThePinOfAGatewayThatHasOne)
{
    sim::installSampleHome(gateway);
    gateway.settings.recoveryMail.clear();
    addConnection();
    start();
    waitFor("pin_popup");
    tap("Cancel");
    // Asking for the mail again after a cancel must not bring the popup back within the same run.
    communications().GetRecoverMail(true);
    finishRequests();
    EXPECT_FALSE(sees("pin_popup"));
    EXPECT_FALSE(communications().firs_time_run);

    // A new start asks again, since the cancelled popup left the flag unset.
    start();
    waitFor("pin_popup");
    type("pin_txt", sim::SAMPLE_PIN.toString());
    tap("OK");
    waitUntil([] { return communications().firs_time_run; });
}

TEST_P(AreasJourney, StoredCredentialsLogInBeforeAnyConnection)
{
    storeCloudCredentials("long enough");
    start(web().settings());
    waitUntil([] { return communications().UserLoggedIn(); });

    // The running app has to go first, so that the next start logs in from what is stored.
    app.reset();
    addConnection();
    PersistenceController::Instance().saveEncrypted(PersistenceController::CLOUD_PASS, "outdated");
    start();
    waitFor("Login error");
    // A connection is saved, yet no request reaches the gateway once the cloud login has failed.
    EXPECT_THAT(gateway.server.methods(), IsEmpty());
}

// TEST_P bodies run only for an instantiated suite; this runs each of them in both layouts.
IN_BOTH_LAYOUTS(AreasJourney);

} // namespace

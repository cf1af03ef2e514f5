/*
 * Checks how the cloud's gateway records are turned into connections, merged with the saved ones,
 * sent back, unlinked and discovered. The tests drive communications() against a simulated cloud
 * and a simulated gateway, then compare the events raised, the local store and the cloud's own
 * list. Requests and timeouts move on when a test settles or advances the clock, so what depends
 * on an answer is checked after that step.
 */
#include "platform/Digest.h"
#include "shared/CloudFixture.h"
#include "shared/UserMessages.h"

#include <QJsonDocument>

namespace {

using CloudGateway = CloudFixture;
using testing::ElementsAre;

constexpr auto LOOPBACK = "127.0.0.1";
// Nothing is expected to listen here, so a probe fails at once instead of running into a timeout.
constexpr int CLOSED_PORT = 1;

QJsonObject json(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

TEST_F(CloudGateway, RecordsBecomeConnections)
{
    // The sparse record below has no password and gets the digest of this setting, which must
    // therefore be in place before the records are converted.
    restart({{"secrets/default_gateway_password", "factory"}});
    // Numbers may come as text and text as numbers: the hid 1234 becomes "1234", and the port
    // "80/tcp" is read as 80. The x_ pair fills the main address, the plain ip and port the local
    // one.
    const QJsonObject full = json(R"({"name": "Home", "hid": 1234, "x_ip": "x", "x_port": "80/tcp", "ip": "l",
        "port": 15000, "password": "digest", "inner_clientid": "7", "_owner": "owner", "_id": "id",
        "user_ip": "u", "user_port": "81", "last_changed_at": "1700000000.5"})");
    EXPECT_EQ(communications().InitializeConnection(full, "me"), (Connection{.ConnectionID = 7,
                                                                             .ConnectionCloudID = "id",
                                                                             .ConnectionName = "Home",
                                                                             .Hostname = "x",
                                                                             .Port = 80,
                                                                             .Password = "digest",
                                                                             .LocalHostName = "l",
                                                                             .LocalPort = 15000,
                                                                             .HID = "1234",
                                                                             .Timestamp = 1700000000.5,
                                                                             .UserID = "owner",
                                                                             .UserHost = "u",
                                                                             .UserPort = 81}));

    const QJsonObject sparse =
        json(R"({"name": "", "type": "Hub", "hid": "AB", "port": "none", "_owner": null,
        "user_port": null, "last_changed_at": "never"})");
    // Values that cannot be read leave their field unset: "none" gives no local port and "never"
    // no timestamp. The null owner is replaced by the second argument, a missing inner_clientid
    // gives -1, and the name is put together from type and hid.
    EXPECT_EQ(communications().InitializeConnection(sparse, "me"),
              (Connection{.ConnectionID = -1,
                          .ConnectionName = "Hub AB",
                          .Password = sha1Text(u"factory"),
                          .HID = "AB",
                          .UserID = "me"}));
}

TEST_F(CloudGateway, AMergeKeepsTheNewerCopyOnBothSides)
{
    // AA has no timestamp here, so the cloud's copy wins. BB is dated 200 here against 100 there,
    // so the local name wins and has to be sent up. CC exists only in the cloud, and DD belongs to
    // another owner and must not show up.
    store().saveServerConnection({.ConnectionName = "Stale here", .HID = "AA"});
    store().saveServerConnection({.ConnectionName = "Newer here", .HID = "BB", .Timestamp = 200});
    web().cloud.addGateway(
        {.owner = userId, .name = "Newer there", .hid = "AA", .lastChanged = 2'000'000'000});
    web().cloud.addGateway({.owner = userId, .name = "Stale there", .hid = "BB", .lastChanged = 100});
    web().cloud.addGateway({.owner = userId, .name = "Only there", .hid = "CC", .clientId = 1});
    web().cloud.addGateway({.owner = "other", .name = "Theirs", .hid = "DD"});
    EventLog lists(communications(), Events::IMPORTED_CONNECTIONS_DATA_ARRIVED);
    EventLog errors(communications(), Events::IMPORT_CONNECTIONS_ERROR);

    // Sent before the login, this request is turned down; its error has arrived by the time
    // logIn() has settled the clock.
    communications().CloudRequestGateways();
    logIn();
    EXPECT_THAT(errors.all(), ElementsAre("You are not logged in"));
    communications().CloudRequestGateways();
    clock.settle();
    EXPECT_EQ(communications().CloudData().value().gateways, lists.last());
    // The merge itself has to trigger the upload: exactly one synchronize request follows, and it
    // renames BB in the cloud.
    store().syncConnections(lists.last(), true, false);
    clock.settle();

    const QList<Connection> saved = store().loadConnections();
    EXPECT_THAT(names(saved), ElementsAre("Newer there", "Newer here", "Only there"));
    EXPECT_EQ(web().requests("/cloud/gateway/synchronize").size(), 1);
    EXPECT_EQ(web().cloud.gateways[1].name, "Newer here");
    // Although the local copy of BB won, it still takes over the id that the cloud uses for it.
    EXPECT_EQ(saved.value(1).ConnectionCloudID, web().cloud.gateways[1].id);

    web().serve("/cloud/user/gateways", R"({"success": 1})");
    communications().CloudRequestGateways();
    clock.settle();
    // A reply without a gateway list is announced as an empty list, but the three gateways already
    // held in CloudData() stay.
    EXPECT_TRUE(lists.last().isEmpty());
    EXPECT_EQ(communications().CloudData().value().gateways.value().size(), 3);
}

TEST_F(CloudGateway, SynchronizingStopsAtAGatewayThatIsRefused)
{
    logIn();
    // BB already belongs to another account, so the second of the three gateways is the one
    // refused.
    web().cloud.addGateway({.owner = "other", .hid = "BB"});
    for (const char *hid : {"AA", "BB", "CC"}) {
        store().saveServerConnection({.ConnectionName = "N",
                                      .LocalHostName = "l",
                                      .LocalPort = 2,
                                      .HID = hid,
                                      .Timestamp = 5,
                                      .UserID = userId});
    }
    EventLog synced(communications(), Events::GATEWAY_SYNC_SUCCESS);
    EventLog errors(communications(), Events::GATEWAY_SYNC_ERROR);
    EventLog messages(UserMessages::Instance(), UserMessages::SHOW);

    communications().CloudSyncConnections(store().loadConnections());
    clock.settle();
    const sim::Fields form = lastRequest().formFields();
    // Each connection is one JSON field named by its index in the list, so BB is field 1 although
    // its inner_clientid is 2.
    EXPECT_THAT(form.keys(), ElementsAre("0", "1", "2", "count", "is_discover"));
    EXPECT_EQ(form["is_discover"], "false");
    EXPECT_EQ(json(form["1"]),
              json(R"({"ip": "l", "port": 2, "x_ip": null, "x_port": null, "inner_clientid": 2,
        "hid": "BB", "cloud_id": null, "name": "N", "password": "", "last_changed_at": 5, "user_ip": null,
        "user_port": null})"));
    EXPECT_THAT(messages.all(), ElementsAre(UserMessage{
                                    "Sync Error", "Not updated: this gateway belongs to another account.\n"
                                                  "Please delete this gateway and add it again."}));
    // The refusal reaches the user as a message only; neither of the two sync events is raised.
    EXPECT_EQ(synced.count() + errors.count(), 0);
    // AA was accepted before BB and has its cloud id. CC comes after the refusal and gets none, so
    // a partial result is kept up to the refused gateway.
    EXPECT_TRUE(store().findConnection(1).value().ConnectionCloudID);
    EXPECT_FALSE(store().findConnection(3).value().ConnectionCloudID);

    // Sent alone and with the second argument true, CC is accepted, and its date in the cloud
    // becomes the current time instead of the 5 it carries.
    communications().CloudSyncConnections({store().findConnection(3).value()}, true);
    clock.settle();
    EXPECT_EQ(synced.count(), 1);
    EXPECT_EQ(web().cloud.gateways.last().lastChanged, Clock::now().toSecsSinceEpoch());
}

TEST_F(CloudGateway, OnlyAnAcceptedPasswordOfALoggedInUserGoesToTheCloud)
{
    const auto setPassword = [&](const QString &password) {
        communications().setPassword(password);
        finishRequests();
    };
    connectToGateway();
    // Nobody is logged in at this point, so this password change must not cause a cloud request.
    setPassword("logged out");
    logIn();
    // The refusal is used up by one call, so the third password goes through without clearing the
    // faults.
    gateway.server.faults.refuse("Sys_SetPassword");
    setPassword("refused");
    EXPECT_TRUE(web().requests("/cloud/gateway/").isEmpty());

    setPassword("accepted");
    // The cloud held no gateway until now: the accepted password creates the record, which carries
    // the digest instead of the plain text.
    ASSERT_EQ(web().cloud.gateways.size(), 1);
    EXPECT_EQ(web().cloud.gateways.first().passwordDigest, sha1Text(u"accepted"));
}

TEST_F(CloudGateway, UnlinksByGatewayIdOrElseByEncodedCloudId)
{
    logIn();
    web().cloud.addGateway({.id = "first", .owner = userId, .hid = "AA"});
    // The slash, ? and # in this id would change the meaning of the request if they were inserted
    // unencoded.
    web().cloud.addGateway({.id = "../a?b#c", .owner = userId});
    EventLog unlinked(communications(), Events::GATEWAY_UNLINK_SUCCESS);
    EventLog errors(communications(), Events::GATEWAY_UNLINK_ERROR);

    // This cloud id matches nothing, so the unlink can succeed only through the hid.
    const Connection byGatewayId{.ConnectionCloudID = "unknown", .HID = "AA"};
    for (const Connection &connection :
         {byGatewayId, Connection{.ConnectionCloudID = "../a?b#c", .HID = ""}, byGatewayId, Connection()}) {
        communications().CloudUnlinkGateway(connection);
        clock.settle();
    }
    // The four calls give two successes, then an error because AA is already unlinked, then
    // nothing: a default Connection has neither id, so it makes no request and raises no event.
    // Hence three requests.
    EXPECT_EQ(unlinked.count(), 2);
    EXPECT_THAT(errors.all(), ElementsAre("gateway:is not linked to this account\n"));
    EXPECT_EQ(web().requests("/cloud/gateway/unlink").size(), 3);
}

TEST_F(CloudGateway, DiscoveryProbesEachGatewayAndMarksItBeforeAnyoneHears)
{
    const auto addNearby = [&](const QString &name, int localPort, int remotePort) {
        web().cloud.addGateway({.name = name,
                                .localHost = LOOPBACK,
                                .localPort = localPort,
                                .remoteHost = LOOPBACK,
                                .remotePort = remotePort,
                                .nearby = true});
    };
    // Off has no working address, Local answers only at its local one and Remote only at its
    // remote one. Far away is not marked as nearby and must be left out of the result.
    addNearby("Off", CLOSED_PORT, CLOSED_PORT);
    addNearby("Local", gateway.port(), 0);
    addNearby("Remote", CLOSED_PORT, gateway.port());
    web().cloud.addGateway({.name = "Far away"});
    logIn();

    const auto discovered = [] { return communications().CloudData().value().discovered_gateways.value(); };
    EventLog failures(communications(), Events::GATEWAY_CONNECTION_ERROR);
    EventLog errors(communications(), Events::DEVICE_DISCOVERY_ERROR);
    QList<qsizetype> reachableCounts;
    // Counts the marked gateways at the moment of each success. The counts 1 and 2 require that a
    // gateway is marked before its own event is raised; marking it afterwards would give 0 and 1.
    communications().subscribe(Events::GATEWAY_CONNECTION_SUCCESS, &failures, [&] {
        reachableCounts.append(std::ranges::count_if(discovered(), &Connection::Reachable));
    });

    communications().CloudDiscoverDevices();
    // The refused connections of Off are reported within 99 ms, while a successful probe takes
    // longer. By 99 + 101 = 200 ms both reachable gateways have answered.
    clock.advance(99ms);
    EXPECT_THAT(names(failures.all()), ElementsAre("Off"));
    EXPECT_TRUE(reachableCounts.isEmpty());
    clock.advance(101ms);
    EXPECT_THAT(reachableCounts, ElementsAre(1, 2));

    // Leaves time for late timeouts; the totals below show that no further failure comes in.
    clock.advance(1min);
    const QList<Connection> found = discovered();
    ASSERT_THAT(names(found), ElementsAre("Off", "Local", "Remote"));
    EXPECT_FALSE(found[0].Reachable);
    // The flag tells which address answered: it is set for Local and not for Remote.
    EXPECT_TRUE(found[1].LocalConnectionActive);
    EXPECT_FALSE(found[2].LocalConnectionActive);
    // The cloud records were added without an owner, so the logged-in user is filled in.
    EXPECT_EQ(found[1].UserID, userId);
    // No probe leaves its link open once the result is known.
    EXPECT_EQ(gateway.server.linkCount(), 0);
    EXPECT_EQ(failures.count() + errors.count(), 1);
}

TEST_F(CloudGateway, DiscoveryGivesUpAfterTwentySecondsAndOtherRequestsAfterThirtyOfSilence)
{
    EventLog discoveryErrors(communications(), Events::DEVICE_DISCOVERY_ERROR);
    EventLog listErrors(communications(), Events::IMPORT_CONNECTIONS_ERROR);
    web().setFault(Web::CLOUD, Web::Fault::Silent);
    // Both requests start at the same moment, so discovery ends at 19,999 + 1 = 20,000 ms and the
    // list request at 20,000 + 9,999 + 1 = 30,000 ms. Nobody is logged in, yet neither call is
    // turned down early: the errors come with the timeouts.
    communications().CloudDiscoverDevices();
    communications().CloudRequestGateways();
    clock.advance(19'999ms);
    EXPECT_TRUE(discoveryErrors.isEmpty());
    clock.advance(1ms);
    EXPECT_EQ(discoveryErrors.count(), 1);
    clock.advance(9'999ms);
    EXPECT_TRUE(listErrors.isEmpty());
    clock.advance(1ms);
    EXPECT_EQ(listErrors.count(), 1);
    // After another minute the total is still two, so neither timeout is reported twice.
    clock.advance(1min);
    EXPECT_EQ(discoveryErrors.count() + listErrors.count(), 2);
}

TEST_F(CloudGateway, AProbeOfASilentGatewayEndsAfterFiveSecondsAnAttempt)
{
    gateway.server.faults.drop("Sys_Authenticate", sim::ALWAYS);
    EventLog failures(communications(), Events::GATEWAY_CONNECTION_ERROR);

    // With LocalConnectionActive set the probe makes two attempts of five seconds and fails at
    // 10,000 ms; without it, a single attempt fails at 5,000 ms. Each round starts with an empty
    // log.
    for (const bool twice : {false, true}) {
        failures.clear();
        // The local host has no port, so it is passed over.
        EXPECT_TRUE(communications().checkGatewayConnectivity({.Hostname = LOOPBACK,
                                                               .Port = gateway.port(),
                                                               .LocalHostName = LOOPBACK,
                                                               .LocalConnectionActive = twice}));
        clock.advance(twice ? 9999ms : 4999ms);
        EXPECT_TRUE(failures.isEmpty());
        clock.advance(1ms);
        EXPECT_EQ(failures.count(), 1);
    }

    gateway.server.faults.clear();
    gateway.server.faults.closeLink("Sys_Authenticate");
    communications().checkGatewayConnectivity({.Hostname = LOOPBACK, .Port = gateway.port()});
    // A closed link ends the probe without the five-second wait, so settling is enough. The count
    // of 2 includes the failure left from the last round.
    clock.settle();
    EXPECT_EQ(failures.count(), 2);

    // With no address to try, the call returns false and raises the failure before it returns,
    // which is why the clock is not moved here.
    EXPECT_FALSE(communications().checkGatewayConnectivity(
        {.Hostname = LOOPBACK, .LocalHostName = "", .LocalPort = 80}));
    EXPECT_EQ(failures.count(), 3);
}

} // namespace

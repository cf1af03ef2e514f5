/*
 * Drives the cloud account calls against a simulated web service and checks the events, the stored
 * settings and the requests that result. Calls return before their answer, so a test subscribes an
 * EventLog first, makes the call, and then moves the test clock to let the answers and timeouts
 * happen. Faults set on the service imitate silence, outages and unreadable replies. The tests
 * share the fixture's store, service and core, and restart() brings the core up again with other
 * settings.
 */
#include "shared/CloudFixture.h"
#include "shared/controllers/cloud/CloudRequests.h"
#include "support/RefusingTlsServer.h"
#include "utils/CookieManager.h"

namespace {

using Cloud = CloudFixture;
using testing::ElementsAre;

TEST_F(Cloud, LoginSetsTheAccountAndTheTemperatureUnit)
{
    EventLog loggedIn(communications(), Events::LOGIN_SUCCESSFUL);
    // The address is typed with spaces and a capital, and must reach the service as EMAIL.
    communications().CloudLogin(" Ada @Example.test", PASSWORD);
    clock.settle();

    EXPECT_EQ(lastRequest().formFields(),
              (sim::Fields{{"username", EMAIL}, {"password", PASSWORD}, {"format", "json"}}));
    // A login carries no session header.
    EXPECT_FALSE(lastRequest().headers.contains("x-cookie"));
    EXPECT_EQ(loggedIn.count(), 1);
    EXPECT_TRUE(communications().UserLoggedIn());
    EXPECT_EQ(communications().CloudData(),
              (CloudAccountData{.user_name = "Ada",
                                .email = EMAIL,
                                .user_id = userId,
                                .user = CloudUser{userId, "Ada", "Byron", EMAIL, "celsius"},
                                .tempfmt = "celsius"}));
    EXPECT_EQ(store().load("temp_type"), "celsius");

    // The gateway list is asked for before the second login and must still be in the account data
    // after it. That login also finds a user without a temperature unit, for which fahrenheit is
    // stored.
    communications().CloudRequestGateways();
    web().cloud.users.first().tempfmt.clear();
    logIn();
    EXPECT_EQ(store().load("temp_type"), "fahrenheit");
    EXPECT_TRUE(communications().CloudData()->gateways);
}

TEST_F(Cloud, LoginWaitsForTheConfiguration)
{
    // The core is not started yet, so neither call can be sent. Starting it after 2500 ms does not
    // send the login at once: it goes out 3000 ms after the call (2500 + 499 + 1). The gateway
    // request made before the login is not sent later, hence the single request.
    restart({}, Start::Later);
    communications().CloudRequestGateways();
    communications().CloudLogin(EMAIL, PASSWORD);
    clock.advance(2500ms);
    core->start();
    clock.advance(499ms);
    EXPECT_TRUE(web().requests(Web::CLOUD).isEmpty());
    clock.advance(1ms);
    EXPECT_TRUE(communications().UserLoggedIn());
    EXPECT_EQ(web().requests(Web::CLOUD).size(), 1);
}

// Silence, an outage or an unreadable reply says nothing of the password, which the next start tries again.
TEST_F(Cloud, AFailedLoginErasesThePasswordOnlyWhenTheServiceRefusesIt)
{
    EventLog errors(communications(), Events::LOGIN_ERROR);
    // Each attempt begins with remember(), since an earlier refusal has erased the password. The
    // 30 seconds are long enough for a silent service to count as failed.
    const auto passwordSurvives = [&](const QString &password) {
        remember();
        communications().CloudLogin(EMAIL, password);
        clock.advance(30s);
        return store().loadEncrypted("cloud_pass").has_value();
    };

    EXPECT_FALSE(passwordSurvives("wrong"));
    for (const auto fault : FAULTS) {
        web().setFault(Web::CLOUD, fault);
        EXPECT_TRUE(passwordSurvives(PASSWORD));
    }
    web().setFault(Web::CLOUD, Web::Fault::None);
    // A 401 is a refusal even without a success field in its body, so the password goes. The 503
    // below says success is false, but its status marks an outage and the password stays.
    web().serve("/cloud/user/login", R"({"message": "Locked"})", 401);
    EXPECT_FALSE(passwordSurvives(PASSWORD));
    // An outage that explains itself.
    web().serve("/cloud/user/login", R"({"success": false, "message": "Down for maintenance"})", 503);
    EXPECT_TRUE(passwordSurvives(PASSWORD));
    // Success without any user data is not a usable login, yet it is no refusal either.
    web().serve("/cloud/user/login", R"({"success": true})");
    EXPECT_TRUE(passwordSurvives(PASSWORD));

    const QString silence = CloudReply::NO_ANSWER;
    // In order: the wrong password, the four faults, the 401, the 503 and the success without a
    // user. The service's own message is passed on where it gave one.
    EXPECT_THAT(errors.all(), ElementsAre("Invalid email or password", silence, "", silence, silence,
                                          "Locked", "Down for maintenance", ""));
    EXPECT_FALSE(communications().UserLoggedIn());
}

TEST_F(Cloud, TheLoginRenewsItselfUntilLogout)
{
    EventLog lists(communications(), Events::IMPORTED_CONNECTIONS_DATA_ARRIVED);
    remember();
    logIn();
    clock.advance(150min);
    // The first login and two renewals make three. The gateway request that follows shows that the
    // renewed session works.
    EXPECT_EQ(web().requests("/cloud/user/login").size(), 3);
    communications().CloudRequestGateways();
    clock.settle();
    EXPECT_EQ(lists.count(), 1);

    communications().CloudLogout();
    // Logging out must also stop the renewal, or the user would be logged in again unasked.
    clock.advance(5h);
    EXPECT_EQ(web().requests("/cloud/user/login").size(), 3);
}

TEST_F(Cloud, ALoginAnsweredAfterALogoutIsIgnored)
{
    logIn();
    // Silence is set for the login path alone, so the logout is answered while the second login is
    // still waiting.
    web().setFault("/cloud/user/login", Web::Fault::Silent);
    logIn();
    communications().CloudLogout();
    clock.settle();
    web().setFault("/cloud/user/login", Web::Fault::None);
    clock.settle();
    EXPECT_FALSE(communications().UserLoggedIn());
    // The late login must not bring back a session cookie either.
    EXPECT_EQ(CookieManager::Instance().getCookies(web().address()), "");
}

TEST_F(Cloud, LogoutDeletesOnlyTheUsersConnectionsAndNeedsAReply)
{
    store().saveServerConnection({.ConnectionName = "Nobody's"});
    store().saveServerConnection({.ConnectionName = "Mine", .UserID = userId});
    store().saveServerConnection({.ConnectionName = "Theirs", .UserID = "other"});
    logIn();
    QStringList namesAtLogout;
    // The handler reads the account during the event, and value() throws on an empty optional. The
    // account data may therefore be cleared only after the event has been sent.
    communications().subscribe(Events::LOGOUT_SUCCESSFUL, &communications(),
                               [&] { namesAtLogout.append(communications().CloudData().value().user_name); });

    // A failed logout keeps the user logged in, although the cookies are already gone.
    web().setFault(Web::CLOUD, Web::Fault::Failing);
    communications().CloudLogout();
    clock.settle();
    EXPECT_TRUE(communications().UserLoggedIn());
    EXPECT_EQ(CookieManager::Instance().getCookies(web().address()), "");

    // An unreadable reply is enough to complete the logout; what counts is that the service
    // answered.
    web().setFault(Web::CLOUD, Web::Fault::Garbled);
    communications().CloudLogout();
    clock.settle();
    EXPECT_THAT(namesAtLogout, ElementsAre("Ada"));
    EXPECT_TRUE(communications().UserLoggedOut());
    EXPECT_FALSE(communications().CloudData());
    // A connection without a user belongs to nobody and outlives the logout, as does another
    // user's.
    EXPECT_THAT(names(store().loadConnections(true)), ElementsAre("Nobody's", "Theirs"));

    web().setFault(Web::CLOUD, Web::Fault::None);
    logIn();
    EXPECT_FALSE(communications().UserLoggedOut());
}

TEST_F(Cloud, LogoutGivesBackWhatTheUserHadSavedUnderItsOwnName)
{
    // This connection has the same HID as the account's "Home", so the import takes it over and
    // renames it instead of adding a second one.
    store().saveServerConnection({.ConnectionName = "Sample home", .HID = "00A1B2C3D4E5"});
    logIn();
    const QList<Connection> account{
        {.ConnectionID = -1,
         .ConnectionName = "Home",
         .HID = "00A1B2C3D4E5",
         .Timestamp = 4e9,
         .UserID = userId},
        {.ConnectionID = -1, .ConnectionName = "Workshop", .HID = "00A1B2C3D4F6", .UserID = userId},
    };
    // A second import finds the gateway already the account's.
    for (int import = 0; import < 2; ++import)
        store().syncConnections(account, true, false);
    ASSERT_THAT(names(store().loadConnections()), ElementsAre("Home", "Workshop"));

    communications().CloudLogout();
    clock.settle();
    const QList<Connection> kept = store().loadConnections(true);
    EXPECT_THAT(names(kept), ElementsAre("Sample home"));
    EXPECT_EQ(kept[0].UserID, std::nullopt);
    EXPECT_EQ(kept[0].OwnName, std::nullopt);
    EXPECT_TRUE(kept[0].DefaultConnection);
}

TEST_F(Cloud, CreatesAndUpdatesAnAccount)
{
    EventLog saved(communications(), Events::REGISTER_SUCCESS);
    EventLog errors(communications(), Events::REGISTER_ERROR);
    // EMAIL already has an account, so this call gives the one expected error and the next one
    // succeeds.
    communications().CloudRegister("Ada", "Again", EMAIL, "long enough");
    communications().CloudRegister("Bo", "Li", "bo@example.test", "long enough");
    clock.settle();
    EXPECT_THAT(errors.all(), ElementsAre("This email is already registered"));
    EXPECT_EQ(store().load("temp_type"), "fahrenheit");

    communications().CloudRegister("Bob", "Li", "bo@example.test", "", "celsius", true);
    clock.settle();
    EXPECT_EQ(lastRequest().method, "PUT");
    // This update leaves the password as it was at creation; the later one passes a new password
    // and replaces it.
    EXPECT_EQ(web().cloud.users.last().password, "long enough");
    EXPECT_EQ(communications().CloudData().value().user_name, "Bob");
    EXPECT_EQ(store().load("temp_type"), "celsius");

    // After initialize("web") an update is sent as a POST instead of a PUT.
    communications().initialize("web");
    communications().CloudRegister("Bob", "Li", "bo@example.test", "a new one", "celsius", true);
    clock.settle();
    EXPECT_EQ(lastRequest().method, "POST");
    EXPECT_EQ(web().cloud.users.last().password, "a new one");
    // One creation and two updates; both kinds report through the same event.
    EXPECT_EQ(saved.count(), 3);
}

TEST_F(Cloud, RecoveryPassesTheServicesVerdictOn)
{
    EventLog replies(communications(), Events::ON_ACCOUNT_PASS_RECOVER);
    for (const char *email : {EMAIL, "nobody@example.test"}) {
        communications().recoverAccountPassword(email);
        clock.settle();
    }
    // A refusal is still an answer, so it arrives in the normal event with false and not in the
    // error event.
    EXPECT_THAT(replies.all(), ElementsAre(RecoveryReply{true, "We sent you the instructions by email"},
                                           RecoveryReply{false, "There is no account with this email"}));
}

TEST_F(Cloud, EveryRequestEndsInItsErrorEvent)
{
    // Starts five different requests at once and expects one error from each. The logs are joined
    // in a fixed order, so the texts need not follow the order in which the errors arrived.
    const auto expectErrors = [&](Milliseconds wait, const QStringList &texts) {
        EventLog registering(communications(), Events::REGISTER_ERROR);
        EventLog listing(communications(), Events::IMPORT_CONNECTIONS_ERROR);
        EventLog discovering(communications(), Events::DEVICE_DISCOVERY_ERROR);
        EventLog syncing(communications(), Events::GATEWAY_SYNC_ERROR);
        EventLog unlinking(communications(), Events::GATEWAY_UNLINK_ERROR);
        communications().CloudRegister("A", "B", EMAIL, PASSWORD);
        communications().CloudRequestGateways();
        communications().CloudDiscoverDevices();
        communications().CloudSyncConnections({Connection()});
        communications().CloudUnlinkGateway({.HID = "AA"});
        clock.advance(wait);
        EXPECT_EQ(registering.all() + listing.all() + discovering.all() + syncing.all() + unlinking.all(),
                  texts);
    };

    EventLog recovering(communications(), Events::ON_ACCOUNT_PASS_RECOVER_ERROR);
    for (const auto fault : FAULTS) {
        web().setFault(Web::CLOUD, fault);
        communications().recoverAccountPassword(EMAIL);
        expectErrors(30s, QStringList(5, fault == Web::Fault::Garbled ? "" : CloudReply::NO_ANSWER));
    }
    // Recovery is tried once per fault, outside the helper, which makes four.
    EXPECT_EQ(recovering.count(), 4);

    web().setFault(Web::CLOUD, Web::Fault::None);
    // These replies are valid JSON but do not report success. Some requests then supply a text of
    // their own.
    for (const char *path :
         {"user/create", "user/gateways", "gateway/byip", "gateway/synchronize", "gateway/unlink"})
        web().serve(QString(Web::CLOUD) + path, "{}");
    expectErrors(0s, {"Error saving your account info, please try again", "", "",
                      "Error synchronizing gateways, please restart the App and try again",
                      "Error when deleting your gateways, please try again"});

    restart({{"servers/cloud_account", ""}});
    // No time passes here, so the errors must come without waiting for a timeout.
    expectErrors(0s, QStringList(5, CloudReply::NO_ANSWER));
}

TEST(CloudRequests, OnlyHttpsOrThisMachineIsAPrivateRoute)
{
    // Any host will do over https. Plain http needs a loopback host: the whole IPv4 127 block,
    // ::1, or localhost in any letter case.
    for (const char *address :
         {"https://account.example.test/api/", "https://192.0.2.7:8443/", "http://127.0.0.1:8080/cloud/",
          "http://127.9.0.1/", "http://[::1]:80/", "http://LocalHost/api/"})
        EXPECT_TRUE(CloudRequests::isPrivateRoute(QUrl(address))) << address;
    // Near misses: the address just past the 127 block, ::2, a name that merely begins with
    // localhost, and an ordinary IPv4 address written in its IPv6 form.
    for (const char *address :
         {"http://account.example.test/api/", "http://192.0.2.7/", "http://0.0.0.0/", "http://128.0.0.1/",
          "http://[::2]/", "http://localhost.example.test/", "http://[::ffff:c000:207]/"})
        EXPECT_FALSE(CloudRequests::isPrivateRoute(QUrl(address))) << address;
}

// The account's password, and the gateways' addresses and login digests, would cross the network in the
// clear: nothing is sent. 0.0.0.0 leads to this machine too, but not by a loopback name.
TEST_F(Cloud, NothingGoesToAnAccountServiceOverPlainHttp)
{
    // The port is that of the simulated service, so a request sent by mistake would arrive there
    // and be seen. An unreachable address would prove nothing.
    restart({{"servers/cloud_account", QString("http://0.0.0.0:%1%2").arg(web().port()).arg(Web::CLOUD)}});
    EventLog loginErrors(communications(), Events::LOGIN_ERROR);
    EventLog registering(communications(), Events::REGISTER_ERROR);
    EventLog syncing(communications(), Events::GATEWAY_SYNC_ERROR);
    communications().CloudLogin(EMAIL, PASSWORD);
    communications().CloudRegister("A", "B", EMAIL, PASSWORD);
    communications().CloudSyncConnections({Connection()});
    clock.settle();

    EXPECT_TRUE(web().requests(Web::CLOUD).isEmpty());
    EXPECT_FALSE(communications().UserLoggedIn());
    EXPECT_EQ(loginErrors.all() + registering.all() + syncing.all(),
              QStringList(3, CloudReply::INSECURE_ADDRESS));
}

TEST_F(Cloud, AServiceWhoseIdentityCannotBeVerifiedIsToldAsSuch)
{
    const RefusingTlsServer service;
    restart({{"servers/cloud_account", service.address("/cloud/")}});
    EventLog loginErrors(communications(), Events::LOGIN_ERROR);
    remember();
    communications().CloudLogin(EMAIL, PASSWORD);
    clock.advance(30s);
    // The user is told of the certificate and not of a missing answer. The service has not judged
    // the password, so it stays stored.
    EXPECT_EQ(loginErrors.all(), QStringList{CloudReply::UNVERIFIED_CERTIFICATE});
    EXPECT_EQ(store().loadEncrypted("cloud_pass"), PASSWORD);
}

} // namespace

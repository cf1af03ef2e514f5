/*
 * Runs the app's connection logic against simulated gateways on a simulated clock, and checks
 * which states it tells, how many addresses it tries and when it looks again. A test typically
 * saves a connection, sets the gateway's behaviour, starts a request and moves the clock; the
 * event logs then hold what was told, in order. The fixture's helpers read one shared log of state
 * changes, so a test clears it before a stretch that it wants to count by itself. A cycle makes up
 * to three passes over the addresses it has, which is where the expected numbers of attempts come
 * from.
 */
#include "fixtures/CoreFixture.h"
#include "platform/Digest.h"
#include "shared/controllers/CacheManager.h"
#include "shared/controllers/NotificationsManager.h"
#include "shared/controllers/PersistenceController.h"
#include "shared/controllers/gateway/GatewayConnection.h"

using namespace testing;

namespace {

using Events = VelluneCommunicationEvent;
using enum CommunicationState;

// Adds to the core fixture a second gateway, switched off at the start, and a log of state changes
// with helpers that read it.
class ConnectionCycleTest : public CoreTest
{
protected:
    // The port can still be asked for while the server is off, so a connection can name it. A test
    // may also switch this gateway on later.
    ConnectionCycleTest() { offline.server.setOnline(false); }

    /// Local and remote address both lead nowhere.
    Connection unreachable() const
    {
        // Starting from the fixture's connection keeps its password and other fields; only the
        // addresses change. A test that needs one route to work puts a live port back afterwards.
        Connection connection = gatewayConnection();
        connection.LocalPort = offline.port();
        connection.Hostname = connection.LocalHostName;
        connection.Port = offline.port();
        return connection;
    }

    // The states told since the log was last cleared, oldest first and with repeats kept, so that
    // a test can check order and number together.
    QList<CommunicationState> states() const
    {
        QList<CommunicationState> result;
        for (const auto &change : changes.all())
            result.append(change.State);
        return result;
    }

    // Counts the state told as a cycle turns to an address. Two dead addresses over three passes
    // give 6. A direct connect() tells no such state and so adds nothing here.
    qsizetype attempts() const { return states().count(ON_CONNECTION_SOURCE_CHANGED); }

    // True once any final state is in the log, whatever follows it. An end left over from an
    // earlier request counts too, so the log has to be cleared before waiting on this.
    bool hasEnded() const
    {
        const QList<CommunicationState> told = states();
        return told.contains(ON_SERVER_READY) || told.contains(ON_CONNECTIONERROR)
               || told.contains(ON_AUTHETICATIONERROR);
    }

    /// Lets a request run until it has read the gateway or failed.
    void request()
    {
        // Without this, the end of an earlier request would satisfy the wait below at once.
        changes.clear();
        communications().connectToAvailableConnections();
        // A failed ASSERT leaves only this helper; the test that called it goes on with its next
        // line.
        ASSERT_TRUE(clock.advanceUntil([this] { return hasEnded(); }));
        finishRequests();
    }

    /// Lets time pass until the app is connected, and tells how long that took.
    Milliseconds timeToConnect(Milliseconds limit = 5min)
    {
        // Measured on the simulated clock. The check below is an EXPECT because GoogleTest's fatal
        // assertions can't be used in a function that returns a value.
        const Milliseconds start = Clock::elapsed();
        EXPECT_TRUE(clock.advanceUntil([] { return communications().IsConnected(); }, limit));
        return Clock::elapsed() - start;
    }

    // The default id is that of the first connection a test saves. The result is empty once that
    // connection is deleted, which one test relies on.
    static std::optional<Connection> stored(int id = 1)
    {
        return PersistenceController::Instance().findConnection(id);
    }

    sim::Gateway offline;
    // Listens from construction on, so states told during a test's preparation stay in it until it
    // is cleared.
    EventLog<CommunicationStateChange> changes{communications(), Events::ON_COMMUNICATION_STATE_CHANGE};
};

TEST_F(ConnectionCycleTest, ConnectsLocallyAndReadsTheGatewayOnce)
{
    addConnection();
    request();

    // ElementsAre checks order and number at once: a second attempt or a state told twice fails
    // it.
    EXPECT_THAT(states(), ElementsAre(ON_CONNECTION_SOURCE_CHANGED, ON_CONNECTIONSUCCESS,
                                      ON_AUTHENTICATIONSUCCESS, ON_SERVER_READY));
    EXPECT_EQ(changes.all().first().Data, "Attempting connection...");
    // The firmware version is read ahead of the log, and the log request depends on it:
    // Sys_GetLogJson here, Sys_GetLog for a gateway that gives no version.
    EXPECT_THAT(gateway.server.methods(),
                ElementsAre("Sys_Authenticate", "Sys_GetFWVersion", "Sys_Ping", "Sys_GetPin",
                            "Sys_GetRecoverMail", "Areas_GetAreas", "Sys_GetLogJson"));
    EXPECT_TRUE(communications().IsConnected());
    EXPECT_EQ(communications().ServerVersion(), gateway.firmware.version);
    EXPECT_EQ(communications().ServerRevision(), gateway.firmware.revision);
    EXPECT_TRUE(stored()->Reachable);
    // The cycle has marked the saved connection reachable, and the app's own copy has to agree
    // with it field by field.
    EXPECT_EQ(communications().CurrentConnection(), stored());
}

TEST_F(ConnectionCycleTest, AGatewayWithoutAVersionHasNoFeatures)
{
    gateway.firmware.version.clear();
    connectToGateway();

    // An empty answer is replaced by a low version, which leads to the older Sys_GetLog.
    EXPECT_EQ(communications().ServerVersion(), "0.1");
    EXPECT_THAT(sent("Sys_GetLog"), SizeIs(1));
    // Asked about 1.14 by name, the feature is there. So the list does know it, and it was the
    // gateway's lack of a version that ruled it out above.
    EXPECT_TRUE(communications().IsFeaturePresent("get_log_json", std::nullopt, "1.14"));
}

TEST_F(ConnectionCycleTest, FallsBackToTheRemoteAddress)
{
    Connection connection = unreachable();
    connection.Port = gateway.port();
    // With an id the mediator could be asked. It is set here to show that this doesn't happen
    // while a saved address works.
    connection.HID = gateway.settings.gatewayId;
    addConnection(connection);
    request();

    EXPECT_TRUE(communications().IsConnected());
    // The dead local address is the first attempt, the remote one the second.
    EXPECT_EQ(attempts(), 2);
    EXPECT_THAT(mediator.requestedIds(), IsEmpty());
}

TEST_F(ConnectionCycleTest, FallsBackToTheMediatorAndSkipsAnAddressWithoutAPort)
{
    Connection connection = unreachable();
    // A remote address without a port can't be tried. Local and mediator make two attempts; a
    // third would mean that the incomplete address had been used.
    connection.Port.reset();
    // Saved in lower case, the id must still reach the mediator as the gateway itself spells it,
    // while ServerHID() keeps the saved spelling.
    connection.HID = gateway.settings.gatewayId.toLower();
    addConnection(connection);
    request();

    EXPECT_TRUE(communications().IsConnected());
    EXPECT_EQ(attempts(), 2);
    EXPECT_THAT(mediator.requestedIds(), ElementsAre(gateway.settings.gatewayId));
    EXPECT_EQ(communications().ServerHID(), connection.HID);
}

TEST_F(ConnectionCycleTest, GivesUpOnceAfterThreePasses)
{
    Connection connection = unreachable();
    connection.Reachable = true;
    // The returned copy carries the id it was saved under, so saving it again below changes that
    // entry.
    connection = addConnection(connection);
    request();
    // Two addresses in each of three passes make 6 attempts. The single error that ends the cycle
    // makes 7 states.
    EXPECT_EQ(attempts(), 6);
    EXPECT_THAT(states(), AllOf(SizeIs(7), Contains(ON_CONNECTIONERROR)));
    // It was saved as reachable, so the failed cycle must have cleared the mark.
    EXPECT_FALSE(stored()->Reachable);

    // The id adds a way through the mediator to each pass, so three passes now make 9 attempts,
    // even though this one leads nowhere.
    connection.HID = "UNKNOWN";
    addConnection(connection);
    request();
    EXPECT_EQ(attempts(), 9);
    EXPECT_EQ(states().count(ON_CONNECTIONERROR), 1);
    EXPECT_EQ(states().last(), ON_CONNECTIONERROR);
}

// Dead addresses fail at once, so without a pause three passes would be over before a gateway had
// time to come back.
TEST_F(ConnectionCycleTest, QuickFailuresArePacedOverTenSeconds)
{
    Connection localOnly = unreachable();
    // Leaves one address, so three passes make 3 attempts where both addresses make 6. The time
    // taken must be the same.
    localOnly.Hostname.reset();
    for (const auto &[connection, expected] : {std::pair{unreachable(), 6}, {localOnly, 3}}) {
        changes.clear();
        addConnection(connection);
        const Milliseconds start = Clock::elapsed();
        // Forced, so that the second round begins a cycle of its own whatever the first has left
        // behind.
        communications().connectToAvailableConnections(true);
        ASSERT_TRUE(clock.advanceUntil([&] { return states().contains(ON_CONNECTIONERROR); }));

        EXPECT_EQ(attempts(), expected);
        // The first two passes are each stretched to PASS_TIME; the third ends the cycle as soon
        // as it fails. That makes two pass times, plus under a second for the attempts themselves.
        EXPECT_GE(Clock::elapsed() - start, 2 * GatewayConnection::PASS_TIME);
        EXPECT_LT(Clock::elapsed() - start, 2 * GatewayConnection::PASS_TIME + 1s);
    }
}

TEST_F(ConnectionCycleTest, AGatewayThatRestartsIsFoundAndASuccessGivesTheRepeatsBack)
{
    addConnection();
    gateway.server.setOnline(false);
    communications().connectToAvailableConnections();
    clock.advance(1s);
    // Comes back after the first pass has failed and before the second begins, so the second
    // attempt finds it.
    gateway.server.setOnline(true);
    clock.advance(10s);
    EXPECT_TRUE(communications().IsConnected());
    EXPECT_EQ(attempts(), 2);

    changes.clear();
    gateway.server.setOnline(false);
    ASSERT_TRUE(clock.advanceUntil([this] { return hasEnded(); }));
    // Two passes had been used up before the success. Had they still counted, one attempt would be
    // left here; three show that the success started the count afresh.
    EXPECT_EQ(attempts(), 3);
    EXPECT_EQ(states().count(ON_CONNECTIONERROR), 1);
}

// A gateway that reboots is gone for 30 to 90 s; one that is switched off, for as long as it takes.
TEST_F(ConnectionCycleTest, AGatewayIsFoundAgainAfterAnyOutage)
{
    // The shortest outage ends while the first cycle is still making its passes. The others
    // outlast that cycle, so the gateway has to be found by a later look.
    for (const Milliseconds outage : std::initializer_list<Milliseconds>{4s, 30s, 90s, 10min}) {
        SCOPED_TRACE(outage.count());
        connectToGateway();
        gateway.server.setOnline(false);
        // Breaks the open link as well, so that the app notices now and not at its next request.
        gateway.server.closeLinks();
        clock.advance(outage);
        ASSERT_FALSE(communications().IsConnected());

        gateway.server.setOnline(true);
        // Read before the clock moves on. It is empty when no look is pending, and then the ten
        // seconds allowed below are the whole limit; with a look due in 40 s the limit is 50 s.
        const Milliseconds pace = communications().nextLookIn().value_or(0ms);
        EXPECT_LE(pace, GatewayConnection::LONGEST_LOOK_DELAY);
        EXPECT_LE(timeToConnect(), pace + 10s);
        finishRequests();
    }
}

TEST_F(ConnectionCycleTest, TheLookingSlowsDownAndNeverSpins)
{
    addConnection(unreachable());
    communications().connectToAvailableConnections();
    clock.advance(1min);
    // Taken before the log is cleared, as the later rate is measured on its own, once the waits
    // have grown.
    const qsizetype firstMinute = attempts();

    changes.clear();
    clock.advance(20min);
    const double laterPerMinute = double(attempts()) / 20;
    // Three passes over both addresses, then the longest wait.
    const double slowest =
        6 * 1min / (2 * GatewayConnection::PASS_TIME + GatewayConnection::LONGEST_LOOK_DELAY);
    // At six attempts a cycle, 15 means two whole cycles and part of a third within the first
    // minute.
    EXPECT_GE(firstMinute, 15);
    // The margins on both sides allow for cycles cut by the ends of the twenty minutes.
    EXPECT_LE(laterPerMinute, slowest + 0.5);
    EXPECT_GE(laterPerMinute, slowest - 1);
    // Each six attempts end in one error. At 2 attempts a minute that is 20 * 2 / 6, cut down to
    // 6, because a cycle still running has told no error yet.
    EXPECT_EQ(states().count(ON_CONNECTIONERROR), qsizetype(20 * laterPerMinute / 6));
    // Looking again must reuse or end its timers; if each look left one behind, the number would
    // grow over the twenty minutes.
    EXPECT_LE(clock.activeTimerCount(), 2);
}

TEST_F(ConnectionCycleTest, LookingAgainNeverResendsARefusedPassword)
{
    Connection connection = gatewayConnection();
    connection.Hostname = "127.0.0.1";
    connection.Port = offline.port();
    addConnection(connection);
    // Changed on the gateway only, so the saved password is now the wrong one.
    gateway.settings.passwordDigest = sha1Text(u"changed");
    communications().connectToAvailableConnections();
    clock.advance(10min);
    // The remote address that doesn't answer says nothing of the password, which the gateway refused.
    EXPECT_THAT(sent("Sys_Authenticate"), SizeIs(1));
    // The local address is refused once and then left out; the dead remote address is tried in all
    // three passes. 1 + 3 = 4.
    EXPECT_EQ(attempts(), 4);
    EXPECT_EQ(states().last(), ON_AUTHETICATIONERROR);
    // A refusal stops the looking altogether: waiting can't make the same password right.
    EXPECT_EQ(communications().nextLookIn(), std::nullopt);

    // Refused where it was the only address, the password settles the matter too.
    connection.Hostname.reset();
    // Saving the changed connection lifts the refusal, so the password goes out once more, which
    // makes the total of 2 below.
    addConnection(connection);
    changes.clear();
    communications().connectToAvailableConnections();
    clock.advance(10min);
    EXPECT_THAT(sent("Sys_Authenticate"), SizeIs(2));
    EXPECT_THAT(states(),
                ElementsAre(ON_CONNECTION_SOURCE_CHANGED, ON_CONNECTIONSUCCESS, ON_AUTHETICATIONERROR));
    EXPECT_EQ(communications().nextLookIn(), std::nullopt);
}

TEST_F(ConnectionCycleTest, NoLookingAfterTheAppClosesOrTriesAnAddressItself)
{
    addConnection(unreachable());
    communications().connectToAvailableConnections();
    ASSERT_TRUE(clock.advanceUntil([this] { return hasEnded(); }));
    // A look must be pending here, or the check after closing would prove nothing.
    ASSERT_TRUE(communications().nextLookIn());

    communications().closeConnection();
    EXPECT_EQ(communications().nextLookIn(), std::nullopt);
    changes.clear();
    clock.advance(5min);
    EXPECT_THAT(states(), IsEmpty());

    communications().connectToAvailableConnections();
    ASSERT_TRUE(clock.advanceUntil([this] { return hasEnded(); }));
    changes.clear();
    // The app's own attempt also cancels the pending look. It tells one error and no change of
    // source, and five minutes later nothing has followed.
    communications().connect("127.0.0.1", offline.port(), gatewayConnection().Password, 10);
    clock.advance(5min);
    EXPECT_THAT(states(), ElementsAre(ON_CONNECTIONERROR));
}

// Closing withdraws the wish to stay connected but lets the running cycle go on; a request made
// after that joins the cycle and brings the wish back.
TEST_F(ConnectionCycleTest, ARequestMetByARunningCycleHasItLookOnThoughTheAppClosedMeanwhile)
{
    addConnection(unreachable());
    communications().connectToAvailableConnections();
    clock.advance(1s);
    communications().closeConnection();
    communications().connectToAvailableConnections();
    ASSERT_TRUE(clock.advanceUntil([this] { return hasEnded(); }));
    // The log was not cleared, so 6 is one cycle run to its end. A fresh cycle would have added
    // its own six to the attempts already made.
    EXPECT_EQ(attempts(), 6);
    // Had the closing still counted, no look would be pending at all.
    EXPECT_EQ(communications().nextLookIn(), GatewayConnection::FIRST_LOOK_DELAY);
}

// The login leaves some time after the link opens, and a slow remote link takes seconds to answer it.
TEST_F(ConnectionCycleTest, ASlowGatewayHasItsWholeTimeToAnswerTheLogin)
{
    // Both replies come within the three seconds that a first login is given, so the first attempt
    // has to succeed.
    for (const Milliseconds reply : {2000ms, 2500ms}) {
        SCOPED_TRACE(reply.count());
        gateway.server.faults.delay("Sys_Authenticate", reply);
        addConnection();
        request();
        EXPECT_TRUE(communications().IsConnected());
        EXPECT_EQ(attempts(), 1);
        // Closed so that the next round has to log in again.
        communications().closeConnection();
    }

    // Over a slow remote link everything is late, whatever goes out before the login.
    gateway.server.faults.clear();
    gateway.server.setLatency(2s);
    request();
    EXPECT_TRUE(communications().IsConnected());
    EXPECT_EQ(attempts(), 1);
    EXPECT_TRUE(states().contains(ON_SERVER_READY));
}

// Over a poor link the gateway answers the login only after the first wait: each attempt of a request
// waits longer, up to short of the link's own limit on a reply, so that it gets in; one that never
// answers is still given up.
struct LoginDelay
{
    std::optional<Milliseconds> reply; ///< None for never.
    // Attempts expected until the login succeeds or the cycle gives up.
    qsizetype attempts;
};

// GoogleTest finds this by the type of its argument and uses it to describe the parameter;
// otherwise it would print the raw bytes of the struct.
void PrintTo(const LoginDelay &delay, std::ostream *out)
{
    *out << (delay.reply ? std::to_string(delay.reply->count()) + " ms" : std::string("never"));
}

class LoginWaitTest : public ConnectionCycleTest, public WithParamInterface<LoginDelay>
{};

TEST_P(LoginWaitTest, ALoginIsGivenLongerOnEachAttempt)
{
    const auto [reply, tries] = GetParam();
    Connection connection = gatewayConnection();
    // Both routes lead to the same gateway, so each pass makes two attempts and a login that is
    // never answered ends after 6.
    connection.Hostname = connection.LocalHostName;
    connection.Port = connection.LocalPort;
    addConnection(connection);
    // The delay has to hold for each attempt. If it held for one alone, the second would get in
    // whatever its wait was.
    if (reply)
        gateway.server.faults.delay("Sys_Authenticate", *reply, sim::ALWAYS);
    else
        gateway.server.faults.drop("Sys_Authenticate", sim::ALWAYS);
    request();
    EXPECT_EQ(communications().IsConnected(), reply.has_value());
    EXPECT_EQ(attempts(), tries);
    EXPECT_EQ(states().contains(ON_CONNECTIONERROR), !reply);
}

// A reply after 3.5 s misses the first wait of three seconds and fits the second, hence 2
// attempts; 7 s and 8.5 s fit only the third. The empty first argument leaves the suite without a
// name prefix.
INSTANTIATE_TEST_SUITE_P(, LoginWaitTest,
                         Values(LoginDelay{3500ms, 2}, LoginDelay{7s, 3}, LoginDelay{8500ms, 3},
                                LoginDelay{std::nullopt, 6}));

// A gateway whose replies have been slow is given as long as they took from the first attempt on.
TEST_F(ConnectionCycleTest, ALoginIsGivenAsLongAsTheGatewaysRepliesTook)
{
    addConnection();
    // Longer than the three seconds of a first login, so this first connection may need several
    // attempts. They are not counted.
    gateway.server.setLatency(4s);
    request();
    ASSERT_TRUE(communications().IsConnected());

    changes.clear();
    gateway.server.closeLinks();
    EXPECT_TRUE(clock.advanceUntil([] { return communications().IsConnected(); }, 1min));
    // The wait now follows from the slow replies seen before. With the usual three seconds, the
    // first attempt would have been given up before its answer came.
    EXPECT_EQ(attempts(), 1);
}

TEST_F(ConnectionCycleTest, APacedRepeatFollowsWhatTheUserSavedMeanwhile)
{
    Connection elsewhere = gatewayConnection();
    // Not the default, so the request below goes to the other connection first.
    elsewhere.DefaultConnection = false;
    elsewhere = addConnection(elsewhere);
    Connection gone = gatewayConnection();
    gone.LocalPort = offline.port();
    gone = addConnection(gone);
    communications().connectToAvailableConnections();
    clock.advance(1s);
    // One attempt has failed and the next pass is still waiting, which is the moment at which the
    // saved connections change.
    ASSERT_EQ(attempts(), 1);

    // The gateway that is no longer saved comes back, but the app goes to the one saved in its place.
    PersistenceController::Instance().deleteServerConnection(gone);
    offline.server.setOnline(true);
    clock.advance(60s);
    EXPECT_TRUE(communications().IsConnected());
    EXPECT_EQ(communications().CurrentConnection()->ConnectionID, elsewhere.ConnectionID);
    // This gateway is online by now and would have answered, so an empty list shows that the
    // repeat did not use the address it started with.
    EXPECT_THAT(offline.server.methods(), IsEmpty());
}

TEST_F(ConnectionCycleTest, AWrongPasswordEndsInOneErrorAndLeavesRecoveryPossible)
{
    addConnection();
    gateway.settings.passwordDigest = sha1Text(u"changed");
    gateway.settings.recoveryMail = "owner@example.org";
    request();

    EXPECT_THAT(sent("Sys_Authenticate"), SizeIs(1));
    EXPECT_EQ(states().count(ON_AUTHETICATIONERROR), 1);
    EXPECT_THAT(states(), Not(Contains(ON_CONNECTIONERROR)));
    EXPECT_FALSE(communications().IsConnected());

    const EventLog recoveries(communications(), Events::ON_RECOVER_PASSWORD);
    // Asked for while no login stands: the recovery has to get through although the app counts as
    // not connected.
    communications().recoverPassword();
    finishRequests();
    EXPECT_THAT(recoveries.all(), ElementsAre(0));
}

TEST_F(ConnectionCycleTest, ARefusedPasswordIsNotSentAgainUntilTheConnectionChanges)
{
    Connection connection = gatewayConnection();
    connection.Hostname = "127.0.0.1";
    connection.Port = offline.port();
    connection = addConnection(connection);
    gateway.settings.passwordDigest = sha1Text(u"changed");
    request();
    // The remote address has not answered yet, and gets all three passes; the refusal is what counts.
    EXPECT_EQ(attempts(), 4);
    EXPECT_THAT(sent("Sys_Authenticate"), SizeIs(1));
    // Holds a value for as long as a refusal stands, and is empty otherwise.
    EXPECT_EQ(communications().standingRefusal(), "");

    // Any change to the saved connection lifts the refusal, even one that leaves the password
    // alone. It also leaves a single address.
    connection.Port.reset();
    addConnection(connection);
    request();
    EXPECT_EQ(communications().standingRefusal(), "");
    request();
    // The second request after that change is answered from the standing refusal: no attempt, no
    // login, just the error. The password has gone out once for each form of the connection, twice
    // in all.
    EXPECT_THAT(states(), ElementsAre(ON_AUTHETICATIONERROR));
    EXPECT_THAT(sent("Sys_Authenticate"), SizeIs(2));

    connection.Password = gateway.settings.passwordDigest;
    addConnection(connection);
    // Lifted by the saving itself, before any request is made.
    EXPECT_EQ(communications().standingRefusal(), std::nullopt);
    request();
    EXPECT_TRUE(communications().IsConnected());
}

TEST_F(ConnectionCycleTest, EveryChangeOfTheLinkIsTold)
{
    const EventLog connected(communications(), Events::CONNECTED_CHANGED);
    connectToGateway();
    communications().closeConnection();
    request();
    gateway.server.closeLinks();
    clock.advance(10s);
    // In order: connected, closed by the app, connected by the request, hung up on by the gateway,
    // connected again by itself.
    EXPECT_THAT(connected.all(), ElementsAre(true, false, true, false, true));
}

TEST_F(ConnectionCycleTest, ASilentGatewayIsLeftAfterThreeSeconds)
{
    sim::Gateway silent;
    // The link opens and the login arrives, but no answer ever comes, so only the app's own wait
    // can end the attempt.
    silent.server.faults.drop("Sys_Authenticate", sim::ALWAYS);
    Connection connection = unreachable();
    connection.LocalPort = silent.port();
    connection.Port = gateway.port();
    addConnection(connection);

    communications().connectToAvailableConnections();
    // The three seconds run from the login and not from the opening of the link, so the clock is
    // lined up with its arrival first.
    ASSERT_TRUE(clock.advanceUntil([&] { return silent.server.methods().contains("Sys_Authenticate"); }));
    // One millisecond short of the limit; the next step reaches it exactly.
    clock.advance(2999ms);
    EXPECT_EQ(attempts(), 1);
    clock.advance(1ms);
    EXPECT_EQ(attempts(), 2);
    clock.advance(10s);
    EXPECT_TRUE(communications().IsConnected());
    // The abandoned link must be closed too, not just ignored.
    EXPECT_EQ(silent.server.linkCount(), 0);
}

TEST_F(ConnectionCycleTest, AnAttemptIsNotCutShortByTheWatchdogOfTheOneBefore)
{
    sim::Gateway slow;
    slow.server.faults.delay("Sys_Authenticate", 1800ms);
    Connection connection = gatewayConnection();
    connection.Hostname = "127.0.0.1";
    connection.Port = slow.port();
    addConnection(connection);
    // Ends the first attempt by an answer, before its wait has run out. A timer left over from it
    // could then strike while the slow gateway is still working on the second login.
    gateway.server.faults.refuse("Sys_Authenticate", {}, 4);
    request();

    EXPECT_TRUE(communications().IsConnected());
    EXPECT_EQ(attempts(), 2);
}

TEST_F(ConnectionCycleTest, ACycleNeitherUndoesAnEditNorRestoresADeletedConnection)
{
    gateway.server.faults.drop("Sys_Authenticate", sim::ALWAYS);
    Connection connection = addConnection();
    communications().connectToAvailableConnections();
    // Edited while the login is waiting. A failing cycle marks the saved connection unreachable,
    // and writing back the copy it started with would bring the old name back.
    connection.ConnectionName = "Cottage";
    addConnection(connection);
    // Past the three seconds of the first login, so the cycle has had a failure to record.
    clock.advance(4s);
    EXPECT_EQ(stored()->ConnectionName, "Cottage");

    PersistenceController::Instance().deleteServerConnection(connection);
    // Long enough for the remaining passes and later looks, none of which may save the deleted
    // entry again.
    clock.advance(60s);
    EXPECT_EQ(stored(), std::nullopt);
}

TEST_F(ConnectionCycleTest, OnlyAForcedRequestReplacesARunningCycle)
{
    const EventLog starts(communications(), Events::ON_COMMUNICATION_START);
    const EventLog unconfigured(communications(), Events::NO_CONNECTION_CONFIGURED);
    // With nothing saved this tells that no connection is configured and starts no cycle, so the
    // count of starts below begins at the next request.
    communications().connectToAvailableConnections();
    EXPECT_EQ(unconfigured.count(), 1);

    addConnection();
    communications().connectToAvailableConnections();
    // Joins the cycle started just before, which is why one start is counted.
    communications().connectToAvailableConnections();
    EXPECT_EQ(starts.count(), 1);
    communications().connectToAvailableConnections(true);
    clock.advance(10s);
    EXPECT_EQ(starts.count(), 2);
    // The replaced cycle had not sent its login yet, so the gateway sees only that of the new one.
    EXPECT_THAT(sent("Sys_Authenticate"), SizeIs(1));
}

// The handler starts a new cycle from inside the telling of a state, so the code that tells it
// must cope with its own cycle being gone when the call returns.
TEST_F(ConnectionCycleTest, AListenerMayStartOverAtAnyStep)
{
    addConnection();
    for (const auto step :
         {ON_CONNECTION_SOURCE_CHANGED, ON_CONNECTIONSUCCESS, ON_AUTHENTICATIONSUCCESS, ON_SERVER_READY}) {
        QObject listener;
        communications().subscribe(Events::ON_COMMUNICATION_STATE_CHANGE, &listener,
                                   [&](const CommunicationStateChange &change) {
                                       if (change.State != step)
                                           return;
                                       // Must come before the new request: the new cycle tells the
                                       // same state again, and the handler would start over
                                       // without end.
                                       communications().unsubscribeAll(&listener);
                                       communications().connectToAvailableConnections(true);
                                   });
        gateway.server.forgetRequests();
        changes.clear();
        communications().connectToAvailableConnections();
        clock.advance(10s);

        EXPECT_TRUE(communications().IsConnected());
        // This request and the forced one. From the second round on the app is already connected,
        // and a plain request still makes a new attempt.
        EXPECT_EQ(attempts(), 2);
        // The link of the replaced attempt has to be gone, and the log is read for the surviving
        // one alone.
        EXPECT_EQ(gateway.server.linkCount(), 1);
        EXPECT_THAT(sent("Sys_GetLogJson"), SizeIs(1));
    }
}

TEST_F(ConnectionCycleTest, ReconnectsWhenTheGatewayHangsUpButNotWhenTheAppDoes)
{
    connectToGateway();
    gateway.server.closeLinks();
    clock.settle();
    // The PIN belongs to the lost link and is read again after reconnecting.
    EXPECT_EQ(communications().CachedPIN(), std::nullopt);
    clock.advance(10s);
    EXPECT_TRUE(communications().IsConnected());

    changes.clear();
    gateway.server.forgetRequests();
    communications().closeConnection();
    // Closing keeps the areas already read, so they can still be shown.
    EXPECT_TRUE(CacheManager::Instance().oldObject(CommunicationsController::AREAS_KEY));
    // Longer than two ping intervals, so a ping or look left running would show in the checks
    // below.
    clock.advance(20min);
    EXPECT_FALSE(communications().IsConnected());
    EXPECT_THAT(states(), IsEmpty());
    EXPECT_THAT(gateway.server.methods(), IsEmpty());
    EXPECT_EQ(clock.activeTimerCount(), 0);
}

// A gateway may end a login while the link stays open, answering every request "not authenticated".
TEST_F(ConnectionCycleTest, AWithdrawnLoginIsMadeAgainButARefusedPasswordIsNotResent)
{
    connectToGateway();
    // The login has stood for a while, so its loss is met by a new one without delay. The next
    // part withdraws it again straight away, and that is paced.
    clock.advance(1min);
    gateway.server.forgetRequests();
    gateway.server.expireLogins();
    // The app learns of the withdrawn login only from the answer to a request, so it needs one to
    // send.
    communications().pingController();
    ASSERT_TRUE(clock.advanceUntil([] { return !communications().IsConnected(); }));
    EXPECT_LE(timeToConnect(), 3s);
    EXPECT_THAT(sent("Sys_Authenticate"), SizeIs(1));
    finishRequests();

    // Withdrawn again at once, the login is paced as a gateway that keeps failing is.
    gateway.server.forgetRequests();
    gateway.server.expireLogins();
    communications().pingController();
    ASSERT_TRUE(clock.advanceUntil([] { return !communications().IsConnected(); }));
    const Milliseconds pace = communications().nextLookIn().value_or(0ms);
    // The second of slack covers the time that passed between planning the look and reading it
    // here.
    EXPECT_GE(pace, GatewayConnection::FIRST_LOOK_DELAY - 1s);
    EXPECT_LE(timeToConnect(), pace + 3s);
    finishRequests();

    changes.clear();
    gateway.server.forgetRequests();
    // Changed while the login still stands, so nothing is refused until the login is withdrawn and
    // made again.
    gateway.settings.passwordDigest = sha1Text(u"changed");
    clock.advance(10s);
    gateway.server.expireLogins();
    communications().pingController();
    clock.advance(10min);
    EXPECT_THAT(sent("Sys_Authenticate"), SizeIs(1));
    EXPECT_EQ(states().count(ON_AUTHETICATIONERROR), 1);
    EXPECT_EQ(communications().standingRefusal(), "");
    EXPECT_EQ(communications().nextLookIn(), std::nullopt);
}

TEST_F(ConnectionCycleTest, PingsEveryEightMinutes)
{
    connectToGateway();
    gateway.server.forgetRequests();
    clock.advance(7min + 50s);
    EXPECT_THAT(gateway.server.methods(), IsEmpty());
    // 7:50 and 8:20 add up to 16:10, which takes in the pings at about 8 and 16 minutes and no
    // third.
    clock.advance(8min + 20s);
    EXPECT_THAT(gateway.server.methods(), ElementsAre("Sys_Ping", "Sys_Ping"));
}

TEST_F(ConnectionCycleTest, ADirectAttemptEndsInOneStateAndTouchesNoSavedConnection)
{
    connectToGateway();
    const auto before = stored();
    const auto connectDirectly = [&](quint16 port, const QString &digest) {
        changes.clear();
        communications().connect("127.0.0.1", port, digest, 10);
        // Far more than one attempt needs, so an unwanted repeat would show up in the states.
        clock.advance(60s);
        return states();
    };

    // No change of source is told, since no saved connection is being gone through.
    EXPECT_THAT(connectDirectly(offline.port(), before->Password), ElementsAre(ON_CONNECTIONERROR));
    EXPECT_THAT(connectDirectly(gateway.port(), sha1Text(u"wrong")),
                ElementsAre(ON_CONNECTIONSUCCESS, ON_AUTHETICATIONERROR));
    // A failed cycle would have cleared the mark for reachable; a failed direct attempt must leave
    // the saved entry as it was.
    EXPECT_EQ(stored(), before);
    EXPECT_THAT(connectDirectly(gateway.port(), before->Password),
                ElementsAre(ON_CONNECTIONSUCCESS, ON_AUTHENTICATIONSUCCESS, ON_SERVER_READY));
}

TEST_F(ConnectionCycleTest, ADirectAttemptForgetsTheLastGatewaysLog)
{
    connectToGateway();
    NotificationsManager::Instance().addNotification("Door opened", {.logId = 7});
    // The clock isn't moved afterwards: the log is emptied as the attempt begins, whether or not
    // it succeeds.
    communications().connect("127.0.0.1", offline.port(), {}, 10);
    EXPECT_THAT(NotificationsManager::Instance().Notifications(), IsEmpty());
}

TEST_F(ConnectionCycleTest, TheFirstConnectionWaitsForTheFeatureList)
{
    // The service never answers, so the wait for the feature list has to end by itself within the
    // ten seconds, and the newer log request must still be chosen.
    web().setFault(sim::WebServices::VERSION_FEATURES, sim::WebServices::Fault::Silent);
    restart(web().settings());
    addConnection();
    communications().connectToAvailableConnections();
    clock.advance(10s);

    EXPECT_THAT(sent("Sys_GetLogJson"), SizeIs(1));
    EXPECT_THAT(sent("Sys_GetLog"), IsEmpty());
}

TEST_F(ConnectionCycleTest, ALateAcceptanceOfAFailedAttemptDoesNotCount)
{
    // Later than the three seconds the login is given, so the acceptance arrives when the attempt
    // has already been told as failed.
    gateway.server.faults.delay("Sys_Authenticate", 5s);
    communications().connect("127.0.0.1", gateway.port(), gateway.settings.passwordDigest, 10);
    clock.advance(60s);

    EXPECT_THAT(states(), ElementsAre(ON_CONNECTIONSUCCESS, ON_CONNECTIONERROR));
    EXPECT_FALSE(communications().IsConnected());
}

// Both arrive unasked: the app sends nothing between connecting and the checks, so listening must
// not depend on a first command.
TEST_F(ConnectionCycleTest, PassesOnMessagesAndReportsBeforeAnyCommand)
{
    sim::Device &sensor = gateway.addDevice({.address = 42, .model = "QK-Switch"});
    connectToGateway();
    const EventLog messages(communications(), Events::MESSAGE_FROM_SERVER);
    const EventLog reports(communications(), Events::CLUSTER_DATA_ARRIVED);

    gateway.sendMessage("Upgrading", "wait");
    sensor.send({.cluster = 6, .command = 10, .payload = {0, 0, 0x10, 1}});
    clock.settle();

    EXPECT_THAT(messages.all(), ElementsAre(ServerMessage{"Upgrading", "wait"}));
    EXPECT_THAT(reports.all(), ElementsAre(Field(&ClusterObject::deviceAddress, 42)));
}

} // namespace

/*
 * Checks what the app reads from and saves to a connected gateway, and how ServerSettings gathers
 * those answers for a page. A getter returns an answer that is still kept, or returns nothing and
 * sends a request whose answer arrives as an event. The tests therefore call it, let the requests
 * finish, and compare the events told with the methods the gateway received. The tests at the end
 * restart the app with simulated web services, for the country lookup and the firmware check.
 */
#include "fixtures/CoreFixture.h"
#include "platform/Digest.h"
#include "shared/controllers/PersistenceController.h"
#include "shared/extended/ServerSettings.h"

using namespace testing;

namespace {

using Events = VelluneCommunicationEvent;
using enum InfoKind;

// Matches by kind alone, for tests in which the content of the answer doesn't matter.
auto isInfo(InfoKind kind)
{
    return Field(&ControllerInfo::State, kind);
}

// Starts each test connected, with a second coordinator at address 5 and with the traffic of
// connecting already forgotten.
class GatewaySettingsTest : public CoreTest
{
protected:
    GatewaySettingsTest()
    {
        // Pings for 5 go out as Sys_Ping_Ext and those for 0 as Sys_Ping, which is how the tests
        // tell the two coordinators apart.
        gateway.addDevice({.address = 5, .model = "Vellune Coordinator"});
        connectToGateway();
        // Connecting sends requests and brings answers of its own; both logs are emptied so that a
        // test sees only what it caused.
        gateway.server.forgetRequests();
        infos.clear();
    }

    // Has to be declared before the log below, whose initializer uses it.
    CommunicationsController &app = communications();
    EventLog<ControllerInfo> infos{app, Events::CONTROLLER_INFO_ARRIVED};
};

TEST_F(GatewaySettingsTest, AnAnswerIsServedForEightySeconds)
{
    // Nothing is kept yet, so this returns empty and sends the first request.
    EXPECT_EQ(app.getControllerNetworkSettings(), std::nullopt);
    finishRequests();
    ASSERT_THAT(infos.all(), ElementsAre(isInfo(NWK_SETTINGS_INFO_ARRIVED)));

    clock.advance(79s);
    EXPECT_EQ(app.getControllerNetworkSettings().value().ip, gateway.settings.lan.address);
    // The 80th second: the kept answer has run out, so the next call returns empty again and sends
    // the second of the two requests counted below.
    clock.advance(1s);
    EXPECT_EQ(app.getControllerNetworkSettings(), std::nullopt);
    finishRequests();
    EXPECT_THAT(sent("Sys_GetNetworkSettings"), SizeIs(2));
}

// A slow gateway holds the app's requests back in the link's queue: each one's time starts as it leaves.
TEST_F(GatewaySettingsTest, TheAppTellsWhatWaitsAndWhenEachRequestLeaves)
{
    const EventLog sentNow(app, Events::REQUEST_SENT);
    gateway.server.setLatency(2s);
    app.getControllerNetworkSettings();
    app.getControllerEmailSettings();
    // Half of the first reply's two seconds. The link sends one request at a time, so the second
    // is still in the queue.
    clock.advance(1s);
    EXPECT_THAT(sentNow.all(), ElementsAre("Sys_GetNetworkSettings"));
    ASSERT_THAT(app.queuedRequests(), SizeIs(1));
    EXPECT_THAT(app.queuedRequests().first().toStdString(), HasSubstr("Sys_GetMailSettings"));

    // 2.5 s in all: the first reply came at 2 s and let the second request leave.
    clock.advance(1500ms);
    EXPECT_THAT(sentNow.all(), ElementsAre("Sys_GetNetworkSettings", "Sys_GetMailSettings"));
    EXPECT_THAT(app.queuedRequests(), IsEmpty());
}

TEST_F(GatewaySettingsTest, SavedMailSettingsAreReadAnew)
{
    app.getControllerEmailSettings();
    finishRequests();
    const MailSettings settings{"mail.example.org", "587", "me", "secret"};
    // Saving drops the answer kept from before. The getter right after it must return empty, or a
    // page would show the old settings as if they were the new ones.
    app.setMailSettings(settings);
    EXPECT_EQ(app.getControllerEmailSettings(), std::nullopt);
    finishRequests();
    EXPECT_EQ(app.getControllerEmailSettings(), settings);
}

TEST_F(GatewaySettingsTest, EverySaveGetsOneVerdict)
{
    const EventLog verdicts(app, Events::NWK_SETTINGS_SAVED_ARRIVED);
    // Each fault is used up by one request, in this order: refused, failed, unanswered. The fourth
    // save meets none and succeeds.
    gateway.server.faults.refuse("Sys_SetDYNSettings");
    gateway.server.faults.fail("Sys_SetDYNSettings");
    gateway.server.faults.drop("Sys_SetDYNSettings");
    for (int i = 0; i < 4; ++i)
        app.setDynamicDNSSettings({true, "me", "secret", "600", "home.example.org"});
    // Long enough for the link to give up on the request that gets no answer, which also has to
    // end in a verdict.
    clock.advance(30s);

    EXPECT_THAT(verdicts.all(), ElementsAre(false, false, false, true));
}

// Once the gateway has confirmed them and taken the restart that puts them in effect, the saved connection
// follows its new port and fixed address where it reached the gateway as the gateway told it was; a name,
// or a remote address elsewhere, reaches it through what the app can't know, and stays.
TEST_F(GatewaySettingsTest, TheSavedConnectionFollowsConfirmedNetworkSettings)
{
    // Each round sets the saved addresses and the gateway's own settings again, so the cases don't
    // build on one another.
    const struct
    {
        const char *change;
        NetworkSettings sent;
        const char *refused; ///< The request that the gateway refuses, if any.
        Connection before;   ///< Its addresses.
        Connection after;
    } cases[] = {
        {"port",
         {.dhcp = true, .ip = "127.0.0.1", .port = "15001"},
         nullptr,
         {.LocalHostName = "127.0.0.1", .LocalPort = 15000},
         {.LocalHostName = "127.0.0.1", .LocalPort = 15001}},
        {"fixed address, over both routes",
         {.dhcp = false, .ip = "127.0.0.2", .mask = "255.255.255.0", .port = "15002"},
         nullptr,
         {.Hostname = "127.0.0.1", .Port = 15000, .LocalHostName = "127.0.0.1", .LocalPort = 15000},
         {.Hostname = "127.0.0.2", .Port = 15002, .LocalHostName = "127.0.0.2", .LocalPort = 15002}},
        {"remote address elsewhere",
         {.dhcp = false, .ip = "127.0.0.3", .mask = "255.255.255.0", .port = "15003"},
         nullptr,
         {.Hostname = "127.0.0.9", .Port = 15000, .LocalHostName = "127.0.0.1", .LocalPort = 15000},
         {.Hostname = "127.0.0.9", .Port = 15000, .LocalHostName = "127.0.0.3", .LocalPort = 15003}},
        {"a name",
         {.dhcp = false, .ip = "127.0.0.4", .mask = "255.255.255.0", .port = "15004"},
         nullptr,
         {.LocalHostName = "localhost", .LocalPort = 15000},
         {.LocalHostName = "localhost", .LocalPort = 15004}},
        {"settings refused",
         {.dhcp = false, .ip = "127.0.0.5", .mask = "255.255.255.0", .port = "15005"},
         "Sys_SetNetworkSettings",
         {.LocalHostName = "127.0.0.1", .LocalPort = 15000},
         {.LocalHostName = "127.0.0.1", .LocalPort = 15000}},
        {"restart refused",
         {.dhcp = false, .ip = "127.0.0.6", .mask = "255.255.255.0", .port = "15006"},
         "Sys_Reboot",
         {.LocalHostName = "127.0.0.1", .LocalPort = 15000},
         {.LocalHostName = "127.0.0.1", .LocalPort = 15000}},
    };
    EventLog followed(app, Events::CONNECTION_FOLLOWED);
    // The id stays the same while the addresses change, so the entry can be found again after each
    // step.
    const int id = PersistenceController::Instance().loadConnections().value(0).ConnectionID;
    for (const auto &each : cases) {
        SCOPED_TRACE(each.change);
        followed.clear();
        // Copies the addresses alone. The other fields of the table entries hold defaults, which
        // would wipe out the saved password.
        PersistenceController::Instance().updateConnection(id, [&each](Connection &stored) {
            stored.LocalHostName = each.before.LocalHostName;
            stored.LocalPort = each.before.LocalPort;
            stored.Hostname = each.before.Hostname;
            stored.Port = each.before.Port;
        });
        // The address and port that the "before" columns are measured against: a saved route
        // follows if it matches what the gateway tells here.
        gateway.settings.lan = {.dhcp = true, .address = "127.0.0.1", .port = 15000};
        // Answers are kept for eighty seconds, so without this the app would go on with the
        // settings of the round before.
        app.forgetInfo(NWK_SETTINGS_INFO_ARRIVED);
        app.getControllerNetworkSettings();
        finishRequests();
        if (each.refused)
            gateway.server.faults.refuse(each.refused);
        app.setNetworkSettings(each.sent);
        finishRequests();
        // Confirmed settings alone move nothing, because the gateway still listens on the old port
        // until it restarts.
        EXPECT_EQ(PersistenceController::Instance().findConnection(id)->LocalPort, each.before.LocalPort);
        // Taken, but not carried out: the gateway stays.
        gateway.server.faults.answer("Sys_Reboot", {"0"});
        app.rebootController();
        finishRequests();

        const Connection stored = PersistenceController::Instance().findConnection(id).value();
        // With DHCP on, only the port moves, 15000 to 15001. With a fixed address the host moves
        // too, on each route that held the gateway's old one. "localhost" keeps its name and takes
        // the new port 15004.
        EXPECT_EQ(stored.LocalHostName, each.after.LocalHostName);
        EXPECT_EQ(stored.LocalPort, each.after.LocalPort);
        EXPECT_EQ(stored.Hostname, each.after.Hostname);
        EXPECT_EQ(stored.Port, each.after.Port);
        // The event is told exactly when the saved connection has moved; a refusal at either step
        // keeps it silent.
        EXPECT_EQ(followed.all().isEmpty(), each.refused != nullptr);
        EXPECT_TRUE(app.IsConnected());
    }
}

TEST_F(GatewaySettingsTest, APingAnswerTellsWhichPingItBelongsTo)
{
    // The ping of coordinator 5 fails and so tells no answer. The one ping answer in the log must
    // then be that of coordinator 0.
    gateway.server.faults.fail("Sys_Ping_Ext");
    app.pingController(5);
    // The second argument comes back as the last field of the answer, so that an asker can
    // recognize its own ping.
    app.pingController(0, true);
    app.softReset(5);
    finishRequests();

    // The reset goes ahead of the pings, which the app asks of itself.
    EXPECT_THAT(infos.all(),
                ElementsAre(FieldsAre(RESET_RESPONSE, _, 5, false), FieldsAre(PING_RESPONSE, _, 0, true)));
}

// Pings of one coordinator that wait together go once, and each asker hears the answer as its own.
TEST_F(GatewaySettingsTest, PingsThatWaitTogetherShareOneAnswer)
{
    app.pingController(5);
    app.pingController(5, true);
    app.pingController();
    app.pingController(0, true);
    finishRequests();

    // Four pings become two requests, one for each coordinator, and still bring four answers, in
    // the order asked and each with its own flag.
    EXPECT_THAT(gateway.server.methods(), ElementsAre("Sys_Ping_Ext", "Sys_Ping"));
    EXPECT_THAT(infos.all(),
                ElementsAre(FieldsAre(PING_RESPONSE, _, 5, false), FieldsAre(PING_RESPONSE, _, 5, true),
                            FieldsAre(PING_RESPONSE, _, 0, false), FieldsAre(PING_RESPONSE, _, 0, true)));
}

TEST_F(GatewaySettingsTest, ThePinIsAskedForOnceAndThenAnsweredFromMemory)
{
    // The PIN was read while connecting, so the answer is told at once and no request shows up
    // below.
    app.GetPin();
    EXPECT_THAT(infos.last().as<QString>(), Pointee(QString(CommunicationsController::QWEY_YTE)));

    // Setting a PIN drops the one in memory. The first GetPin() then asks the gateway, and the
    // second finds that request still under way and sends none.
    app.setPIN("1234");
    app.GetPin();
    app.GetPin();
    finishRequests();
    EXPECT_THAT(gateway.server.methods(), ElementsAre("Sys_SetPin", "Sys_GetPin"));
    // What is kept is the SHA-1 digest, not the digits.
    EXPECT_EQ(app.CachedPIN(), sha1Text(u"1234"));
}

TEST_F(GatewaySettingsTest, AnUnansweredPinRequestDoesNotBlockTheNextConnection)
{
    app.setPIN("1234");
    // The app must not go on believing that this request is under way, or the PIN would never be
    // asked for again.
    gateway.server.faults.drop("Sys_GetPin");
    app.GetPin();
    finishRequests();

    connectToGateway();
    EXPECT_EQ(app.CachedPIN(), sha1Text(u"1234"));
}

TEST_F(GatewaySettingsTest, AfterAHardResetMissingSecurityIsFoundAgain)
{
    const EventLog noPin(app, Events::PIN_SEC_NOT_CONFIGURED);
    const EventLog noEmail(app, Events::EMAIL_SEC_NOT_CONFIGURED);
    // The gateway's word for having no mail address; the app has to report it as missing, not show
    // it as an address.
    gateway.settings.recoveryMail = "null";
    // Makes the app forget the PIN, the recovery mail and the areas, so the calls below have to
    // ask the gateway again.
    app.hardReset(0);
    app.GetPin();
    app.GetRecoverMail();
    EXPECT_EQ(app.getAreas(), std::nullopt);
    finishRequests();
    EXPECT_EQ(noPin.count(), 1);
    EXPECT_EQ(noEmail.count(), 1);

    app.setRecoveryEmail("owner@example.org");
    app.GetRecoverMail(true);
    finishRequests();
    EXPECT_EQ(app.RecoverEmail(), "owner@example.org");
    // Still the one report from before: an address that is set raises no further one.
    EXPECT_EQ(noEmail.count(), 1);
}

TEST_F(GatewaySettingsTest, OnlyAnAcceptedPasswordIsStored)
{
    const EventLog verdicts(app, Events::SET_PASSWORD_RESPONSE);
    // Lets the first change through and refuses the second.
    gateway.server.faults.refuse("Sys_SetPassword", {.skip = 1});
    const QString before = app.CurrentConnection()->Password;
    app.setPassword("accepted");
    app.setPassword("refused");
    // Nothing is stored while the answers are outstanding; otherwise a refused password would lock
    // the app out at its next login.
    EXPECT_EQ(app.CurrentConnection()->Password, before);
    finishRequests();

    EXPECT_THAT(verdicts.all(), ElementsAre(true, false));
    // The refused change has left the accepted one in place, stored as its digest.
    EXPECT_EQ(app.CurrentConnection()->Password, sha1Text(u"accepted"));
    // Logging in again shows that the stored password is the one the gateway now expects.
    EXPECT_NO_THROW(connectToGateway());
}

TEST_F(GatewaySettingsTest, AnUpgradeRequestThatFailsIsNotASuccess)
{
    const EventLog devices(app, Events::OTA_RESPONSE);
    const EventLog itself(app, Events::GATEWAY_UPGRADE_RESPONSE);
    gateway.firmware.upgrade = sim::FirmwareImage{"2.0", "8"};
    // Each failure is used up by one request, so of the two device upgrades, and of the two
    // gateway upgrades, the first fails and the second goes through.
    gateway.server.faults.fail("Sys_OTAUpgrade");
    gateway.server.faults.fail("Sys_Upgrade");
    app.getOTA();
    app.getURLOTA("http://127.0.0.1/dimmer.bin");
    app.getGatewayUpgrade();
    app.getGatewayUpgrade();
    finishRequests();

    // 0 is what the successful request tells, so a failed one must tell anything else.
    EXPECT_THAT(devices.all(), ElementsAre(Ne(0), 0));
    EXPECT_THAT(itself.all(), ElementsAre(Ne(QString("0")), "0"));
}

TEST_F(GatewaySettingsTest, ServerSettingsLearnTheChannelThroughAPing)
{
    ServerSettings settings(5);
    settings.getInitialState();
    finishRequests();
    // The network is started with 11 while the channel is unknown, yet Channel() becomes 15, which
    // comes from the gateway.
    EXPECT_THAT(sent("Nwk_Start_Ext"), ElementsAre(ElementsAre("5", "11")));
    EXPECT_EQ(settings.Channel(), "15");
    EXPECT_TRUE(settings.NetworkStarted());

    // Once it has stopped listening, the object must not react to the ping that follows.
    settings.removeListeners();
    app.pingController();
    finishRequests();
    gateway.settings.radio.started = false;
    settings.getInitialState();
    finishRequests();
    // Still the single start from the first part: neither that ping nor the second reading has
    // added one, and the stopped network is shown as stopped.
    EXPECT_THAT(sent("Nwk_Start_Ext"), SizeIs(1));
    EXPECT_FALSE(settings.NetworkStarted());
}

// Pages of one coordinator, one of them fresh, and another coordinator's settings listen together: two pings
// of the one coordinator that wait together, and then its reset, each start its network once, on the
// channel learnt.
TEST_F(GatewaySettingsTest, AnAnswerStartsOnlyItsCoordinatorsNetworkAndOnlyOnce)
{
    ServerSettings learnt(5);
    learnt.getInitialState();
    finishRequests();
    ASSERT_EQ(learnt.Channel(), "15");
    // This page of the same coordinator has not learnt the channel yet. It must not start the
    // network on a guess of its own next to the page that knows it.
    ServerSettings fresh(5);
    ServerSettings other(0);
    fresh.getInitialState(false, ServerSettings::NETWORK_SETTINGS);
    other.getInitialState(false, ServerSettings::NETWORK_SETTINGS);
    finishRequests();
    gateway.server.forgetRequests();

    // Two pings that wait together share one reply but are told as two answers, and three objects
    // listen; a single start may come of it.
    app.pingController(5);
    app.pingController(5);
    finishRequests();
    app.softReset(5);
    finishRequests();
    app.pingController(0, true);
    finishRequests();

    // One start for the pair of pings and one for the reset, both on 15. Coordinator 0 has a
    // method of its own that takes the channel alone.
    EXPECT_THAT(sent("Nwk_Start_Ext"), ElementsAre(ElementsAre("5", "15"), ElementsAre("5", "15")));
    EXPECT_THAT(sent("Nwk_Start"), ElementsAre(ElementsAre("15")));
    EXPECT_EQ(fresh.Channel(), "15");
    EXPECT_TRUE(fresh.NetworkStarted());
}

TEST_F(GatewaySettingsTest, ServerSettingsCollectAllFourAndThenStopListening)
{
    gateway.settings.location.timeZone = "+05:30";
    ServerSettings settings(0);
    const EventLog complete(settings, Events::ALL_CONTROLLER_SETTINGS_ARRIVED);
    const EventLog relayed(settings, Events::CONTROLLER_INFO_ARRIVED);
    settings.getInitialState(true, ServerSettings::NETWORK_SETTINGS);
    // Relayed before any request could finish, so both come from answers that the app already
    // holds.
    EXPECT_EQ(relayed.count(), 2);
    EXPECT_FALSE(settings.hasNetworkSettings());
    // Asked for through the app and not through the object, which has to pick up the answers
    // because it is listening.
    app.getControllerTimeVars();
    app.getControllerTimeZoneSettings();
    finishRequests();

    // Told once, with the part that arrived last.
    EXPECT_THAT(complete.all(), ElementsAre(isInfo(TZ_SETTINGS_INFO_ARRIVED)));
    EXPECT_EQ(settings.IpAddress(), gateway.settings.lan.address);
    // +05:30 is 5 * 3600 + 30 * 60 = 19800 seconds ahead of UTC.
    const QDateTime there = QDateTime::fromSecsSinceEpoch(gateway.time(), Qt::UTC).addSecs(19800);
    // The object's clock may lag behind the gateway's by up to a second, but must not be ahead of
    // it.
    EXPECT_LE(settings.CurrentTime().value().time().secsTo(there.time()), 1);
    EXPECT_GE(settings.CurrentTime().value().time().secsTo(there.time()), 0);
    app.pingController();
    finishRequests();
    // The two from memory and the four settings. The ping just made is no longer relayed, since
    // the object stopped listening when it was complete.
    EXPECT_EQ(relayed.count(), 6);

    gateway.server.forgetRequests();
    ServerSettings second(0);
    const EventLog fromCache(second, Events::CONTROLLER_INFO_ARRIVED);
    second.getInitialState();
    finishRequests();
    // The settings are all kept by now, so the second object fills itself without a request and
    // relays only the answers about the network's state.
    EXPECT_THAT(fromCache.all(), ElementsAre(isInfo(PING_RESPONSE), isInfo(START_NETWORK_RESPONSE)));
    EXPECT_EQ(second.SunsetTime(), settings.SunsetTime());
    EXPECT_THAT(gateway.server.methods(), IsEmpty());
}

TEST(TimeZoneOffsetTest, IsReadWithTheOppositeSign)
{
    // The result is what must be added to local time to reach UTC, so +05:30 gives -19800. A colon
    // and a leading "UTC" are optional, while the sign and two digits for the hour are required;
    // text that doesn't fit gives 0.
    const std::pair<const char *, int> cases[] = {{"+05:30", -19800}, {"-05:00", 18000}, {"+0530", -19800},
                                                  {"UTC-0100", 3600}, {"05:30", 0},      {"+530", 0},
                                                  {"+ab:cd", 0}};
    for (const auto &[text, seconds] : cases)
        EXPECT_EQ(ServerSettings::timeZoneOffset(text), seconds) << text;
}

using CountryTest = CoreTest;

TEST_F(CountryTest, IsLookedUpOnceForTheGatewaysCity)
{
    restart(web().settings());
    gateway.settings.location.city = "Paris";
    connectToGateway();
    // The second round uses a new object, so the country has to come from what the app remembers
    // and not from the object before.
    for (int page = 0; page < 2; ++page) {
        ServerSettings settings(0);
        settings.getInitialState(true, ServerSettings::TIME_SETTINGS);
        finishRequests();
        EXPECT_EQ(settings.Country(), "France");
    }
    EXPECT_THAT(web().requests(sim::WebServices::GEOLOCATION), SizeIs(1));
}

using FirmwareCheckTest = CoreTest;

TEST_F(FirmwareCheckTest, TellsAnUpdateFromNoneAndFromAFailure)
{
    // Turns the outcome into text that also shows how often it was told: one update gives
    // "update", two events would run together, and none gives an empty string.
    const auto check = [&] {
        const EventLog available(communications(), Events::GATEWAY_FIRMWARE_UPDATE_AVAILABLE);
        const EventLog none(communications(), Events::GATEWAY_FIRMWARE_UPDATE_NOT_AVAILABLE);
        const EventLog failed(communications(), Events::GATEWAY_FIRMWARE_CHECK_FAILED);
        communications().requestAvailableUpgradeInfo();
        clock.settle();
        return QString("update").repeated(available.count()) + QString("none").repeated(none.count())
               + QString("failed").repeated(failed.count());
    };
    // The app has not been started with the web settings yet, so the check has nowhere to ask.
    EXPECT_EQ(check(), "failed") << "without a server";

    restart(web().settings());
    gateway.firmware = {.version = "1.14.3", .type = "Vellune Gateway", .revision = "7"};
    connectToGateway();
    // The installed 1.14.3 with revision 7 is compared number by number: 1.15 is newer and 1.9 is
    // not, and revision 10 is above 7. The gateway type is matched without regard to case. A
    // revision that isn't a number, or a release for another type, offers nothing.
    const std::pair<QList<sim::GatewayRelease>, const char *> cases[] = {
        {{{"Vellune Gateway", "1.9", "99"}, {"VELLUNE GATEWAY", "1.15", "0"}}, "update"},
        {{{"Vellune Gateway", "1.14.3", "10"}}, "update"},
        {{{"Vellune Gateway", "1.14.3", "7"}}, "none"},
        {{{"Vellune Gateway", "1.14.3", "beta"}}, "none"},
        {{{"Vellune Meridel", "9.0", "0"}}, "none"},
    };
    for (const auto &[releases, outcome] : cases) {
        web().firmware.gatewayReleases = releases;
        EXPECT_EQ(check(), outcome) << releases.last().version << ' ' << releases.last().revision;
    }
    // Whichever way the answer is spoilt, it must be told as a failure and not as "no update".
    for (const auto fault : {sim::WebServices::Fault::Failing, sim::WebServices::Fault::Garbled,
                             sim::WebServices::Fault::BrokenOff}) {
        web().setFault(sim::WebServices::FIRMWARE, fault);
        EXPECT_EQ(check(), "failed");
    }

    // No answer comes at all, so only the app's own limit can end the check: still open at 29 s,
    // failed at 30 s.
    web().setFault(sim::WebServices::FIRMWARE, sim::WebServices::Fault::Silent);
    const EventLog failed(communications(), Events::GATEWAY_FIRMWARE_CHECK_FAILED);
    communications().requestAvailableUpgradeInfo();
    clock.advance(29s);
    EXPECT_EQ(failed.count(), 0);
    clock.advance(1s);
    EXPECT_EQ(failed.count(), 1) << "after 30 s of silence";
}

} // namespace

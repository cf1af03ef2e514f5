/*
 * Plays the Location, Network and Security pages of a gateway's settings against a simulated
 * gateway and simulated web services, comparing what the user is told with what the gateway holds
 * in the end. openPage connects and walks to a page; a test then plans a fault, types, saves, and
 * looks at gateway.settings and the requests sent. Three outcomes are kept apart: a refusal is
 * told at once, a silence leaves the result open until the settings are read again, and a late
 * success is told only after that reading. Which of them is played depends on the order of
 * planning the fault, saving, advancing the clock and closing the links.
 */
#include "journeys/harness/Journey.h"
#include "shared/controllers/PersistenceController.h"
#include "simulator/SampleHome.h"
#include "ui/views/AwaitedAnswer.h"
#include "ui/views/GatewayRestart.h"
#include "ui/views/HomeView.h"
#include "ui/views/settings/LocationSettingsView.h"

using namespace testing;

namespace {

using WebFault = sim::WebServices::Fault;

// Told when a save is tried before the page's first read was answered: saving then would send
// values that nobody has seen.
constexpr char NOT_READ[] = "The settings have not been read from the Gateway yet, please try again.";
constexpr char SAVE_ERROR[] = "There was an error when saving your settings, please try again!";
constexpr char SECURITY_ERROR[] = "Error saving security settings, please try again.";
constexpr char SECURITY_SAVED[] = "Your security settings have been saved.";
constexpr char UNSEARCHED[] =
    "Please search for the city, so that its place and time zone are saved with it.";
// What a silent network save says: the general text for an unanswered change, followed by what
// became of the restart that the user had agreed to.
const QString NOT_RESTARTED =
    AwaitedAnswer::text()
    + " The Gateway was not restarted: you are asked again once it holds the new settings.";
// The question that makes up for the restart left out after a silence. It may come only once the
// gateway was read and holds the new settings.
constexpr char LATE_RESTART[] =
    "The Gateway holds the new network settings, which take effect once it restarts. "
    "Do you wish to restart it now?";

class GatewaySettingsJourney : public Journey
{
public:
    // Time zone, city, latitude and longitude, in this order. Tests that change the time zone
    // alone expect the other three back as they are here.
    GatewaySettingsJourney() { gateway.settings.location = {"-07:00", "Denver", "39.7392", "-104.9903"}; }

    // Faults on the requests that read a page must be planned before this call, since the page
    // reads its settings as it opens. The second at the end gives those reads time to be answered.
    void openPage(const QString &button)
    {
        startConnected(web().settings());
        tap("home > Menu");
        tap("Settings");
        tap("server_list > Home");
        tap(button);
        // The PIN is typed only if the popup is there, so the same walk serves with and without
        // it.
        if (sees("pin_popup")) {
            type("pin_txt", sim::SAMPLE_PIN.toString());
            tap("OK");
        }
        clock.advance(1s);
    }

    // Waits for the message first, so it also serves for those that come only after a time limit
    // has passed.
    void dismiss(const QString &message)
    {
        waitFor(message);
        tap("OK");
    }

    // For saves that ask first: the network page asks about the restart, the security page whether
    // to change the settings. A location is saved without a question, so those tests tap the save
    // button alone.
    void saveAndConfirm()
    {
        tap("save_btn");
        tap("Yes");
    }

    /// Saving `text` in `field` is refused, before any restart, by a message that names the field and goes on
    /// with `reason`. The field then gets back what it held.
    void expectRefused(const QString &field, const QString &text, const QString &reason)
    {
        SCOPED_TRACE(field + " " + text);
        // Read before the new text goes in, so that the field can be restored and the next refusal
        // is due to its own field only.
        const QString kept = textOf(field);
        type(field, text);
        tap("save_btn");
        EXPECT_EQ(app->messagePopup()->title(), "Invalid data");
        // The name is taken from the field's own label, which gives for instance "TCP port: please
        // write ". Only the start is compared, so the rest of the message may differ from field to
        // field.
        EXPECT_TRUE(app->messagePopup()->message().startsWith(find(field).property("label").toString() + ": "
                                                              + reason))
            << app->messagePopup()->message();
        EXPECT_FALSE(sees("Reset required"));
        tap("OK");
        type(field, kept);
    }

    // Called between typing and saving, to show that a sign of life from the gateway does not put
    // the old values back over the edits.
    void hearHeartbeat()
    {
        communications().pingController(0, true);
        finishRequests();
    }

    void search(const QString &city)
    {
        type("city_tf", city);
        tap("Search");
    }

    // Relies on the naming of the fields: "pin_txt" is repeated in "confirm_pin_txt", "pass_txt"
    // in "confirm_pass_txt".
    void typeTwice(const QString &field, const QString &text)
    {
        type(field, text);
        type("confirm_" + field, text);
    }
};

TEST_P(GatewaySettingsJourney, ACitySearchFillsTheLocationThatIsSaved)
{
    openPage("Location");
    EXPECT_EQ(textOf("time_zone_tf"), "-07:00");
    EXPECT_EQ(textOf("country_tf > value"), "United States");
    EXPECT_EQ(textOf("sunrise_tf > value"), "6:42 AM");
    screenshot("location");

    // An empty name is turned down with a message and leaves the page ready for the next search.
    search("");
    dismiss("Please enter a city name or a Zip code");
    search("New York");
    waitFor("40.7128");
    EXPECT_EQ(web().requests(sim::WebServices::SUN_TIMES).last().query, "location=New%20York");
    // The two services get the space in different forms. The sun times query has it encoded once,
    // as %20; here the percent sign is encoded again as %25, which makes %2520.
    EXPECT_EQ(web().requests(sim::WebServices::GEOLOCATION).last().query, "city=New%2520York");
    search("Łódź");
    waitFor("Poland");
    hearHeartbeat();

    tap("save_btn");
    waitFor("Settings Saved");
    screenshot("location-saved");
    tap("OK");
    finishRequests();
    // All four values come from the search, the time zone included: it went from -07:00 to +01:00
    // without being typed.
    EXPECT_EQ(gateway.settings.location, (sim::Location{"+01:00", "Łódź", "51.7592", "19.4560"}));
    EXPECT_TRUE(sees("gateway_editor"));
}

TEST_P(GatewaySettingsJourney, AFailedSearchKeepsThePlaceAndATimeZoneAloneIsAChange)
{
    openPage("Location");
    search("Atlantis");
    waitFor("The location could not be found.");
    EXPECT_EQ(textOf("time_zone_tf"), "-07:00");
    // A garbled answer is told like a place that does not exist, while a failing service and a
    // silent one each have a message of their own.
    const std::pair<WebFault, QString> failures[] = {
        {WebFault::Failing, "The search failed, please try again."},
        {WebFault::Garbled, "The location could not be found."},
        {WebFault::Silent, BoundedWait::NO_ANSWER}};
    for (const auto &[fault, error] : failures) {
        web().setFault(sim::WebServices::GEOLOCATION, fault);
        search("Denver");
        waitFor(error);
    }

    // The loop left "Denver" in the city field, which is the place read from the gateway, so the
    // time zone is the only change and no search is asked for. The web service is still silent
    // here, and the save must not depend on it.
    type("time_zone_tf", "-06:00");
    tap("location_page > Back");
    tap("Yes");
    finishRequests();
    EXPECT_EQ(gateway.settings.location, (sim::Location{"-06:00", "Denver", "39.7392", "-104.9903"}));
}

// A city goes to the gateway only with the place that a search found for it.
TEST_P(GatewaySettingsJourney, APlaceWhoseSearchFailedIsNotSaved)
{
    openPage("Location");
    web().setFault(sim::WebServices::GEOLOCATION, WebFault::Failing);
    search("Berlin");
    waitFor("The search failed, please try again.");
    tap("save_btn");
    dismiss(UNSEARCHED);
    web().setFault(sim::WebServices::GEOLOCATION, WebFault::Garbled);
    tap("Search");
    waitFor("The location could not be found.");
    EXPECT_EQ(textOf("time_zone_tf"), "-07:00");
    // Leaving the page and agreeing to save runs into the same check as the save button, and the
    // page stays open.
    tap("location_page > Back");
    tap("Yes");
    dismiss(UNSEARCHED);
    EXPECT_TRUE(sees("location_page"));
    finishRequests();
    EXPECT_THAT(sent("Sys_SetTimeSettings"), IsEmpty());

    web().setFault(sim::WebServices::GEOLOCATION, WebFault::None);
    tap("Search");
    waitFor("Germany");
    // Editing the city after a successful search parts it from the place found, so it is refused
    // again. Typing "Berlin" back makes the two agree, and the save needs no further search.
    type("city_tf", "Berlin-Mitte");
    tap("save_btn");
    dismiss(UNSEARCHED);
    type("city_tf", "Berlin");
    tap("save_btn");
    dismiss("Settings Saved");
    finishRequests();
    EXPECT_EQ(gateway.settings.location, (sim::Location{"+01:00", "Berlin", "52.5200", "13.4050"}));
}

TEST_P(GatewaySettingsJourney, ALocationIsSavedOnlyWhenTheGatewayTakesIt)
{
    openPage("Location");
    type("time_zone_tf", "-06:00");
    // The field must be enabled again after the failure, or the edit could not be corrected or
    // sent once more.
    const auto expectFailure = [&] {
        tap("save_btn");
        EXPECT_FALSE(sees("Settings Saved"));
        dismiss(SAVE_ERROR);
        EXPECT_TRUE(isEnabled("time_zone_tf"));
    };
    gateway.server.faults.refuse("Sys_SetTimeSettings");
    expectFailure();

    // Silence is no refusal: the gateway may have taken it, so the page reads what it holds, and keeps
    // the edits that it lacks.
    gateway.server.faults.drop("Sys_SetTimeSettings");
    tap("save_btn");
    EXPECT_FALSE(sees(SAVE_ERROR));
    dismiss(AwaitedAnswer::text());
    finishRequests();
    EXPECT_EQ(textOf("time_zone_tf"), "-06:00");
    EXPECT_TRUE(isEnabled("time_zone_tf"));
    EXPECT_TRUE(sees("location_page"));

    // Taken late, the save is told as saved once the page has read it back.
    gateway.server.faults.delay("Sys_SetTimeSettings", 15s);
    tap("save_btn");
    dismiss(AwaitedAnswer::text());
    EXPECT_TRUE(sees("location_page"));
    clock.advance(6s);
    gateway.server.closeLinks();
    dismiss("Settings Saved");
    EXPECT_EQ(gateway.settings.location.timeZone, "-06:00");
    EXPECT_FALSE(sees("location_page"));
}

// What was typed after a silence stays when the page reads back that the gateway took the save after all.
TEST_P(GatewaySettingsJourney, ALocationTakenLateKeepsWhatWasTypedSince)
{
    openPage("Location");
    type("time_zone_tf", "-06:00");
    gateway.server.faults.delay("Sys_SetTimeSettings", 15s);
    tap("save_btn");
    dismiss(AwaitedAnswer::text());
    // Typed between the silence and the late success, so the page holds -05:00 while the gateway
    // comes to hold -06:00. Reading that back must neither replace the text nor close the page.
    type("time_zone_tf", "-05:00");
    clock.advance(6s);
    gateway.server.closeLinks();
    waitUntil([&] { return gateway.settings.location.timeZone == "-06:00"; });
    // Requests are finished on both sides of a pause, so that the reading back has had its chance
    // before the checks for what must not happen.
    finishRequests();
    clock.advance(5s);
    finishRequests();
    EXPECT_TRUE(sees("location_page"));
    EXPECT_EQ(textOf("time_zone_tf"), "-05:00");
    EXPECT_FALSE(sees("Settings Saved"));

    // The newer time zone still counts as unsaved, so leaving asks a question.
    press(Qt::Key_Escape);
    EXPECT_TRUE(app->messagePopup()->isQuestion());
}

// Neither an error nor a refusing status is a silence: each is told at once, and the edits stay.
TEST_P(GatewaySettingsJourney, ARefusedSettingsSaveIsToldAtOnce)
{
    const auto expectToldAtOnce = [&](const QString &field, const QString &edit) {
        // The limit of 2 s is what proves "at once": the message for a silence takes far longer to
        // come.
        waitFor(SAVE_ERROR, 2s);
        EXPECT_FALSE(sees(AwaitedAnswer::TITLE));
        tap("OK");
        EXPECT_EQ(textOf(field), edit);
        EXPECT_TRUE(isEnabled(field));
    };
    // The two ways to say no: fail answers the request with an error, refuse with a status that
    // declines it.
    const std::function<void(sim::Faults &, const QString &)> refusals[] = {
        [](sim::Faults &faults, const QString &method) { faults.fail(method); },
        [](sim::Faults &faults, const QString &method) { faults.refuse(method); },
    };

    openPage("Location");
    type("time_zone_tf", "-06:00");
    for (const auto &refuse : refusals) {
        refuse(gateway.server.faults, "Sys_SetTimeSettings");
        tap("save_btn");
        expectToldAtOnce("time_zone_tf", "-06:00");
    }
    tap("location_page > Back");
    tap("No");

    tap("Network");
    clock.advance(1s);
    for (const char *method : {"Sys_SetNetworkSettings", "Sys_SetDYNSettings"}) {
        for (const auto &refuse : refusals) {
            SCOPED_TRACE(method);
            // The two fields go out in different requests, the TFTP server with the network
            // settings and the user with the dynamic DNS ones, so both must be edited for either
            // request to be tried. The method's name serves as a user name that differs between
            // the rounds.
            type("tftp_tf", "192.168.1.11");
            type("dynamic_dns_user", method);
            refuse(gateway.server.faults, method);
            saveAndConfirm();
            expectToldAtOnce("dynamic_dns_user", method);
        }
    }
    EXPECT_THAT(sent("Sys_Reboot"), IsEmpty());
}

TEST_P(GatewaySettingsJourney, ALocationThatWasNeverReadIsNotOverwritten)
{
    // Planned before the page opens, so it is the page's own first read that goes unanswered.
    gateway.server.faults.drop("Sys_GetTimeSettings");
    openPage("Location");
    type("time_zone_tf", "-06:00");
    waitFor(BoundedWait::NO_ANSWER);
    tap("save_btn");
    dismiss(NOT_READ);
    EXPECT_THAT(sent("Sys_SetTimeSettings"), IsEmpty());

    // The place shows up once a later read is answered. The time zone typed before that stays, and
    // the save joins it with the values read: -06:00 with Denver and its coordinates.
    waitFor("39.7392");
    tap("save_btn");
    finishRequests();
    EXPECT_EQ(gateway.settings.location, (sim::Location{"-06:00", "Denver", "39.7392", "-104.9903"}));
}

TEST_P(GatewaySettingsJourney, APageWithoutAConnectionLeadsToTheGatewayList)
{
    startConnected();
    // Takes away the connection in use before the page opens, which leaves the page without a
    // gateway to read from.
    PersistenceController::Instance().deleteServerConnection(communications().CurrentConnection().value());
    open<LocationSettingsView>();
    dismiss("Please connect to a Gateway.");
    // A tablet's areas overview is on show beside the page, and answers with the welcome screen.
    EXPECT_EQ(sees("account_popup"), isTablet());
    CloudAccountPopup::close();
    EXPECT_TRUE(sees("gateway_list"));
}

TEST_P(GatewaySettingsJourney, NetworkSettingsAreSavedAndTheAppReconnects)
{
    openPage("Network");
    // The address belongs to the static settings and can't be edited while DHCP is on, hence the
    // toggle before it is typed.
    EXPECT_FALSE(isEnabled("ip_address_tf"));
    screenshot("network");
    tap("dhcp_toggle");
    type("ip_address_tf", "192.168.1.77");
    tap("dynamic_dns_toggle");
    type("dynamic_dns_pass", "s3cret");
    hearHeartbeat();
    // The password must not be readable in any text on screen, not even after the heartbeat has
    // refreshed the page.
    EXPECT_THAT(texts(), Not(Contains("s3cret")));
    screenshot("network-edited");

    // Drops the requests made so far, so that the single Sys_Authenticate counted below is the one
    // of the reconnection after the restart, not that of the first connection.
    gateway.server.forgetRequests();
    tap("network_page > Back");
    tap("Yes");
    EXPECT_TRUE(sees("Reset required"));
    tap("Yes");
    waitFor("Rebooting");
    waitUntilGone("message_popup");
    waitUntil([] { return HomeView::shown() && communications().IsConnected(); });
    // Members not named keep their defaults, so the comparison also shows that nothing but the
    // address and DHCP was changed.
    EXPECT_EQ(gateway.settings.lan,
              (sim::LanSettings{.dhcp = false, .address = "192.168.1.77", .port = gateway.port()}));
    EXPECT_EQ(gateway.settings.dynamicDns, (sim::DynamicDns{.enabled = true, .password = "s3cret"}));
    EXPECT_THAT(sent("Sys_Reboot"), SizeIs(1));
    EXPECT_THAT(sent("Sys_Authenticate"), SizeIs(1));
}

TEST_P(GatewaySettingsJourney, EitherNetworkReplyCanFailTheSave)
{
    openPage("Network");
    // The save takes two requests, and each in turn is refused and then left unanswered while the
    // other goes through. One bad reply must be enough to hold back the restart.
    for (const char *method : {"Sys_SetNetworkSettings", "Sys_SetDYNSettings"}) {
        SCOPED_TRACE(method);
        type("tftp_tf", "192.168.1.11");
        type("dynamic_dns_user", method);
        gateway.server.faults.refuse(method);
        saveAndConfirm();
        dismiss(SAVE_ERROR);
        EXPECT_EQ(textOf("dynamic_dns_user"), method);

        // What the gateway did not take stays on screen, to be saved again.
        gateway.server.faults.drop(method);
        saveAndConfirm();
        dismiss(NOT_RESTARTED);
        finishRequests();
        EXPECT_EQ(textOf("tftp_tf"), "192.168.1.11");
        EXPECT_EQ(textOf("dynamic_dns_user"), method);
        EXPECT_TRUE(isEnabled("tftp_tf"));
        EXPECT_FALSE(sees("message_popup"));
    }
    EXPECT_THAT(sent("Sys_Reboot"), IsEmpty());
}

// Frozen, the gateway takes the settings after the link has given up on them: the edits stay until it has
// been read again, and the restart that the question promised is asked for once it holds them.
TEST_P(GatewaySettingsJourney, ANetworkSaveCarriedOutLateAsksForTheRestartItMissed)
{
    openPage("Network");
    type("tftp_tf", "192.168.1.11");
    // The temporary gateway is destroyed at the end of this statement and gives up its port, which
    // leaves a number that was free a moment ago for the gateway under test to move to.
    const quint16 freePort = sim::Gateway().port();
    type("port_tf", QString::number(freePort));
    gateway.server.faults.delay("Sys_SetNetworkSettings", 15s);
    saveAndConfirm();
    waitFor(NOT_RESTARTED);
    screenshot("network-unanswered");
    EXPECT_EQ(textOf("tftp_tf"), "192.168.1.11");
    tap("OK");
    EXPECT_EQ(textOf("tftp_tf"), "192.168.1.11");
    // The question must not come yet: nothing has been read since the save, so the app can't know
    // whether the gateway took it.
    EXPECT_FALSE(sees(LATE_RESTART));

    // Takes the gateway past its delay of 15 s, so it now holds the settings. The app learns of it
    // only by the read that follows the closed links.
    clock.advance(6s);
    ASSERT_EQ(gateway.settings.lan.tftp, "192.168.1.11");
    gateway.server.closeLinks();
    waitFor(LATE_RESTART);
    EXPECT_EQ(textOf("tftp_tf"), "192.168.1.11");
    EXPECT_THAT(sent("Sys_Reboot"), IsEmpty());
    tap("Yes");
    waitFor("Rebooting");
    waitUntil([&] { return !sent("Sys_Reboot").isEmpty(); });

    // What the gateway told it holds confirmed the new port, which the saved connection has followed.
    waitFor("Gateway restarted");
    EXPECT_THAT(textOf("message_label").toStdString(), HasSubstr(std::to_string(freePort)));
    waitUntil([] { return communications().IsConnected(); });
    EXPECT_EQ(gateway.port(), freePort);
}

// The settings are read again at once, and the gateway's answer to that is all that hearing it again tells.
TEST_P(GatewaySettingsJourney, ANetworkSaveThatMetSilenceIsReadAgainOnce)
{
    openPage("Network");
    type("tftp_tf", "192.168.1.11");
    gateway.server.faults.drop("Sys_SetNetworkSettings");
    // Leaves out the read made when the page opened, so the single one counted below is the one
    // that the silence caused.
    gateway.server.forgetRequests();
    saveAndConfirm();
    waitFor(NOT_RESTARTED);
    clock.advance(10s);
    EXPECT_THAT(sent("Sys_GetNetworkSettings"), SizeIs(1));
    EXPECT_EQ(textOf("tftp_tf"), "192.168.1.11");
}

// Only a gateway that has taken the restart goes away: a refusal is told at once, a silence as such, and
// the app keeps its link either way.
TEST_P(GatewaySettingsJourney, ARestartThatIsRefusedOrUnansweredKeepsTheLink)
{
    // Each case plans its fault just before its own save. The settings themselves are taken every
    // time; only the restart goes wrong.
    const struct
    {
        const char *fault;
        std::function<void()> plan;
        QString told;
        Milliseconds within;
    } cases[] = {
        {"refused", [&] { gateway.server.faults.refuse("Sys_Reboot"); }, GatewayRestart::REFUSED, 2s},
        {"failed", [&] { gateway.server.faults.fail("Sys_Reboot"); }, GatewayRestart::REFUSED, 2s},
        {"unanswered", [&] { gateway.server.faults.drop("Sys_Reboot"); },
         AwaitedAnswer::text(GatewayRestart::CHANGE), 15s},
    };
    openPage("Network");
    gateway.server.forgetRequests();
    for (const auto &[fault, plan, told, within] : cases) {
        SCOPED_TRACE(fault);
        plan();
        // The name of the case doubles as the dynamic DNS user. It gives each round a change to
        // save, and finding it on the gateway later proves that the settings arrived although the
        // restart did not happen.
        type("dynamic_dns_user", fault);
        saveAndConfirm();
        waitFor(told, within);
        EXPECT_EQ(app->messagePopup()->title(),
                  told == GatewayRestart::REFUSED ? "Error" : AwaitedAnswer::TITLE);
        tap("OK");
        // A minute is long enough for a lost link or a belated message to show itself.
        clock.advance(1min);
        EXPECT_TRUE(communications().IsConnected());
        EXPECT_FALSE(sees("message_popup"));
        EXPECT_TRUE(sees("network_page"));
        EXPECT_EQ(gateway.settings.dynamicDns.user, fault);
        // Opens the page afresh, so that the next round starts from what the gateway holds and its
        // edit counts as a change.
        tap("network_page > Back");
        tap("Network");
        clock.advance(1s);
    }
    // One restart was asked for in each of the three rounds, and none was repeated. No new
    // authentication means that the link was never dropped.
    EXPECT_THAT(sent("Sys_Reboot"), SizeIs(3));
    EXPECT_THAT(sent("Sys_Authenticate"), IsEmpty());
}

// Any gateway takes a new port alone; it goes out with the other values read, and the gateway restarts.
TEST_P(GatewaySettingsJourney, APortAloneIsSavedLikeAnyOtherChange)
{
    openPage("Network");
    // With nothing changed, saving just leaves the page, without a question or a restart.
    tap("save_btn");
    EXPECT_FALSE(sees("network_page"));
    tap("Network");
    clock.advance(1s);

    type("port_tf", "");
    tap("save_btn");
    dismiss("TCP port: please write a number from 1 to 65535.");
    const quint16 freePort = sim::Gateway().port();
    type("port_tf", QString::number(freePort));
    tap("network_page > Back");
    EXPECT_TRUE(sees("Settings have been changed, do you want to save this changes?"));
    tap("Yes");
    EXPECT_TRUE(sees("Reset required"));
    tap("Yes");
    waitFor("Rebooting");
    waitUntil([&] { return !sent("Sys_Reboot").isEmpty(); });
    EXPECT_EQ(gateway.settings.lan, sim::LanSettings{.port = freePort});
    // The dynamic DNS values were not touched, so their request is left out.
    EXPECT_THAT(sent("Sys_SetDYNSettings"), IsEmpty());
}

// The gateway would take these, restart with them and be lost. Each refusal names its field.
TEST_P(GatewaySettingsJourney, AnAddressOrPortThatCannotWorkIsRefusedBeforeTheRestart)
{
    openPage("Network");
    tap("dhcp_toggle");
    // Texts that are no address, mask or number at all: parts above 255, too few or too many
    // parts, a mask whose ones are interrupted by zeros, ports outside 1 to 65535. "1e3" and
    // "+15000" would pass a lenient number parser, but only plain digits are accepted.
    const std::pair<QString, QString> refused[] = {
        {"ip_address_tf", "999.1.1.1"},
        {"ip_address_tf", ""},
        {"subnet_mask_tf", "255.0.255.0"},
        {"gateway_tf", "10.0.0"},
        {"dns1_tf", "1.2.3.4.5"},
        {"dns2_tf", "8.8.8.256"},
        {"port_tf", "99999"},
        {"port_tf", "0"},
        {"tftp_tf", "10.0.0.3,9"},
        {"port_tf", "-5"},
        {"port_tf", "1e3"},
        {"port_tf", "+15000"},
        {"dynamic_dns_period", "-5"},
        {"dynamic_dns_period", "1e3"},
    };
    for (const auto &[field, text] : refused)
        expectRefused(field, text, "please write ");
    // The gateway keeps the static fields with DHCP too, so what was typed there before is checked as well.
    type("subnet_mask_tf", "255.0.255.0");
    tap("dhcp_toggle");
    tap("save_btn");
    // The part before the first colon is the label of the field at fault, so this checks which
    // field was refused, even with DHCP switched on.
    EXPECT_EQ(app->messagePopup()->message().section(':', 0, 0), "Subnet mask");
    EXPECT_FALSE(sees("Reset required"));
    tap("OK");
    // The mask can only be typed with DHCP off, so it is switched off again before a valid mask is
    // put back.
    tap("dhcp_toggle");
    type("subnet_mask_tf", "255.255.255.0");
    finishRequests();
    EXPECT_THAT(sent("Sys_SetNetworkSettings") + sent("Sys_Reboot"), IsEmpty());

    // A server left empty is none.
    type("ip_address_tf", "192.168.1.77");
    type("dns2_tf", "");
    type("tftp_tf", "");
    saveAndConfirm();
    waitFor("Rebooting");
    EXPECT_EQ(gateway.settings.lan,
              (sim::LanSettings{
                  .dhcp = false, .address = "192.168.1.77", .dns2 = "", .port = gateway.port(), .tftp = ""}));
}

// Such an address reads well but names no single device: the gateway would restart onto it and be lost.
TEST_P(GatewaySettingsJourney, AnAddressOfNoneOrOfManyIsRefusedBeforeTheRestart)
{
    openPage("Network");
    tap("dhcp_toggle");
    const std::pair<QString, QString> refused[] = {
        {"ip_address_tf", "0.0.0.0"},     {"ip_address_tf", "255.255.255.255"},
        {"ip_address_tf", "192.168.1.0"}, {"ip_address_tf", "192.168.1.255"},
        {"gateway_tf", "0.0.0.0"},        {"gateway_tf", "192.168.1.255"},
        {"dns1_tf", "255.255.255.255"},   {"tftp_tf", "0.0.0.0"},
    };
    for (const auto &[field, text] : refused)
        expectRefused(field, text, text + " ");
    type("ip_address_tf", "192.168.1.255");
    tap("save_btn");
    EXPECT_EQ(
        app->messagePopup()->message(),
        "IP address: 192.168.1.255 reaches every device of the subnet at once, with the mask 255.255.255.0. "
        "Please write an address from 192.168.1.1 to 192.168.1.254.");
    screenshot("network-subnet-end");
    tap("OK");
    finishRequests();
    EXPECT_THAT(sent("Sys_SetNetworkSettings") + sent("Sys_Reboot"), IsEmpty());
    EXPECT_TRUE(gateway.settings.lan.dhcp);
    EXPECT_EQ(gateway.settings.lan.address, sim::LanSettings{}.address);
}

// A router outside the subnet may be meant, but more likely leaves the gateway out of reach: it is asked
// about before anything is sent.
TEST_P(GatewaySettingsJourney, ADefaultGatewayOutsideTheSubnetIsAskedAbout)
{
    openPage("Network");
    tap("dhcp_toggle");
    // A router in the subnet asks nothing but the restart.
    type("gateway_tf", "192.168.1.254");
    tap("save_btn");
    EXPECT_EQ(app->messagePopup()->title(), "Reset required");
    tap("No");
    type("gateway_tf", "10.9.9.9");
    gateway.server.forgetRequests();
    tap("save_btn");
    EXPECT_EQ(app->messagePopup()->title(), "Default gateway");
    EXPECT_EQ(
        app->messagePopup()->message(),
        "The default gateway 10.9.9.9 is outside the subnet of the IP address 192.168.1.40 with the mask "
        "255.255.255.0, so the Gateway may be out of reach once it restarts. Save anyway?");
    screenshot("network-gateway-outside");
    // "No" ends the whole save: the question about the restart does not follow, nothing is sent,
    // and the text typed stays.
    tap("No");
    finishRequests();
    EXPECT_FALSE(sees("Reset required"));
    EXPECT_THAT(sent("Sys_SetNetworkSettings") + sent("Sys_Reboot"), IsEmpty());
    EXPECT_EQ(textOf("gateway_tf"), "10.9.9.9");

    // The questions come one after the other, first the one about the subnet and then the restart.
    // Both need a "Yes" before the settings go out.
    tap("save_btn");
    tap("Yes");
    EXPECT_TRUE(sees("Reset required"));
    tap("Yes");
    waitFor("Rebooting");
    EXPECT_EQ(gateway.settings.lan.router, "10.9.9.9");
}

TEST_P(GatewaySettingsJourney, NetworkSettingsThatWereNeverReadAreNotSent)
{
    gateway.server.faults.drop("Sys_GetNetworkSettings");
    openPage("Network");
    type("tftp_tf", "192.168.1.11");
    tap("save_btn");
    dismiss(NOT_READ);

    // A port in its field is the sign that a later read was answered. The TFTP server typed before
    // must have survived it, as the save below sends it together with the values read.
    waitUntil([&] { return !textOf("port_tf").isEmpty(); });
    saveAndConfirm();
    waitFor("Rebooting");
    EXPECT_EQ(gateway.settings.lan, (sim::LanSettings{.port = gateway.port(), .tftp = "192.168.1.11"}));
    EXPECT_THAT(sent("Sys_SetDYNSettings"), IsEmpty());
}

TEST_P(GatewaySettingsJourney, AGatewayWithoutNetworkFeaturesTakesOnlyAPort)
{
    // Set before the page opens, as the version decides which fields it shows.
    gateway.firmware.version = "0.9";
    openPage("Network");
    EXPECT_FALSE(sees("dhcp_toggle") || sees("tftp_tf") || sees("dynamic_dns"));
    // One above the largest port: the check holds on the reduced page as well.
    type("port_tf", "65536");
    tap("save_btn");
    dismiss("TCP port: please write a number from 1 to 65535.");

    const quint16 freePort = sim::Gateway().port();
    type("port_tf", QString::number(freePort));
    saveAndConfirm();
    waitFor("Rebooting");
    EXPECT_EQ(gateway.settings.lan, sim::LanSettings{.port = freePort});

    // The gateway comes back on the port that it has confirmed, and the saved connection has followed it
    // there, so that the app reaches it again over its own address, and says so.
    waitFor("Gateway restarted");
    // value(0) yields a default connection if the list is empty, so a lost connection fails the
    // comparison instead of ending the run.
    EXPECT_EQ(PersistenceController::Instance().loadConnections().value(0).LocalPort, freePort);
    EXPECT_EQ(
        textOf("message_label"),
        QString("The connection \"Home\" now reaches the gateway at 127.0.0.1, port %1.").arg(freePort));
    tap("OK");
    waitUntil([] { return communications().IsConnected(); });
    EXPECT_EQ(gateway.port(), freePort);

    // It stays so after the user disconnects and connects again.
    communications().closeConnection();
    // Connecting by hand uses the saved connection, so this works only if the new port was stored
    // and not merely used for the first reconnection.
    communications().connectToAvailableConnections(true);
    waitUntil([] { return communications().IsConnected(); });
}

// Without a local address the gateway is reached over its remote one, which is what follows and what is told.
TEST_P(GatewaySettingsJourney, AConnectionOverItsRemoteAddressAloneIsToldWhereItFollowed)
{
    gateway.firmware.version = "0.9";
    gateway.settings.lan.address = "127.0.0.1";
    // Only the remote address and port are filled in, so the new port has to end up in Port rather
    // than LocalPort. The name must be "Home", which openPage looks for in the list.
    addConnection({.ConnectionName = "Home",
                   .Hostname = "127.0.0.1",
                   .Port = gateway.port(),
                   .Password = gateway.settings.passwordDigest,
                   .DefaultConnection = true});
    openPage("Network");
    const quint16 freePort = sim::Gateway().port();
    type("port_tf", QString::number(freePort));
    saveAndConfirm();
    waitFor("Rebooting");

    waitFor("Gateway restarted");
    EXPECT_EQ(PersistenceController::Instance().loadConnections().value(0).Port, freePort);
    EXPECT_EQ(
        textOf("message_label"),
        QString("The connection \"Home\" now reaches the gateway at 127.0.0.1, port %1.").arg(freePort));
    tap("OK");
    waitUntil([] { return communications().IsConnected(); });
}

TEST_P(GatewaySettingsJourney, SecuritySettingsAreCheckedAndSaved)
{
    openPage("Security");
    EXPECT_EQ(textOf("email_name_ti"), sim::SAMPLE_RECOVERY_MAIL.toString());
    // The field to repeat the PIN is not shown as long as no new PIN is typed.
    EXPECT_FALSE(sees("confirm_pin_txt"));
    screenshot("security");

    const auto expectError = [&](const QString &error) {
        tap("save_btn");
        EXPECT_EQ(app->messagePopup()->message(), error);
        tap("OK");
    };
    // The mail stays invalid through the next two errors, yet they don't mention it: a wrong PIN
    // or a missing confirmation is told first. Two mismatches are told together, one on each line.
    type("email_name_ti", "sam");
    expectError("Invalid Recovery Email.");
    type("pin_txt", "987");
    expectError("PIN must be a 4 digit number.");
    type("pin_txt", "9876");
    type("pass_txt", "new secret");
    expectError("PIN confirmation does not match.\nPassword confirmation does not match.");

    type("confirm_pin_txt", "9876");
    type("confirm_pass_txt", "new secret");
    type("email_name_ti", "sam@example.org");
    // Asks the gateway for its present PIN and mail while new ones are typed. The answers must not
    // replace the edits, which the values compared after the save confirm.
    communications().GetPin();
    communications().GetRecoverMail();
    hearHeartbeat();
    screenshot("security-edited");
    saveAndConfirm();
    dismiss(SECURITY_SAVED);
    EXPECT_EQ(gateway.settings.pinDigest, sha1Text(u"9876"));
    EXPECT_EQ(gateway.settings.passwordDigest, sha1Text(u"new secret"));
    EXPECT_EQ(gateway.settings.recoveryMail, "sam@example.org");

    // The editor beneath was opened with the old password.
    type("server_name_ti", "Renamed");
    tap("save_btn");
    // Saving the new name must not write the old password back into the connection, or the app
    // could no longer authenticate.
    EXPECT_EQ(communications().CurrentConnection()->Password, gateway.settings.passwordDigest);
}

// The digest keeps the low byte of each character: beyond Latin-1, "中中中中" would be "----".
TEST_P(GatewaySettingsJourney, APasswordThatTheDigestWouldWeakenIsRefused)
{
    openPage("Security");
    // The ä has the code U+00E4, which fits into one byte, so the message skips it and names the
    // first character that does not fit. The last password ends in a character that QString keeps
    // as two units; it must be named whole, as U+1F600.
    const std::pair<QString, QString> refused[] = {
        {u"中中中中"_qs, u"\"中\" (U+4E2D)"_qs},
        {u"pässwörd€"_qs, u"\"€\" (U+20AC)"_qs},
        {u"päss,w<&>中"_qs, u"\"中\" (U+4E2D)"_qs},
        {u"pass\U0001F600"_qs, u"\"\U0001F600\" (U+1F600)"_qs},
    };
    for (const auto &[password, character] : refused) {
        SCOPED_TRACE(password);
        typeTwice("pass_txt", password);
        tap("save_btn");
        EXPECT_EQ(app->messagePopup()->title(), "Invalid data");
        EXPECT_TRUE(app->messagePopup()->message().startsWith(
            "New password: the Gateway can't keep the character " + character))
            << app->messagePopup()->message();
        tap("OK");
    }
    finishRequests();
    EXPECT_THAT(sent("Sys_SetPassword"), IsEmpty());

    // The third password again without its last character: Latin-1 letters and punctuation are
    // accepted and reach the digest unchanged.
    typeTwice("pass_txt", u"päss,w<&>"_qs);
    saveAndConfirm();
    dismiss(SECURITY_SAVED);
    EXPECT_EQ(gateway.settings.passwordDigest, sha1Text(u"päss,w<&>"));
}

TEST_P(GatewaySettingsJourney, OnlyTheValuesSentConfirmASecuritySave)
{
    openPage("Security");
    // A refusal is told as soon as it comes, not once the wait for the reports has run out.
    const auto expectFailure = [&](const char *method) {
        gateway.server.faults.refuse(method);
        saveAndConfirm();
        waitFor(SECURITY_ERROR, 3s);
        tap("OK");
    };
    // The edits pile up: each round adds one field to those still unsaved, and refuses the request
    // that belongs to the new field.
    type("email_name_ti", "sam@example.org");
    expectFailure("Sys_SetRecoverMail");
    typeTwice("pin_txt", "9876");
    expectFailure("Sys_SetPin");
    typeTwice("pass_txt", "new secret");
    expectFailure("Sys_SetPassword");
    // Silence is no refusal: the gateway may still carry the change out.
    gateway.server.faults.drop("Sys_SetPassword");
    saveAndConfirm();
    dismiss(AwaitedAnswer::text());
    EXPECT_TRUE(sees("security_page"));
    // The saved connection keeps the old password, since the gateway has not confirmed the new
    // one.
    EXPECT_EQ(communications().CurrentConnection()->Password, sha1Text(sim::DEFAULT_PASSWORD));

    // Takes the password change back. The mail and the PIN are still waiting, and saving these two
    // now succeeds.
    type("pass_txt", "");
    saveAndConfirm();
    dismiss(SECURITY_SAVED);
}

// The PIN typed is the one that the gateway holds already, so the re-read after the save finds it there:
// that must not turn the refusal told into a success.
TEST_P(GatewaySettingsJourney, ARefusedSecuritySaveHasNoSecondOutcome)
{
    openPage("Security");
    typeTwice("pin_txt", sim::SAMPLE_PIN.toString());
    gateway.server.faults.fail("Sys_SetPin");
    saveAndConfirm();
    waitFor(SECURITY_ERROR, 3s);
    tap("OK");
    // Gives a second outcome ample time to appear before the checks that none did.
    clock.advance(40s);
    finishRequests();
    EXPECT_FALSE(sees(SECURITY_SAVED));
    EXPECT_FALSE(app->messagePopup()->isOpen()) << app->messagePopup()->message().toStdString();
    EXPECT_TRUE(sees("security_page"));
    EXPECT_EQ(textOf("pin_txt"), sim::SAMPLE_PIN.toString());
}

TEST_P(GatewaySettingsJourney, AnUntouchedSecurityPageSendsAndClaimsNothing)
{
    openPage("Security");
    finishRequests();
    // Opening the page reads the PIN and the mail, so those requests are dropped here. After that
    // the list below must stay empty, for reads as well as writes.
    gateway.server.forgetRequests();
    tap("save_btn");
    EXPECT_FALSE(app->messagePopup()->isOpen()) << app->messagePopup()->message().toStdString();
    clock.advance(10s);
    finishRequests();
    EXPECT_FALSE(sees(SECURITY_SAVED));
    for (const char *method :
         {"Sys_SetPassword", "Sys_SetPin", "Sys_SetRecoverMail", "Sys_GetPin", "Sys_GetRecoverMail"})
        EXPECT_THAT(sent(method), IsEmpty()) << method;
}

TEST_P(GatewaySettingsJourney, NoToTheSecurityQuestionKeepsWhatWasTyped)
{
    openPage("Security");
    typeTwice("pass_txt", "new secret");
    tap("save_btn");
    EXPECT_EQ(app->messagePopup()->message(), "Are you sure you want to change security settings?");
    // Declines only this save: the page stays open with the edits in it, and nothing goes to the
    // gateway.
    tap("No");
    finishRequests();
    EXPECT_TRUE(sees("security_page"));
    EXPECT_EQ(textOf("pass_txt"), "new secret");
    EXPECT_THAT(sent("Sys_SetPassword"), IsEmpty());

    // The question on the way out still lets No drop the edits.
    tap("security_page > Back");
    tap("No");
    EXPECT_FALSE(sees("security_page"));
}

TEST_P(GatewaySettingsJourney, AnUnsecuredGatewayIsLedThroughSecurityToLocation)
{
    addConnection();
    start(web().settings());
    // No menu is tapped here: the app itself must lead to this page once it finds the PIN and the
    // mail missing.
    waitFor("security_page");
    finishRequests();
    EXPECT_EQ(app->messagePopup()->message(), "Please set a PIN.\r\n\nPlease set a Recovery Email.\r\n");
    screenshot("security-missing");
    tap("OK");
    tap("security_page > Back");
    dismiss("Please set a 4 digit number for the PIN.");
    // Something else typed doesn't let the page go without a PIN either.
    type("email_name_ti", "sam@example.org");
    tap("security_page > Back");
    dismiss("Please set a 4 digit number for the PIN.");
    EXPECT_TRUE(sees("security_page"));
    // On a tablet Escape is tried as another way out, and it is stopped too, with a message of its
    // own.
    if (isTablet()) {
        press(Qt::Key_Escape);
        dismiss("Please make sure your security settings are saved correctly.");
    }

    typeTwice("pin_txt", "9876");
    type("email_name_ti", "sam@example.org");
    tap("security_page > Back");
    tap("Yes");
    dismiss("Let's make sure your Location Settings are correct.");
    EXPECT_TRUE(sees("location_page"));
    // The flag falls only after the security settings were saved and the user has been led on to
    // the location.
    EXPECT_FALSE(communications().firs_time_run);
}

IN_BOTH_LAYOUTS(GatewaySettingsJourney);

} // namespace

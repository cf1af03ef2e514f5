/*
 * Runs the app against simulated gateways and works it the way a user does, through the gateway
 * list, the connection editor and the home view. A journey saves its connections first, sets which
 * servers answer, starts the app and then taps, types and moves the clock forward. What follows is
 * checked on up to three sides: the texts on the screen, the connections in the store, and the
 * requests and links that the simulated servers counted. Every journey has two gateways at hand,
 * and the fixture's helpers hold the steps that several of them share.
 */
#include "journeys/harness/Journey.h"
#include "shared/controllers/PersistenceController.h"
#include "shared/controllers/gateway/GatewayConnection.h"
#include "simulator/SampleCloud.h"
#include "simulator/SampleHome.h"
#include "simulator/devices/zigbee/Dimmer.h"
#include "ui/views/AwaitedAnswer.h"
#include "ui/views/HomeView.h"
#include "ui/views/settings/ConnectionProgress.h"
#include "ui/views/settings/EditSettingsView.h"
#include "ui/views/settings/SettingsView.h"

#include <QDir>

using namespace testing;

namespace {

constexpr char WRONG_PASSWORD[] = "Incorrect password, please check your password and try again.";

class GatewaysJourney : public Journey
{
public:
    GatewaysJourney()
    {
        // Members are constructed before this body runs, so cabin can be set up here although it
        // is declared at the end of the class.
        for (sim::Gateway *each : {&gateway, &cabin}) {
            each->settings.pinDigest = sha1Text(sim::SAMPLE_PIN);
            each->settings.recoveryMail = sim::SAMPLE_RECOVERY_MAIL.toString();
        }
    }

    // Asks the store anew at each call, so an expectation sees what it holds at that moment.
    // Journeys index the result in the order of adding: after startWithTwoGateways(), 0 is Home
    // and 1 is Cabin.
    static QList<Connection> saved() { return PersistenceController::Instance().loadConnections(); }

    /// With the gateway down, the user backs out of the list that the failed start opened.
    void leaveTheListWhileOffline()
    {
        // The server must be down before the start, or the first attempt would succeed and no list
        // would open.
        gateway.server.setOnline(false);
        addConnection();
        start();
        waitFor("gateway_list");
        press(Qt::Key_Escape);
    }

    /// "Home", connected, and "Cabin".
    void startWithTwoGateways()
    {
        addConnection();
        // The password is stored as a digest, not as text. Fields left out here keep their
        // defaults.
        addConnection({.ConnectionName = "Cabin",
                       .Hostname = "127.0.0.1",
                       .Port = cabin.port(),
                       .Password = cabin.settings.passwordDigest});
        startConnected();
        openList();
    }

    // Begins at the home view, so a journey that has just connected has to get there first, as
    // waitForHomeOf() makes sure.
    void openList()
    {
        tap("home > Menu");
        tap("Settings");
    }

    // The list must be on the screen. The name becomes part of the path to the entry, so it has to
    // match the shown name.
    void openEditor(const QString &name) { tap("server_list > " + name); }

    void addGateway()
    {
        tap("gateway_list > menu_callout");
        tap("Add a Gateway");
    }

    void waitForHomeOf(const QString &name)
    {
        // HomeView::shown() is tested first: while another view is up it is null, and the
        // expression ends before title() is called on it.
        waitUntil([&] {
            return HomeView::shown() && HomeView::shown()->title() == name && communications().IsConnected();
        });
        // A link can come up and fall again during the first requests. They are let through, and
        // the link is then checked once more.
        finishRequests();
        EXPECT_TRUE(communications().IsConnected());
    }

    /// The strip says that the gateway can't be reached, and when the app looks for it again.
    /// A gateway that the app hasn't reached in this run and whose host refuses the link may as well be saved
    /// with a wrong port, so the strip names where nothing answers.
    bool seesOffline()
    {
        // Only the fixed parts of the two wordings are compared, so that any port and any
        // remaining wait match.
        return std::ranges::any_of(texts(), [](const QString &text) {
            return text.startsWith("Gateway offline, check connections. Trying again in ")
                   || (text.startsWith("Nothing answers at 127.0.0.1, port ")
                       && text.contains(" Trying again in "));
        });
    }
    void waitForOffline()
    {
        waitUntil([this] { return seesOffline(); });
    }

    // Waits for the message before tapping, so that OK answers this popup. A different message
    // makes the journey fail here, not at some later step.
    void dismiss(const QString &message)
    {
        waitFor(message);
        tap("OK");
    }

    // The second gateway, with a server and port of its own. startWithTwoGateways() copies its
    // port and password digest into the saved connection, so a journey that wants other values
    // sets them before that call.
    sim::Gateway cabin;
};

TEST(EditSettingsView, TheDefaultNameFollowsTheHighestNumber)
{
    const auto after = [](const QStringList &names) {
        QList<Connection> servers;
        for (const QString &name : names)
            servers.append({.ConnectionName = name});
        return EditSettingsView::defaultName(servers);
    };
    // A bare "7" doesn't count, as it lacks the words before the number. With nothing to follow,
    // numbering begins at 1.
    EXPECT_EQ(after({"Home", "7"}), "My Gateway 1");
    // "abc" gives no number, so 2 is the highest and 3 comes next.
    EXPECT_EQ(after({"My Gateway 2", "My Gateway abc", "Home"}), "My Gateway 3");
    // The words count in the middle of a name too, and 11.7 outranks 9. The next number is 12,
    // without the fraction.
    EXPECT_EQ(after({"Not My Gateway 11.7", "My Gateway 9"}), "My Gateway 12");
}

TEST_P(GatewaysJourney, AFirstGatewayIsAddedAndItsDevicesAreWorked)
{
    sim::installSampleHome(gateway);
    // The password comes from this setting: the journey types none, yet its digest is expected in
    // the store below.
    start({{"secrets/default_gateway_password", "vellune"}});
    openList();
    screenshot("gateways-empty");
    addGateway();
    EXPECT_EQ(textOf("server_name_ti"), "My Gateway 1");
    EXPECT_EQ(textOf("port_ti"), "50333");
    EXPECT_FALSE(isEnabled("security_button"));
    screenshot("gateway-new");

    tap("save_btn");
    dismiss("Please fill all the fields");
    // A host name isn't accepted in this field, which wants a numeric address. The refused Connect
    // must also leave the store empty.
    type("private_host_ip_ti", "localhost");
    tap("Connect");
    dismiss("Please make sure the IP Address, Port and Password fields are entered correctly.");
    EXPECT_THAT(saved(), IsEmpty());

    type("private_host_ip_ti", "127.0.0.1");
    // The simulated gateway listens on a port of its own, so the default in the form has to be
    // replaced.
    type("private_port_ti", QString::number(gateway.port()));
    tap("Connect");
    waitForHomeOf("My Gateway 1");
    ASSERT_THAT(saved(), SizeIs(1));
    EXPECT_EQ(saved()[0].Password, sha1Text(u"vellune"));
    EXPECT_TRUE(saved()[0].Reachable);

    openArea("Living Room");
    tap("Floor lamp > toggle_button_device");
    waitFor("Floor lamp > Off");
    EXPECT_FALSE(gateway.device<sim::Switch>("Floor lamp").isOn());
    slide("Ceiling light", 0.2);
    waitFor("Ceiling light > 20%");
    // The device counts its level up to 255, and 20% of that is 51.
    EXPECT_EQ(gateway.device<sim::Dimmer>("Ceiling light").level(), 51);
}

TEST_P(GatewaysJourney, AForgottenPasswordIsRecovered)
{
    Connection connection = gatewayConnection();
    connection.Password = sha1Text(u"forgotten");
    addConnection(connection);
    start();
    waitFor("Incorrect password, please check your password and try again.");
    screenshot("gateways-wrong-password");

    openEditor("Home");
    // A dropped request gets no answer, while a refused one is answered with a failure, and the
    // app words the two differently. No fault is lifted afterwards although the next tap has to
    // get through, so each is counted on to hit a single request.
    gateway.server.faults.drop("Sys_GetRecoverMail");
    tap("recover_password");
    dismiss("Unable to send the request.\r\n Please try again.");

    // Recovery takes two requests: the first fetches the mail address for the question, and the
    // second is sent after Yes. This fault therefore shows only once the question has been
    // answered.
    gateway.server.faults.refuse("Sys_RecoverPwd");
    tap("recover_password");
    waitFor("Yes");
    EXPECT_THAT(textOf("message_label").toStdString(), HasSubstr("sam.rivera@example.com"));
    screenshot("gateway-recovery");
    tap("Yes");
    dismiss("The temporary password was not sent, please contact support!");
    gateway.server.faults.drop("Sys_RecoverPwd");
    tap("recover_password");
    tap("Yes");
    dismiss(AwaitedAnswer::text("password recovery"));

    int exits = 0;
    QObject::connect(&*app, &Quenlith::exitRequested, [&] { ++exits; });
    tap("recover_password");
    tap("Yes");
    // The popup is busy while the request runs. Its label is read only after that, as it would
    // otherwise still hold an earlier text.
    waitUntil([&] { return !app->messagePopup()->isBusy(); });
    EXPECT_TRUE(textOf("message_label").startsWith("The temporary password was sent."));
    tap("OK");
    tap("back_button");
    // The two steps close in on a delay of five seconds: no exit at 4.9 s, exactly one at 5.0 s.
    clock.advance(4900ms);
    EXPECT_EQ(exits, 0);
    clock.advance(100ms);
    EXPECT_EQ(exits, 1);

    // The store still holds the digest of the wrong password, so the new start is refused as well
    // until the temporary one is typed in.
    start();
    waitFor("Incorrect password, please check your password and try again.");
    openEditor("Home");
    type("password_ti", gateway.settings.temporaryPassword);
    tap("Connect");
    waitForHomeOf("Home");
}

TEST_P(GatewaysJourney, AnOfflineGatewayIsReportedAndReachedOnceItIsBack)
{
    gateway.server.setOnline(false);
    addConnection();
    start();
    waitForOffline();
    EXPECT_TRUE(sees("offline_icon"));
    screenshot("gateways-offline");

    // Turning the default connection's switch off tries it again.
    gateway.server.setOnline(true);
    // The server is back before this tap, so the attempt that the tap starts can succeed.
    tap("Use Home");
    waitForHomeOf("Home");
}

TEST_P(GatewaysJourney, BackingOutOfTheListWhileOfflineStaysHome)
{
    leaveTheListWhileOffline();
    // A minute leaves room for further failed attempts, none of which may open the list again.
    clock.advance(1min);
    EXPECT_FALSE(sees("gateway_list"));
    // When the clock stops, the app may be waiting for its next attempt or be in the middle of
    // one, so either text will do.
    EXPECT_TRUE(seesOffline() || sees("Attempting connection..."));
    screenshot("home-offline");

    press(Qt::Key_Escape);
    EXPECT_EQ(textOf("message_label"), "Press OK to Exit");
    // The first Escape brought up the question about leaving; this one closes it, so that the tabs
    // can be tapped.
    press(Qt::Key_Escape);
    // Every tab can be reached while the gateway is down.
    for (const auto &[tab, shown] : {std::pair{"wizards_tab", "actions_list"},
                                     {"scenes_tab", "scenes_list"},
                                     {"account_tab", "account"}}) {
        tap(tab);
        // Attempts go on failing behind each tab, and they must not pull the user away to the
        // list.
        clock.advance(1min);
        EXPECT_TRUE(sees(shown)) << tab;
        EXPECT_FALSE(sees("gateway_list")) << tab;
    }

    // The list tries again, at a pace that gives a restarting gateway time.
    openList();
    clock.advance(2s);
    gateway.server.setOnline(true);
    waitForHomeOf("Home");
}

// Unlike in the journey before, the user does nothing after leaving the list: the app has to find
// the gateway by itself from the home view.
TEST_P(GatewaysJourney, AGatewayThatIsBackAfterTheUserLeftTheListIsReached)
{
    leaveTheListWhileOffline();
    clock.advance(3s);
    EXPECT_FALSE(sees("gateway_list"));
    gateway.server.setOnline(true);
    waitForHomeOf("Home");
}

TEST_P(GatewaysJourney, AWrongPasswordIsSaidAtOnceAndNotSentAgain)
{
    Connection connection = gatewayConnection();
    connection.Password = sha1Text(u"forgotten");
    addConnection(connection);
    // Taken before the start, so that the limit of two seconds covers the launch, the login and
    // the message.
    const Milliseconds started = Clock::elapsed();
    start();
    waitFor(WRONG_PASSWORD);
    EXPECT_LT(Clock::elapsed() - started, 2s);
    clock.advance(1min);
    EXPECT_TRUE(sees(WRONG_PASSWORD));
    EXPECT_TRUE(sees("server_list > Home > Offline, the gateway refused the password"));
    screenshot("gateways-refused");
    // One login after a whole minute shows that the refusal ended the attempts. Repeating the same
    // password could only be refused again.
    EXPECT_THAT(sent("Sys_Authenticate"), SizeIs(1));

    // A password that the user changes is tried.
    openEditor("Home");
    type("password_ti", "vellune");
    // Saving is enough to set off a new login here; Connect isn't tapped.
    tap("save_btn");
    waitForHomeOf("Home");
}

// The gateway itself refused the password: a route tried after it that doesn't answer says nothing of the
// password, so the user is still told to check that, not the network, and the app stops asking.
TEST_P(GatewaysJourney, ARefusalIsToldWhateverRouteIsTriedAfterIt)
{
    // Offline, but with a port of its own, which gives the cases a place where nothing answers.
    sim::Gateway silent;
    silent.server.setOnline(false);
    const QString silentPort = QString::number(silent.port());
    const struct
    {
        // Names the case in the output when an expectation fails.
        const char *route;
        QVariantMap settings;
        Connection connection;
    } cases[] = {
        {"remote address, no mediator named",
         {{"mediator/host", ""}},
         {.Hostname = "127.0.0.1", .Port = silent.port(), .HID = "00124B0001"}},
        {"mediator that doesn't answer", {{"mediator/port", silentPort}}, {.HID = "00124B0001"}},
    };
    Connection connection = gatewayConnection();
    connection.Password = sha1Text(u"forgotten");
    const int id = addConnection(connection).ConnectionID;
    for (const auto &each : cases) {
        SCOPED_TRACE(each.route);
        // Only the three fields that choose the later route are replaced. Assigning the whole
        // connection would wipe the name and the wrong password, which the case leaves at their
        // defaults. In the second case Hostname and Port are cleared this way, which takes the
        // first case's remote address out again.
        PersistenceController::Instance().updateConnection(id, [&each](Connection &stored) {
            stored.Hostname = each.connection.Hostname;
            stored.Port = each.connection.Port;
            stored.HID = each.connection.HID;
        });
        // Clears the count of the case before, so that the single login expected below belongs to
        // this launch.
        gateway.server.forgetRequests();

        launch(each.settings);
        CloudAccountPopup::close();
        waitFor(WRONG_PASSWORD);
        clock.advance(1min);
        EXPECT_FALSE(seesOffline());
        EXPECT_TRUE(sees("server_list > Home > Offline, the gateway refused the password"));
        EXPECT_THAT(sent("Sys_Authenticate"), SizeIs(1));
    }
}

TEST_P(GatewaysJourney, SwitchingMovesTheAppToTheOtherGateway)
{
    startWithTwoGateways();
    EXPECT_TRUE(sees("online_icon"));
    screenshot("gateways");

    // Cabin is down first, to show that the choice moves to it even when it doesn't answer.
    cabin.server.setOnline(false);
    tap("Use Cabin");
    waitForOffline();
    EXPECT_TRUE(isChecked("Use Cabin"));
    EXPECT_FALSE(isChecked("Use Home"));
    EXPECT_FALSE(saved()[1].Reachable);

    cabin.server.setOnline(true);
    // Its switch is on already, so this tap doesn't change the choice but tries the connection
    // again.
    tap("Use Cabin");
    waitForHomeOf("Cabin");
    // The link to the former gateway must be closed, not merely left unused.
    EXPECT_EQ(gateway.server.linkCount(), 0);
    EXPECT_EQ(cabin.server.linkCount(), 1);
}

TEST_P(GatewaysJourney, AConnectionWithoutAnAddressDoesNotLockTheList)
{
    addConnection();
    // With a name alone there is nothing to connect to. Choosing this entry must end in a message,
    // and the other switch must still work afterwards.
    addConnection({.ConnectionName = "Nowhere"});
    startConnected();
    openList();
    tap("Use Nowhere");
    waitFor(offlineText(std::nullopt));
    tap("Use Home");
    waitForHomeOf("Home");
}

TEST_P(GatewaysJourney, EditingTheConnectedGatewayKeepsItsLinkAndItsPassword)
{
    startWithTwoGateways();
    // Forgets the login made at the start, so that any request for a login counted at the end
    // would come from the edit.
    gateway.server.forgetRequests();
    openEditor("Home");
    EXPECT_TRUE(sees("Port not configured"));
    screenshot("gateway-editor");
    // This is the password already in use, so the form holds no change and Save stays disabled.
    type("password_ti", "vellune");
    EXPECT_FALSE(isEnabled("save_btn"));

    // An empty password field means that the stored one is kept, not that it is cleared. The
    // digest is compared below.
    type("password_ti", "");
    // The name holds markup on purpose: the list has to show the tags as typed, not a bold name.
    type("server_name_ti", "<b>Town house</b>");
    tap("save_btn");
    clock.advance(2s);
    EXPECT_TRUE(sees("server_list > <b>Town house</b>"));
    EXPECT_EQ(saved()[0].Password, gateway.settings.passwordDigest);
    // Home was saved without a port, which the editor reports as not configured. Saving must not
    // put a default in its place.
    EXPECT_EQ(saved()[0].Port, 0);
    EXPECT_THAT(sent("Sys_Authenticate"), IsEmpty());
}

// What can't lead to a gateway is refused on Save and on Connect, naming its field, and changes nothing.
TEST_P(GatewaysJourney, AnAddressPortOrPasswordThatCannotWorkIsRefused)
{
    startWithTwoGateways();
    const QList<Connection> before = saved();
    openEditor("Cabin");
    // Ports end at 65535, so 65536 is the first one too high. Cut to sixteen bits it would become
    // 0, and 99999 would become 34463, a port that looks usable; the typed number itself has to be
    // checked.
    const std::pair<QString, QString> refused[] = {
        {"private_port_ti", "99999"},
        {"private_port_ti", "96546"},
        {"port_ti", "65536"},
        {"port_ti", "0"},
        {"private_host_ip_ti", "10.0.0.3,9"},
        {"host_ip_ti", "999.1.1.1"},
        // An address of none or of every device reads well but reaches no gateway.
        {"private_host_ip_ti", "0.0.0.0"},
        {"private_host_ip_ti", "255.255.255.255"},
        {"host_ip_ti", "0.0.0.0"},
        // A number field keeps what is typed, for the save to refuse.
        {"private_port_ti", "-5"},
        {"port_ti", "1e3"},
    };
    for (const auto &[field, text] : refused) {
        // Both buttons must refuse alike, which makes 22 trials of the 11 entries.
        for (const QString button : {"save_btn", "Connect"}) {
            SCOPED_TRACE(field + " " + text + " " + button);
            // The former text is put back after each trial, so that the form never holds more than
            // one bad field and the message can only be about that one.
            const QString kept = textOf(field);
            type(field, text);
            tap(button);
            EXPECT_EQ(app->messagePopup()->title(), "Invalid data");
            // The expected start is read from the field's own label, which ties the message to the
            // right field whatever its wording.
            EXPECT_TRUE(
                app->messagePopup()->message().startsWith(find(field).property("label").toString() + ": "))
                << app->messagePopup()->message();
            tap("OK");
            type(field, kept);
        }
    }
    EXPECT_EQ(saved(), before);
    EXPECT_TRUE(communications().IsConnected());
    // The one login is that of the start: no refused Connect got as far as the gateway.
    EXPECT_THAT(sent("Sys_Authenticate"), SizeIs(1));
}

// A password set on the gateway by other means may hold any character: the gateway keeps the digest of
// their low bytes ("€" is U+20AC), and the login sends just that.
TEST_P(GatewaysJourney, APasswordBeyondLatin1LogsInWithTheDigestOfItsLowBytes)
{
    // Set before startWithTwoGateways(), which copies the digest. The bytes E4 and F6 are ä and ö
    // in Latin-1, so only the euro sign loses something, its high byte 20. Each \x escape ends at
    // the first letter that isn't a hex digit, here s and r; a letter from a to f would be taken
    // into the number.
    cabin.settings.passwordDigest = sha1Text(QString::fromLatin1("p\xE4ssw\xF6rd\xAC"));
    startWithTwoGateways();
    openEditor("Cabin");
    type("password_ti", u"pässwörd€"_qs);
    tap("Connect");
    waitForHomeOf("Cabin");
    EXPECT_EQ(saved()[1].Password, cabin.settings.passwordDigest);
    EXPECT_EQ(cabin.server.linkCount(), 1);
}

// No has to drop the edit and Yes has to store it. The second round checks both, as the name typed
// in the first must not turn up in the store.
TEST_P(GatewaysJourney, TheBackKeyAsksAboutChanges)
{
    startWithTwoGateways();
    openEditor("Cabin");
    type("server_name_ti", "Dropped");
    press(Qt::Key_Escape);
    EXPECT_EQ(textOf("message_label"), "Changes have been made.  Save changes?");
    tap("No");
    EXPECT_FALSE(sees("gateway_editor"));

    openEditor("Cabin");
    type("host_ip_ti", "cabin.example");
    press(Qt::Key_Escape);
    tap("Yes");
    // Cabin isn't the connection in use, so saving it leads back to Home, with the link still up.
    waitForHomeOf("Home");
    EXPECT_EQ(saved()[1].ConnectionName, "Cabin");
    EXPECT_EQ(saved()[1].Hostname, "cabin.example");
    // The address typed by the user is kept in UserHost as well as in Hostname, and the untouched
    // port in UserPort.
    EXPECT_EQ(saved()[1].UserHost, "cabin.example");
    EXPECT_EQ(saved()[1].UserPort, cabin.port());
}

TEST_P(GatewaysJourney, TheEditorLeadsToTheInformationPageAndTheImagePush)
{
    startWithTwoGateways();
    openEditor("Home");
    tap("Information");
    EXPECT_TRUE(sees("gateway_info"));
    app->popContentView();
    settle();

    // The cast to a reference throws if another view is active, so the journey can't go on with
    // the wrong one. The handler is called directly, without a tap.
    dynamic_cast<EditSettingsView &>(*app->contentActiveView()).ftp_server_image_clickHandler();
    EXPECT_TRUE(sees("ftp_host"));
}

TEST_P(GatewaysJourney, DisconnectStaysDisconnected)
{
    startWithTwoGateways();
    openEditor("Home");
    tap("Disconnect");
    EXPECT_EQ(textOf("enableServerButton"), "Connect");
    EXPECT_FALSE(isEnabled("network_button"));
    // On a tablet the list is in sight beside the editor; in the other layout the user has to go
    // back to see its icon.
    if (!isTablet())
        tap("Back");

    // Gives the app time to connect again by itself, which it must not do after the user chose to
    // disconnect. The connection stays the default one all the same.
    clock.advance(5s);
    EXPECT_TRUE(sees("offline_icon"));
    EXPECT_EQ(gateway.server.linkCount(), 0);
    EXPECT_TRUE(saved()[0].DefaultConnection);
}

TEST_P(GatewaysJourney, ALinkThatTheAppClosesIsShownClosed)
{
    startWithTwoGateways();
    openEditor("Home");
    // The link is closed from the code, not with the button, so the editor and the list have to
    // notice the change themselves.
    communications().closeConnection();
    settle();
    EXPECT_FALSE(communications().IsConnected());
    EXPECT_EQ(textOf("enableServerButton"), "Connect");
    if (!isTablet())
        tap("Back");
    EXPECT_TRUE(sees("offline_icon"));
    EXPECT_FALSE(sees("online_icon"));
    screenshot("gateways-closed");
}

TEST_P(GatewaysJourney, AStoreThatCannotBeWrittenKeepsTheForm)
{
    startWithTwoGateways();
    openEditor("Cabin");
    const QString file = folder.filePath("FXAppCache.json");
    // A folder in place of the file makes writing fail. Were this step to fail, the save would
    // succeed and the rest would prove nothing, hence ASSERT.
    ASSERT_TRUE(QFile::remove(file) && QDir().mkdir(file));

    cabin.server.setOnline(false);
    type("server_name_ti", "Lodge");
    tap("Connect");
    dismiss("Error saving data, please try again!");
    // A trial of the form's addresses is no look for the default gateway.
    waitFor(offlineText(std::nullopt));
    EXPECT_EQ(textOf("server_name_ti"), "Lodge");
    EXPECT_TRUE(isEnabled("Connect"));
}

TEST_P(GatewaysJourney, DeletingTheDefaultConnectionClosesItsLink)
{
    startWithTwoGateways();
    hold("server_list > Home");
    screenshot("gateways-delete");
    // What is about to go stays readable, and the question names it.
    QQuickItem &name = find("Home > delete_item_name");
    EXPECT_EQ(textOf("Home > delete_item_name"), "Home");
    EXPECT_FALSE(name.property("truncated").toBool());
    // The items have different parents, and boundingRect() is in an item's own coordinates. Only
    // after mapping to the scene can the rectangles be compared.
    const QRectF overlay =
        find("Home > delete_overlay").mapRectToScene(find("Home > delete_overlay").boundingRect());
    const QRectF shown = name.mapRectToScene(name.boundingRect());
    EXPECT_TRUE(overlay.contains(shown)) << "the name lies within its row";
    for (const char *button : {"Home > delete_button", "Home > cancel_delete_button"})
        EXPECT_FALSE(shown.intersects(find(button).mapRectToScene(find(button).boundingRect()))) << button;
    tap("Delete");
    EXPECT_EQ(app->messagePopup()->message(), "Are you sure you want to delete “Home”?");
    tap("Yes");
    dismiss("Gateway deleted.");
    waitUntilGone("server_list > Home");
    // Home was the default connection, so the one that is left has to take over that role.
    EXPECT_TRUE(isChecked("Use Cabin"));
    EXPECT_THAT(saved(), SizeIs(1));
    EXPECT_EQ(gateway.server.linkCount(), 0);
}

TEST_P(GatewaysJourney, ACloudUsersChangesReachTheAccount)
{
    // The sample cloud has to be in place before the app starts with the settings that point to
    // it.
    sim::installSampleCloud(web().cloud, gateway, cabin);
    startConnected(web().settings());
    communications().CloudLogin(sim::SAMPLE_RECOVERY_MAIL.toString(), sim::SAMPLE_CLOUD_PASSWORD.toString());
    waitUntil(&SettingsView::isLogged);
    // The user's id is read only after the login has gone through, as it comes with the account's
    // data.
    const QString user = communications().CloudData()->user_id;
    // Looks through the cloud's records anew at each call, so it serves for the link and for its
    // removal. Name and owner must both match; a record of that name under another user doesn't
    // count.
    const auto isLinked = [&] {
        return std::ranges::any_of(web().cloud.gateways, [&](const sim::CloudGateway &record) {
            return record.name == "Lodge" && record.owner == user;
        });
    };
    openList();
    EXPECT_TRUE(sees("account_btn2"));

    addGateway();
    type("server_name_ti", "Lodge");
    type("private_host_ip_ti", "127.0.0.1");
    type("private_port_ti", QString::number(cabin.port()));
    type("password_ti", "vellune");
    tap("Connect");
    waitForHomeOf("Lodge");
    // Can be checked at once, because waitForHomeOf() has let the open requests finish. After the
    // deletion nothing does that, so the journey waits there.
    EXPECT_TRUE(isLinked());

    openList();
    hold("server_list > Lodge");
    tap("Delete");
    tap("Yes");
    waitUntil(std::not_fn(isLinked));
}

// GoogleTest runs a TEST_P only through an instantiation like this one, which also settles what
// isTablet() answers. The plain TEST above doesn't depend on it.
IN_BOTH_LAYOUTS(GatewaysJourney);

} // namespace

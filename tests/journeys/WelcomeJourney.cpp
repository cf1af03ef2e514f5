/*
 * Takes the user from the welcome popup to a working home screen, against a simulated gateway and
 * a simulated cloud. A test first fills the cloud, then launches the app, because the login with a
 * remembered password begins with the launch. From there it taps and types by item name and
 * compares three places: the screen, the connections and password stored on the device, and the
 * records and requests that the simulators hold. A fault set on the web services stays until it is
 * set to None, also across a further launch.
 */
#include "journeys/CloudJourney.h"

using namespace testing;

namespace {

// Offers two starting points: startAsNew() remembers no login, so the popup opens on its form,
// while after rememberAccountGateway() the next launch logs in by itself.
class WelcomeJourney : public CloudJourney
{
public:
    // Returns only once the popup is there, so that callers can tap in it at once. The cloud is
    // installed before the launch, as the app may ask for it from the start.
    void startAsNew()
    {
        installCloud();
        launch(cloudSettings());
        waitFor("account_popup");
    }

    // The path keeps the search inside the popup, whatever other title_label the screen has.
    QString title() { return textOf("account_popup > title_label"); }

    /// The account's gateway, saved with the password that the next start logs in with.
    Connection rememberAccountGateway()
    {
        // Goes first, as the user's ID below is read from the cloud that this fills.
        installCloud();
        Connection home = gatewayConnection();
        // Ties the connection to the account. The "Cabin" that a later test saves by hand has no
        // UserID.
        home.UserID = web().cloud.users[0].id;
        // The stored connection replaces the local one, since callers look it up again by its
        // ConnectionID.
        home = addConnection(home);
        remember(password);
        return home;
    }
};

// One run through every step of a first start: register, discover and save the gateway, secure it,
// set its location. A second launch then has to reach the home screen with nothing but the login.
TEST_P(WelcomeJourney, AFirstRunLeadsFromANewAccountToTheAreas)
{
    // Both settings are made before the launch: the gateway still has its first run ahead and its
    // factory password.
    gateway.settings.firstRun = true;
    gateway.settings.passwordDigest = sha1Text(QString(FACTORY_PASSWORD));
    startAsNew();
    EXPECT_EQ(title(), "Welcome");
    screenshot("welcome");

    tap("create_account");
    fillProfile("ada@example.com", "12345678", "12345678");
    screenshot("welcome-register");
    tap("reg_btn");
    acknowledge("Registration successful", "Your account has been created successfully.");
    waitUntil([&] { return isEnabled("discover_btn"); });
    EXPECT_EQ(title(), "Welcome, Ada");
    EXPECT_FALSE(sees("close_icon"));
    screenshot("welcome-registered");

    tap("discover_btn");
    waitFor("On-line (2)");
    tap("Save Home");
    tap("save_btn");
    acknowledge("Gateway Saved", "Your gateway was saved successfully.");
    // The last user is the one just registered, so the gateway went to the new account and not to
    // one that the cloud held before.
    EXPECT_EQ(web().cloud.gateways[0].owner, web().cloud.users.last().id);

    waitFor("Missing security data.");
    finishRequests();
    tap("OK");
    type("pin_txt", "4711");
    type("confirm_pin_txt", "4711");
    type("pass_txt", "my own password");
    type("confirm_pass_txt", "my own password");
    type("email_name_ti", "ada@example.com");
    tap("security_page > Save");
    tap("Yes");
    acknowledge("Location Settings", "Let's make sure your Location Settings are correct.");
    // The gateway keeps digests, so the PIN is compared as a digest too. The new password is
    // looked for in the cloud's record of the gateway.
    EXPECT_EQ(gateway.settings.pinDigest, sha1Text(u"4711"));
    EXPECT_EQ(web().cloud.gateways[0].passwordDigest, sha1Text(u"my own password"));

    finishRequests();
    type("city_tf", "Denver");
    tap("Search");
    // The search is answered over the web. Saving before the latitude shows would save the
    // location from before the search.
    waitFor("39.7392");
    tap("location_page > Save");
    waitFor("Settings Saved");
    tap("OK");
    finishRequests();
    EXPECT_EQ(gateway.settings.location.latitude, "39.7392");
    if (isTablet())
        tap("gateway_list > Back");
    waitFor("tile_group > All Devices");
    screenshot("welcome-done");

    launch();
    waitFor("account_popup");
    // This is the account's password from the registration, not the one given to the gateway.
    type("username_txt", "ada@example.com");
    type("pass_txt", "12345678");
    tap("login_btn");
    waitForHomeOf("Home");
    EXPECT_TRUE(sees("tile_group > All Devices"));
    EXPECT_FALSE(MessagePopup::Instance().isOpen());
}

TEST_P(WelcomeJourney, ALoginConnectsAndTheNextStartLogsInByItself)
{
    startAsNew();
    tap("info_btn");
    EXPECT_EQ(title(), "Why create an account?");
    screenshot("welcome-info");
    // The first press leaves the info page, the second asks about leaving the app, and the third
    // takes that question away, so that the form can be used again below.
    press(Qt::Key_Escape);
    press(Qt::Key_Escape);
    EXPECT_TRUE(sees("Press OK to Exit"));
    press(Qt::Key_Escape);

    // A form with a kept login shows this box checked. The second launch below logs in without any
    // typing.
    tap("check_box > switch");
    logInWith("a wrong one");
    acknowledge("Login error", "Invalid email or password");
    // Neither the wrong password nor a fault may use up the form: the login after them is made in
    // the same popup.
    withEachFault("user/login", [&] {
        logInWith(password);
        acknowledge("Login error", CloudReply::NO_ANSWER);
    });
    logInWith(password);
    waitFor("Welcome back, Sam");
    // With the greeting shown the login is done, and the disabled button keeps a second one from
    // being sent.
    EXPECT_FALSE(isEnabled("login_btn"));
    waitForHomeOf("Home");
    EXPECT_TRUE(sees("tile_group > All Devices"));

    launch();
    waitFor("Welcome back, Sam");
    EXPECT_TRUE(sees("account_popup > Loading your gateways..."));
    screenshot("welcome-loading");
    waitForHomeOf("Home");
    // Two logins have each read the account's gateways, yet one is saved: the second reading adds
    // no duplicate.
    EXPECT_THAT(savedNames(), ElementsAre("Home"));
}

// Here the login succeeds and only the list of gateways fails. The popup has to close by itself
// and without a message, as a saved gateway is there to connect to.
TEST_P(WelcomeJourney, WithoutAnImportTheSavedGatewayIsConnected)
{
    rememberAccountGateway();
    withEachFault("user/gateways", [&] {
        launch(cloudSettings());
        waitFor("account_popup");
        // A silent cloud holds the popup until the request is given up, hence the long limit.
        waitUntilGone("account_popup", 32s);
        waitUntil([] { return communications().IsConnected(); });
        EXPECT_FALSE(MessagePopup::Instance().isOpen());
    });
}

// A cloud can be out for minutes. The gateways saved on the device don't need it, and the account is
// tried again at the next start.
TEST_P(WelcomeJourney, ASilentCloudAtTheStartLeavesTheSavedGatewaysAsTheyAre)
{
    const Connection home = rememberAccountGateway();
    const QString told = QString(CloudReply::NO_ANSWER)
                         + " Your saved gateways are reached over their own addresses meanwhile.";
    // What is saved outlasts a launch, so the second pass has two gateways, the account's and
    // "Cabin", and the size checked at the end goes from 1 to 2.
    for (const bool withOwnGateway : {false, true}) {
        SCOPED_TRACE(withOwnGateway ? "with a gateway saved by hand" : "with the account's alone");
        if (withOwnGateway)
            addConnection({.ConnectionName = "Cabin", .Hostname = "127.0.0.1", .Port = workshop.port()});
        // Set before the launch, so that the login of the start itself meets the silence.
        web().setFault(sim::WebServices::CLOUD, Fault::Silent);
        launch(cloudSettings());
        // Reached at once, while the cloud is still waited for.
        waitUntil([] { return communications().IsConnected(); }, 10s);
        EXPECT_FALSE(MessagePopup::Instance().isOpen());
        // With "Cabin" saved as well, being connected is not enough: the ID tells that it is the
        // account's gateway.
        EXPECT_EQ(communications().CurrentConnection()->ConnectionID, home.ConnectionID);
        acknowledge("Login error", told);
        EXPECT_TRUE(communications().IsConnected());
        waitForHomeOf("Home");
        EXPECT_FALSE(sees("account_popup"));
        // The failed login must change neither the default gateway nor the remembered password, or
        // the next start would have nothing to go by.
        EXPECT_TRUE(store().findConnection(home.ConnectionID)->DefaultConnection);
        EXPECT_EQ(rememberedPassword(), password);
        EXPECT_EQ(savedNames().size(), withOwnGateway ? 2 : 1);
    }

    // The proof that the password was kept in a usable form: with the cloud back, a start logs in
    // without any input.
    web().setFault(sim::WebServices::CLOUD, Fault::None);
    launch(cloudSettings());
    waitUntil([] { return communications().UserLoggedIn(); });
    waitForHomeOf("Home");
}

// The login at the start is the app's, not the home screen's: a new layout, which builds the home anew,
// neither starts it again nor tells its silence again. Once the cloud answers a login, what was told of its
// silence goes.
TEST_P(WelcomeJourney, ASilentCloudIsToldOnceAndNoMoreOnceItAnswers)
{
    rememberAccountGateway();
    const QString told = QString(CloudReply::NO_ANSWER)
                         + " Your saved gateways are reached over their own addresses meanwhile.";
    const QString logins = QString(sim::WebServices::CLOUD) + "user/login";
    web().setFault(sim::WebServices::CLOUD, Fault::Silent);
    launch(cloudSettings());
    acknowledge("Login error", told);
    // Counted once the silence has been told. The loop compares with this number, so it holds
    // however many requests the first login took.
    const qsizetype asked = web().requests(logins).size();

    // Goes to the other layout and back, so that each pass is a real change that builds the home
    // anew.
    for (const QSize size : {isTablet() ? PHONE_SIZE : TABLET_SIZE, isTablet() ? TABLET_SIZE : PHONE_SIZE}) {
        resize(size);
        // Longer than the 32 seconds that this test allows a silent login, so a login started by
        // the new layout would have told its silence by now.
        clock.advance(35s);
        EXPECT_FALSE(MessagePopup::Instance().isOpen()) << MessagePopup::Instance().message().toStdString();
        EXPECT_EQ(web().requests(logins).size(), asked);
    }

    // A login that the cloud answers meanwhile, as the account view asks for, shows that it is back.
    launch(cloudSettings());
    waitFor(told, 32s);
    web().setFault(sim::WebServices::CLOUD, Fault::None);
    communications().refreshSession();
    waitUntil([] { return communications().UserLoggedIn(); }, 5s);
    finishRequests();
    // Nobody tapped OK: the message has to go by the answered login alone.
    EXPECT_FALSE(sees(told));
}

// A new layout while the cloud is still awaited: the home built anew waits for the same login, and goes on
// as the first would have once the cloud answers it.
TEST_P(WelcomeJourney, AHomeBuiltAnewWaitsForTheLoginUnderWay)
{
    rememberAccountGateway();
    const QString logins = QString(sim::WebServices::CLOUD) + "user/login";
    web().setFault(sim::WebServices::CLOUD, Fault::Silent);
    launch(cloudSettings());
    // Long enough for the login to be under way, and well before it is given up, so that the
    // layout changes in the middle of it.
    clock.advance(5s);
    resize(isTablet() ? PHONE_SIZE : TABLET_SIZE);
    clock.advance(1s);
    web().setFault(sim::WebServices::CLOUD, Fault::None);
    waitUntil([] { return communications().UserLoggedIn(); }, 5s);
    // One request in all: the home built anew joined the login instead of sending its own.
    EXPECT_THAT(web().requests(logins), SizeIs(1));
    // The account's gateways are read, as after a login that no new layout met.
    waitUntil([&] { return !web().requests(QString(sim::WebServices::CLOUD) + "user/gateways").isEmpty(); },
              5s);
    waitForHomeOf("Home");
    EXPECT_FALSE(MessagePopup::Instance().isOpen()) << MessagePopup::Instance().message().toStdString();
}

// The account view waits for the cloud as long as the start's login may take; its form then shows the login
// that is kept for the next start.
TEST_P(WelcomeJourney, AfterASilentCloudTheAccountFormShowsTheKeptLogin)
{
    rememberAccountGateway();
    web().setFault(sim::WebServices::CLOUD, Fault::Silent);
    launch(cloudSettings());
    acknowledge("Login error", QString(CloudReply::NO_ANSWER)
                                   + " Your saved gateways are reached over their own addresses meanwhile.");
    tap("account_tab");
    waitFor("login_btn", 32s);
    // The view's own wait may have ended in a message too, which would lie over the form.
    if (MessagePopup::Instance().isOpen())
        tap("OK");
    EXPECT_EQ(textOf("username_txt"), email);
    EXPECT_TRUE(isChecked("check_box"));
    // The empty field does not mean that the password is forgotten, as the next check shows.
    EXPECT_TRUE(textOf("pass_txt").isEmpty());
    EXPECT_EQ(rememberedPassword(), password);
}

// An outage that explains itself in a body says nothing of the password, which stays for the next start.
TEST_P(WelcomeJourney, ACloudOutageThatAnswersKeepsTheRememberedPassword)
{
    const Connection home = rememberAccountGateway();
    // The body looks like a refused login, with success false and a message. Only the status 503
    // tells it from the refusal that makes the app forget a password in
    // AnOutdatedPasswordEndsAtALoginForm.
    web().serve(QString(sim::WebServices::CLOUD) + "user/login",
                R"({"success":false,"message":"The service is down for maintenance."})", 503);
    launch(cloudSettings());
    acknowledge("Login error", "The service is down for maintenance. Your saved gateways are reached over "
                               "their own addresses meanwhile.");
    EXPECT_EQ(rememberedPassword(), password);
    EXPECT_TRUE(store().findConnection(home.ConnectionID)->DefaultConnection);
}

// The outdated password is met twice, by the login of the start and by a popup opened later. Both
// have to end at a form that can be used, not in a wait.
TEST_P(WelcomeJourney, AnOutdatedPasswordEndsAtALoginForm)
{
    installCloud();
    remember("outdated");
    launch(cloudSettings());
    acknowledge("Login error", "Invalid email or password");
    waitFor("account > login_btn");

    // Set again, since a refusal forgets the password, as the last check shows. Without it the
    // popup would have no login to try.
    remember("outdated");
    CloudAccountPopup::show();
    EXPECT_EQ(app->accountPopup()->currentState(), CloudAccountPopup::Loading);
    acknowledge("Login error", "Invalid email or password");
    EXPECT_TRUE(isEnabled("account_popup > login_btn"));
    EXPECT_EQ(rememberedPassword(), std::nullopt);
}

TEST_P(WelcomeJourney, AnAccountWithoutGatewaysIsOfferedDiscovery)
{
    startAsNew();
    // Leaves the account without this gateway. It comes after startAsNew(), which fills the cloud,
    // and before the login, which reads it.
    web().cloud.gateways[0].owner.clear();
    logInWith(password);
    waitFor("close_icon");
    EXPECT_EQ(title(), "Welcome back, Sam");
    screenshot("welcome-no-gateways");
    tap("close_icon");
    EXPECT_EQ(textOf("logged_txt"), "Logged in as: Sam");
    EXPECT_EQ(sees("gateway_discovery"), isTablet());
}

TEST_P(WelcomeJourney, ANewAccountIsChecked)
{
    startAsNew();
    tap("create_account");
    tap("reg_btn");
    acknowledge("Missing data", "Please fill all the fields");
    // Each row holds email, password, confirmation, and the title and text expected. The order of
    // the checks shows in the rows: the first is wrong in all three ways and is told of the
    // mismatch, the second is told of its 7 characters before its address, and only the last gets
    // as far as the cloud.
    const QStringList refused[] = {
        {"Ada", "1234567", "other", "Password", "Passwords do not match."},
        {"Ada", "1234567", "1234567", "Password", "Password must have at least 8 characters."},
        {"Ada", "12345678", "12345678", "Email error", "Invalid email address"},
        {email, "12345678", "12345678", "Register error", "This email is already registered"}};
    for (const QStringList &attempt : refused) {
        fillProfile(attempt[0], attempt[1], attempt[2]);
        tap("reg_btn");
        acknowledge(attempt[3], attempt[4]);
        // The refused form keeps what was typed, but in lower case: "Ada" is shown as "ada".
        EXPECT_EQ(textOf("em_txt"), attempt[0].toLower());
    }
    // The form still holds the last row, which the cloud would refuse as registered. Under a fault
    // no such answer may be claimed.
    withEachFault("user/create", [&] {
        tap("reg_btn");
        acknowledge("Register error", CloudReply::NO_ANSWER);
    });

    tap("cancel_reg_btn");
    tap("cancel_label1");
    EXPECT_TRUE(sees("server_name_ti"));
    EXPECT_EQ(sees("gateway_list"), isTablet());
}

TEST_P(WelcomeJourney, ARecoveryMailIsAskedForAValidAddressOnly)
{
    startAsNew();
    tap("recover_button1");
    type("recover_txt", "nobody");
    screenshot("welcome-recover");
    tap("recover_btn");
    acknowledge("Alert", "Please enter a valid email address and retry.");
    // The invalid address is refused in the app, before anything is sent.
    EXPECT_EQ(requestCount("user/recoverpassword"), 0);

    type("recover_txt", email);
    withEachFault("user/recoverpassword", [&] {
        tap("recover_btn");
        acknowledge("Recover error",
                    "Unable to recover password. \nPlease check internet connection and retry.");
    });
    tap("recover_btn");
    acknowledge("Recover Password", "We sent you the instructions by email");
    EXPECT_EQ(title(), "Welcome");
}

// A first run without an account finds the gateway as the tablet does: the form lies over the gateway list,
// and the list offers discovery.
TEST_P(WelcomeJourney, AGatewayAddedWithoutAnAccountMayBeDiscovered)
{
    startAsNew();
    tap("cancel_label1");
    EXPECT_TRUE(sees("server_name_ti"));
    if (!isTablet())
        tap("back_button");
    EXPECT_TRUE(sees("gateway_list"));
    EXPECT_TRUE(sees("My Gateways"));
    tap("Add or discover a gateway");
    tap("discover_btn");
    finishRequests();
    // Compared by the name of its class, so the test needs no header of that view.
    EXPECT_STREQ(app->contentActiveView()->metaObject()->className(), "DiscoverGatewaysView");
    screenshot("discovery-without-account");
}

// A TEST_P runs only for the parameters it is instantiated with. These are the layouts that
// isTablet() asks about in the tests above.
IN_BOTH_LAYOUTS(WelcomeJourney);

} // namespace

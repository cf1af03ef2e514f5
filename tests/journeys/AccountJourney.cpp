/*
 * Drives the account screens against a simulated cloud service: login, registration, profile
 * changes, password recovery, import, logout and deletion of gateways. Tests start from
 * openLoggedOut() or openLoggedIn(), or set up a launch of their own, then act through taps and
 * typed text. They check both what the screen says and what remains in the app's store and in the
 * simulated accounts. Many steps are first repeated under service faults with withEachFault(), to
 * show that a failure leaves the state as it was before the step succeeds.
 */
#include "journeys/CloudJourney.h"
#include "support/RefusingTlsServer.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace testing;

namespace {

constexpr char SYNCHRONIZED[] = "Your Gateways were successfully synchronized";

class AccountJourney : public CloudJourney
{
public:
    AccountJourney() { installCloud(); }

    void openLoggedOut()
    {
        start(cloudSettings());
        tap("account_tab");
        waitFor("login_btn");
    }

    // The password is remembered before the launch, so the app logs in by itself and the account
    // tab opens on the logged-in view.
    void openLoggedIn()
    {
        remember(password);
        launch(cloudSettings());
        waitForHomeOf("Home");
        tap("account_tab");
        EXPECT_EQ(textOf("logged_txt"), "Logged in as: Sam");
    }
};

TEST_P(AccountJourney, ALoginImportsTheGatewaysAndConnects)
{
    openLoggedOut();
    EXPECT_FALSE(MessagePopup::Instance().isOpen());
    screenshot("account-login");
    tap("info_btn");
    EXPECT_EQ(MessagePopup::Instance().title(), "Why create an account?");
    tap("OK");
    tap("login_btn");
    acknowledge("Missing data", "Please fill all the fields");

    // Asks for the password to be remembered. Without this tap it isn't, as
    // ALoginIsSeenThroughAfterTheViewHasGoneAndIsNotRememberedUnasked shows.
    tap("check_box > switch");
    logInWith("a wrong one");
    acknowledge("Login error", "Invalid email or password");
    // The email is kept even from a refused login, but the password only from an accepted one.
    EXPECT_EQ(store().loadEncrypted("cloud_username"), email);
    EXPECT_EQ(rememberedPassword(), std::nullopt);
    EXPECT_THAT(texts("pass_txt"), Not(Contains("a wrong one")));
    withEachFault("user/login", [&] {
        logInWith(password);
        acknowledge("Login error", CloudReply::NO_ANSWER);
        waitFor("account > Login error");
    });

    logInWith(password);
    acknowledge("Synchronization complete", SYNCHRONIZED);
    EXPECT_TRUE(sees("server_list > Home"));
    waitForHomeOf("Home");
    EXPECT_EQ(rememberedPassword(), password);
    EXPECT_EQ(textOf("logged_txt"), "Logged in as: Sam");
    screenshot("account-logged");
}

// 0.0.0.0 leads to this machine, but by no loopback name: plain http there is refused as anywhere else.
TEST_P(AccountJourney, AnAccountServiceOverPlainHttpIsNeitherToldThePasswordNorTrusted)
{
    RefusingTlsServer unverified;
    const struct
    {
        QString address;
        const char *told;
    } cases[] = {
        {QString("http://0.0.0.0:%1%2").arg(web().port()).arg(sim::WebServices::CLOUD),
         CloudReply::INSECURE_ADDRESS},
        {unverified.address(sim::WebServices::CLOUD), CloudReply::UNVERIFIED_CERTIFICATE},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.address);
        QVariantMap settings = cloudSettings();
        settings["servers/cloud_account"] = each.address;
        start(settings);
        tap("account_tab");
        waitFor("login_btn");
        // The opening check of the account keeps the button disabled until it ends, and a tap
        // before that would not log in.
        waitUntil([&] { return isEnabled("login_btn"); });
        logInWith(password);
        waitUntil([] { return MessagePopup::Instance().isOpen(); }, 32s);
        EXPECT_EQ(MessagePopup::Instance().title(), "Login error");
        EXPECT_EQ(MessagePopup::Instance().message(), each.told);
        tap("OK");
        EXPECT_FALSE(communications().UserLoggedIn());
    }
    // The plain http address is the simulator's own port, so a login sent there would have been
    // counted.
    EXPECT_EQ(requestCount("user/login"), 0);
}

TEST_P(AccountJourney, ALoginIsSeenThroughAfterTheViewHasGoneAndIsNotRememberedUnasked)
{
    openLoggedOut();
    // The silent service keeps the login pending while the view is left; lifting the fault then
    // lets it finish with another tab showing.
    web().setFault("/cloud/user/login", Fault::Silent);
    logInWith(password);
    EXPECT_FALSE(isEnabled("login_btn"));
    tap("areas_tab");
    web().setFault("/cloud/user/login", Fault::None);
    acknowledge("Synchronization complete", SYNCHRONIZED);
    EXPECT_THAT(savedNames(), ElementsAre("Home"));
    EXPECT_EQ(rememberedPassword(), std::nullopt);
}

TEST_P(AccountJourney, TheOpeningCheckOfASilentServiceEndsAtTheLoginForm)
{
    start(cloudSettings());
    // The fault is set before the tab is opened, because opening it is what starts the check.
    web().setFault(sim::WebServices::CLOUD, Fault::Silent);
    tap("account_tab");
    waitFor("Checking user info...");
    // The form shows all the while, for the time that a silent service can take.
    EXPECT_TRUE(sees("login_btn"));
    EXPECT_FALSE(isEnabled("login_btn"));
    waitFor(CloudReply::NO_ANSWER, 31s);
    EXPECT_TRUE(isEnabled("login_btn"));
    EXPECT_FALSE(MessagePopup::Instance().isOpen());

    // What the strip said of the login is no matter of the recovery form.
    tap("recover_account");
    waitUntilGone(CloudReply::NO_ANSWER, 1s);
}

// With nothing remembered the cloud refuses the session, which is no news to the user; only its silence is.
TEST_P(AccountJourney, TheOpeningCheckOfAFreshProfileSaysNothingButTheCloudsSilence)
{
    start(cloudSettings());
    // The first round has no fault and advances by nothing. In the second the service is silent
    // for 10 seconds and then answers.
    for (const Milliseconds answerAfter : {0ms, 10000ms}) {
        SCOPED_TRACE(answerAfter.count());
        web().setFault(sim::WebServices::CLOUD, answerAfter > 0ms ? Fault::Silent : Fault::None);
        tap("account_tab");
        clock.advance(answerAfter);
        web().setFault(sim::WebServices::CLOUD, Fault::None);
        waitUntil([&] { return isEnabled("login_btn"); });
        // Gives a late message time to show before its absence is checked.
        clock.advance(2s);
        settle();
        EXPECT_FALSE(sees("Invalid email or password"));
        EXPECT_EQ(textOf("username_txt"), "");
        // Leaving the tab lets the next round open it anew, with another check.
        tap("areas_tab");
    }
}

TEST_P(AccountJourney, ANewAccountIsCheckedCreatedAndLoggedIn)
{
    openLoggedOut();
    tap("create_account");
    tap("reg_btn");
    acknowledge("Missing data", "Please enter all the information correctly.");
    // Each row holds email, password, repeated password, and the title and text of the refusal.
    // The rows also fix the order of the checks: the first has a 7-character password that doesn't
    // match either, and is told of the length; the second also has a bad email, and is told of the
    // mismatch. Only the last fails for an address that is already taken.
    const QStringList refused[] = {
        {"ada", "1234567", "other", "Password", "Password must be at least 8 characters."},
        {"ada", "12345678", "other", "Password", "Passwords do not match."},
        {"ada", "12345678", "12345678", "Email error", "Invalid email address"},
        {email, "12345678", "12345678", "Save error", "This email is already registered"}};
    for (const QStringList &attempt : refused) {
        fillProfile(attempt[0], attempt[1], attempt[2]);
        tap("reg_btn");
        acknowledge(attempt[3], attempt[4]);
    }

    withEachFault("user/create", [&] {
        tap("reg_btn");
        acknowledge("Save error", CloudReply::NO_ANSWER);
    });
    EXPECT_FALSE(sees(BoundedWait::NO_ANSWER));
    type("em_txt", "Ada@Example.com");
    tap("Celsius (°C)");
    screenshot("account-register");
    tap("reg_btn");
    acknowledge("Save successful", "You have successfully registered your account");
    EXPECT_THAT(web().cloud.users.last(),
                FieldsAre(_, "Ada Augusta", "Byron", "ada@example.com", "12345678", "celsius"));

    waitUntil([&] { return requestCount("user/gateways") == 2; });
    // The greeting uses only the first word of the first name "Ada Augusta".
    EXPECT_EQ(textOf("account_popup > title_label"), "Welcome, Ada");
    tap("cancel_button1");
    EXPECT_TRUE(sees("server_name_ti"));
}

TEST_P(AccountJourney, ANewPasswordIsRememberedOnlyOnceTheServiceHasIt)
{
    // Set before the login, so that the check after the name change can show that the temperature
    // format survives an edit that doesn't touch it.
    web().cloud.users[0].tempfmt = "celsius";
    openLoggedIn();
    tap("edit_btn");
    EXPECT_EQ(textOf("ln_txt"), "Rivera");
    EXPECT_FALSE(isEnabled("em_txt"));
    // The field for repeating the password stays hidden while no new one is entered.
    EXPECT_FALSE(sees("reg_pass2_txt"));
    screenshot("account-edit");
    type("fn_txt", "Samuel");
    tap("reg_btn");
    acknowledge("Save successful", "You have successfully updated your account");
    EXPECT_EQ(textOf("logged_txt"), "Logged in as: Samuel");
    EXPECT_THAT(web().cloud.users[0], FieldsAre(_, "Samuel", "Rivera", email, password, "celsius"));
    // Saving with the password field left blank keeps the old password, both in the account and in
    // the store.
    EXPECT_EQ(rememberedPassword(), password);

    tap("edit_btn");
    type("reg_pass1_txt", "short");
    tap("reg_btn");
    // Unlike at registration, the mismatch is reported before the length: "short" alone doesn't
    // match its empty repetition, and only once both agree is it found too short.
    acknowledge("Password error", "Passwords do not match.");
    type("reg_pass2_txt", "short");
    tap("reg_btn");
    acknowledge("Password error", "Password must have at least 8 characters.");

    type("reg_pass1_txt", "a longer one");
    type("reg_pass2_txt", "a longer one");
    tap("Fahrenheit (°F)");
    withEachFault("user", [&] {
        tap("reg_btn");
        acknowledge("Save error", CloudReply::NO_ANSWER);
        // The store must keep the password that the service still accepts, or the next automatic
        // login would fail.
        EXPECT_EQ(rememberedPassword(), password);
    });
    tap("reg_btn");
    acknowledge("Save successful", "You have successfully updated your account");
    EXPECT_EQ(web().cloud.users[0].password, "a longer one");
    EXPECT_EQ(rememberedPassword(), "a longer one");
    EXPECT_EQ(store().load("temp_type"), "fahrenheit");
}

TEST_P(AccountJourney, ARecoveryMailIsAskedFor)
{
    openLoggedOut();
    tap("recover_account");
    type("recover_txt", "nobody");
    screenshot("account-recover");
    tap("recover_btn");
    acknowledge("Recover Password", "There is no account with this email");

    type("recover_txt", email);
    withEachFault("user/recoverpassword", [&] {
        tap("recover_btn");
        acknowledge("Recover error", "There was an error sending the instructions please try again.");
    });
    tap("recover_btn");
    acknowledge("Recover Password", "We sent you the instructions by email");
    EXPECT_THAT(web().cloud.recoveryMails, Contains(email));
    EXPECT_TRUE(sees("login_btn"));
}

TEST_P(AccountJourney, AnImportBringsWhatTheAccountHasGained)
{
    openLoggedIn();
    // Hands a second gateway to the logged-in user, so that the import has something new to bring.
    web().cloud.gateways[1].owner = web().cloud.users[0].id;
    withEachFault("user/gateways", [&] {
        tap("import_btn");
        acknowledge("Error",
                    "There was an error while trying to synchronize your Gateways, please try again");
        // A failed import must not cost the user the connection already open.
        EXPECT_TRUE(communications().IsConnected());
    });
    tap("import_btn");
    acknowledge("Synchronization complete", SYNCHRONIZED);
    EXPECT_THAT(savedNames(), ElementsAre("Home", "Workshop"));
    waitForHomeOf("Home");

    // With no owner left on any record, the account's list comes back empty, which is told apart
    // from an error.
    for (sim::CloudGateway &record : web().cloud.gateways)
        record.owner.clear();
    tap("import_btn");
    waitFor("Your account has no gateways yet.");
}

TEST_P(AccountJourney, ALogoutForgetsTheAccountsGatewaysAndCredentials)
{
    openLoggedIn();
    withEachFault("user/logout", [&] {
        tap("logout_btn0");
        // Long enough for a logout that gets no answer to be given up. The user then stays logged
        // in, with the credentials kept.
        clock.advance(31s);
        EXPECT_TRUE(isEnabled("logout_btn0"));
        EXPECT_EQ(rememberedPassword(), password);
    });

    // Counted before the logout, so that the last check can show that opening the areas afterwards
    // starts no login of its own.
    const qsizetype logins = requestCount("user/login");
    tap("logout_btn0");
    waitFor("account > login_btn");
    EXPECT_EQ(textOf("home > title_label"), "Quenlith");
    EXPECT_FALSE(communications().IsConnected());
    EXPECT_THAT(store().loadConnections(true), IsEmpty());
    EXPECT_EQ(store().loadEncrypted("cloud_username"), std::nullopt);
    EXPECT_EQ(rememberedPassword(), std::nullopt);

    tap("areas_tab");
    waitFor("account_popup > login_btn");
    EXPECT_EQ(requestCount("user/login"), logins);
}

TEST_P(AccountJourney, ALogoutKeepsTheGatewaysThatTheUserHadSavedBeforeLoggingIn)
{
    QFile file(JOURNEYS_FOLDER "/../../simulator/profile/FXAppCache.json");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonObject profile = QJsonDocument::fromJson(file.readAll()).object();
    QJsonArray connections = profile["connections"].toArray();
    // Qt's JSON values are copies, so the changed connection has to be put back into the array,
    // and the array into the profile. The port is replaced because the simulated gateway's own is
    // known only at run time.
    QJsonObject sample = connections[0].toObject();
    sample["LocalPort"] = gateway.port();
    connections[0] = sample;
    profile["connections"] = connections;
    QFile saved(folder.filePath("FXAppCache.json"));
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    saved.write(QJsonDocument(profile).toJson());
    // The profile must be fully written before the launch reads it.
    saved.close();

    launch(cloudSettings());
    waitForHomeOf("Sample home");
    tap("account_tab");
    waitFor("login_btn");
    logInWith(password);
    acknowledge("Synchronization complete", SYNCHRONIZED);
    waitForHomeOf("Home");
    // While logged in, only the account's gateway is listed. The sample one is set aside, and
    // returns after the logout without a user id.
    ASSERT_THAT(store().loadConnections(true), SizeIs(1));
    EXPECT_EQ(store().loadConnections(true)[0].UserID, communications().CloudData()->user_id);

    tap("account_tab");
    tap("logout_btn0");
    waitFor("account > login_btn");
    const QList<Connection> kept = store().loadConnections(true);
    ASSERT_THAT(kept, SizeIs(1));
    EXPECT_EQ(kept[0].ConnectionName, "Sample home");
    EXPECT_EQ(kept[0].UserID, std::nullopt);

    // A second launch shows that the restored gateway was saved and not just held in memory.
    launch(cloudSettings());
    waitForHomeOf("Sample home");
}

TEST_P(AccountJourney, AGatewayIsDeletedHereEvenWhenTheAccountCannotBeTold)
{
    const QString owner = web().cloud.users[0].id;
    // All the gateways go to one user, as each deletion below uses up one of them.
    for (sim::CloudGateway &record : web().cloud.gateways)
        record.owner = owner;
    openLoggedIn();
    tap("home > Menu");
    tap("Settings");
    tap("account_btn2");
    EXPECT_TRUE(sees("logged_txt"));
    screenshot("account-from-list");
    tap("account > Back");

    const auto deleteLast = [&] {
        const QString name = savedNames().last();
        hold("server_list > " + name);
        tap("Delete");
        tap("Yes");
        acknowledge("Delete Gateway", "Gateway deleted.");
        // Lets an unlink request that gets no answer run out, to show that the gateway doesn't
        // come back to the list then.
        clock.advance(31s);
        EXPECT_FALSE(sees("server_list > " + name));
    };
    withEachFault("gateway/unlink", deleteLast);
    // Deletions go from the end of the list. Those under a fault removed this gateway here but
    // left its owner in the account; the one without a fault reaches the first record and clears
    // its owner.
    EXPECT_EQ(web().cloud.gateways[2].owner, owner);
    deleteLast();
    EXPECT_EQ(web().cloud.gateways[0].owner, "");
}

// The TEST_P cases run only through this instantiation, so it must stay with the suite.
IN_BOTH_LAYOUTS(AccountJourney);

} // namespace

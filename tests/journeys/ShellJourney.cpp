/*
 * Checks the frame around the app's screens on a phone and a tablet: the home screen and its
 * title, the exit question, popups, the notification drawer, changes of layout and the PIN
 * request. Tests act through keys, taps, window sizes and messages from the simulated gateway, and
 * step the harness's clock to the edge of each time limit. Many expectations depend on the layout,
 * because a tablet holds the home in a menu pane beside the content, while a phone stacks both in
 * one navigator.
 */
#include "journeys/harness/Journey.h"
#include "shared/controllers/CacheManager.h"
#include "shared/controllers/NotificationsManager.h"
#include "simulator/SampleHome.h"
#include "simulator/web/WebServices.h"
#include "ui/views/HomeView.h"
#include "ui/views/settings/EditSettingsView.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTcpSocket>

using testing::Contains;
using testing::ElementsAre;

namespace {

class ShellJourney : public Journey
{};

TEST_P(ShellJourney, TheHomeScreenFollowsTheConnectionAndRemembersItsTab)
{
    addConnection();
    start();
    EXPECT_EQ(textOf("home > title_label"), "Home");

    startConnected();
    EXPECT_EQ(textOf("home > title_label"), "Home");
    tap("scenes_tab");
    // Covers the home within its own pane, so the view has to be popped from the menu's navigator
    // on a tablet and from the content's on a phone.
    app->pushOverHome(viewOf<EmptyView>());
    EXPECT_FALSE(sees("home"));
    (isTablet() ? app->MenuViewNavigator() : app->ContentViewNavigator())->pop();
    EXPECT_EQ(textOf("home > title_label"), "Home");
    finishRequests();

    press(Qt::Key_F10);
    EXPECT_TRUE(isEnabled("Add a Scene"));
    screenshot("home-menu");
    press(Qt::Key_Menu);
    EXPECT_FALSE(sees("Add a Scene"));

    // Forgets what the start and the tab have requested, so that a scene request seen below can
    // come from "Refresh" alone.
    gateway.server.forgetRequests();
    tap("home > Menu");
    tap("Refresh");
    finishRequests();
    EXPECT_THAT(
        gateway.server.methods(),
        Contains(testing::ResultOf([](const QString &name) { return name.startsWith("Scene"); }, true)));

    // When the app leaves the foreground, what it has just cached counts as old.
    CacheManager::Instance().saveObject(1, "key");
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_TRUE(CacheManager::Instance().oldObject("key"));
}

// Renamed from beside the home screen, as from the account's gateways on a tablet, the gateway's name is
// the home's title at once.
TEST_P(ShellJourney, TheHomesTitleFollowsTheSavedName)
{
    startConnected();
    open<EditSettingsView>(*communications().CurrentConnection());
    type("server_name_ti", "Cabin");
    tap("save_btn");
    finishRequests();
    waitFor("home");
    EXPECT_EQ(textOf("home > title_label"), "Cabin");
}

// Nothing listens at the saved port: the home is titled with the gateway's name, and the strip tells
// where nothing answers.
TEST_P(ShellJourney, AGatewayWhereNothingAnswersIsNamedWithItsAddressAndPort)
{
    // Bound without listening, the port refuses every connection, and no other server can take it meanwhile.
    QTcpSocket vacated;
    // Port 0 lets the system pick a free port, which localPort() then tells.
    ASSERT_TRUE(vacated.bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress));
    Connection cabin = gatewayConnection();
    cabin.ConnectionName = "Cabin";
    cabin.LocalPort = vacated.localPort();
    addConnection(cabin);
    start();
    EXPECT_EQ(textOf("home > title_label"), "Cabin");

    const QString told = QString("Nothing answers at %1, port %2. Check the address and port.")
                             .arg(*cabin.LocalHostName)
                             .arg(*cabin.LocalPort);
    // Compares the beginning alone, so the strip may add more after the address and port.
    const auto tells = [&] {
        return std::ranges::any_of(texts(), [&](const QString &text) { return text.startsWith(told); });
    };
    waitUntil(tells);
    screenshot("nothing-answers");
    if (!sees("home"))
        tap("back_button");
    EXPECT_EQ(textOf("home > title_label"), "Cabin");
}

TEST_P(ShellJourney, OnlyTheExitQuestionsOwnOkExits)
{
    startConnected();
    int exits = 0;
    QObject::connect(&*app, &Quenlith::exitRequested, [&] { ++exits; });

    press(Qt::Key_Escape);
    EXPECT_THAT(texts("message_popup"), ElementsAre("Exit?", "Press OK to Exit", "OK"));
    press(Qt::Key_Escape);
    EXPECT_FALSE(sees("message_popup"));

    // The other question takes the place of the exit question. Its OK must not trigger the exit
    // that the first one was waiting to confirm.
    press(Qt::Key_Back);
    MessagePopup::show("Other", "Question", MessagePopup::OK_CANCEL_TYPE);
    tap("OK");
    EXPECT_EQ(exits, 0);

    press(Qt::Key_Escape);
    tap("OK");
    EXPECT_EQ(exits, 1);
}

// The exit question belongs to the home screen: when the app leaves that by itself, as for a gateway that
// it has never reached, the question goes with it.
TEST_P(ShellJourney, TheExitQuestionGoesWithTheHomeScreen)
{
    // Offline before the start, so this gateway is never reached and the app turns to the gateway
    // list by itself.
    gateway.server.setOnline(false);
    addConnection();
    start();
    press(Qt::Key_Escape);
    EXPECT_EQ(app->messagePopup()->title(), "Exit?");

    waitFor("gateway_list");
    screenshot("exit-question-gone");
    EXPECT_FALSE(sees("message_popup"));
    EXPECT_FALSE(app->messagePopup()->isOpen());
}

TEST_P(ShellJourney, TheStripSaysWhatTheStartWaitsFor)
{
    using Fault = sim::WebServices::Fault;
    sim::installSampleHome(gateway);
    addConnection();
    // A silent service neither answers nor fails, which holds the start at this step until the
    // fault is lifted.
    web().setFault(sim::WebServices::MODEL_REFERENCE, Fault::Silent);
    start(web().settings());
    clock.advance(1s);
    EXPECT_TRUE(sees("Loading device descriptions..."));
    screenshot("start-loading");

    web().setFault(sim::WebServices::MODEL_REFERENCE, Fault::None);
    waitFor("tile_group > Living Room");
}

TEST_P(ShellJourney, EnterAcknowledgesAMessageButAnswersNoQuestion)
{
    startConnected();
    bool confirmed = false;
    // The popup is already open with a message when the question takes it over, so Return must go
    // by what is shown now.
    MessagePopup::show();
    settle();
    MessagePopup::confirm("Reset", "Are you sure?", &*app, [&] { confirmed = true; });
    press(Qt::Key_Return);
    EXPECT_FALSE(confirmed);

    MessagePopup::showBusy();
    settle();
    // Once the busy state is finished, the popup is a plain message again and Return closes it.
    MessagePopup::finishBusy();
    press(Qt::Key_Return);
    EXPECT_FALSE(sees("message_popup"));
}

// The view opened stays, beside the home screen on a tablet and over it on a phone.
TEST_P(ShellJourney, AChangeOfLayoutRebuildsThePanes)
{
    startConnected();
    const QPointer<View> view = &open<EmptyView>();
    // Crosses the border between the layouts. From here on isTablet() still tells the layout the
    // test began with, while Quenlith::IsTablet() tells the present one, so the branches below
    // read the other way round.
    resize(isTablet() ? QSize(800, 480) : QSize(960, 600));
    EXPECT_NE(Quenlith::IsTablet(), isTablet());
    // The panes are rebuilt 200 ms after the resize: at 199 ms there is no home screen yet, and
    // one millisecond later it is back.
    clock.advance(199ms);
    EXPECT_EQ(HomeView::shown(), nullptr);

    clock.advance(1ms);
    settle();
    EXPECT_EQ(app->contentActiveView(), view.data());
    if (isTablet()) {
        // Now a phone: the home lies at the bottom with the view over it, so the depth is 2 and
        // Escape uncovers the home.
        EXPECT_EQ(app->ContentViewNavigator()->depth(), 2);
        press(Qt::Key_Escape);
        EXPECT_TRUE(sees("content_pane > home"));
    } else {
        EXPECT_TRUE(sees("menu_pane > home"));
        EXPECT_EQ(app->ContentViewNavigator()->depth(), 1);
    }
}

TEST_P(ShellJourney, TurningTheDeviceKeepsTheViewsUntilTheNextResize)
{
    startConnected();
    const QPointer<View> view = &open<EmptyView>();
    const QSize turned = isTablet() ? QSize(600, 790) : QSize(810, 340);
    // Announcing the turn before the resize is what sets this test apart: a full second then
    // passes without the rebuild that a plain resize brings after 200 ms.
    emit window().screen()->orientationChanged(Qt::InvertedLandscapeOrientation);
    resize(turned);
    clock.advance(1s);
    EXPECT_NE(Quenlith::IsTablet(), isTablet());
    EXPECT_TRUE(view);
    EXPECT_EQ(HomeView::shown(), nullptr);

    // A single pixel more is enough, as this resize comes without a turn. The view itself has to
    // survive: the QPointer would be null if it had been destroyed.
    resize(turned + QSize(1, 1));
    clock.advance(200ms);
    settle();
    EXPECT_EQ(app->contentActiveView(), view.data());
    EXPECT_EQ(app->ContentViewNavigator()->depth(), isTablet() ? 2 : 1);
    EXPECT_EQ(sees("menu_pane > home"), !isTablet());
}

TEST_P(ShellJourney, GatewayMessagesReachThePopup)
{
    startConnected();
    gateway.sendMessage("Pairing error");
    waitFor("Pairing error");
    // A device that joins while this message is up is not announced over it.
    gateway.join({.address = 290, .model = "QK-Switch"});
    finishRequests();
    EXPECT_FALSE(sees("New Device Added!"));

    // Markup in a message is shown as written. With "none" the next device to join is announced,
    // and its popup replaces the message.
    gateway.sendMessage("Press the <b>button</b>", "none");
    waitFor("Press the <b>button</b>");
    gateway.removeDevice(290);
    gateway.join({.address = 291, .model = "QK-Switch"});
    waitFor("Device address: 291");
    press(Qt::Key_Return);
    EXPECT_FALSE(sees("message_popup"));

    // A "wait" message can't be dismissed: its OK is disabled and Escape has no effect. It has to
    // go by itself within the minute that follows, or the app would stay blocked.
    gateway.sendMessage("Upgrading", "wait");
    waitFor("Upgrading");
    press(Qt::Key_Escape);
    EXPECT_THAT(texts("message_popup"), ElementsAre("Message from Gateway", "Upgrading", "OK"));
    EXPECT_FALSE(isEnabled("ok_button"));
    screenshot("busy-popup");
    clock.advance(60s);
    EXPECT_FALSE(sees("message_popup"));

    MessagePopup::show("Choose Option", "", MessagePopup::ADD_NEW_DEVICE_TYPE);
    screenshot("add-device-popup");
}

TEST_P(ShellJourney, NotificationsThatWereSeenLeaveTheDrawer)
{
    startConnected();
    const NotificationsCalloutButton &drawer = *app->drawer();
    waitUntil([&] { return drawer.Hidden(); });
    // A drag downwards from the top edge uncovers the drawer, and it stays for as long as the user
    // leaves it, here 10 s. The short drag back up hides it.
    drag({100, 10}, {100, 50});
    clock.advance(10s);
    EXPECT_FALSE(drawer.Hidden());
    drag({100, 50}, {100, 35});
    waitUntil([&] { return drawer.Hidden(); }, 1s);

    gateway.addLogRecord(sim::Severity::Warning, "Door", "The patio door is open");
    waitUntil([&] { return !drawer.Hidden(); });
    // The row counts its lifetime down in minutes and seconds: 250 s reads "04:10", and a second
    // later "04:09".
    NotificationsManager::Instance().addNotification("Device Discovery", {.type = 5, .lifetime = 250s});
    NotificationsManager::Instance().addNotification("Welcome home");
    tap("Notifications");
    EXPECT_EQ(textOf("Device Discovery > elapsed_time"), "04:10");
    EXPECT_TRUE(find("The patio door is open > not_icon").property("loaded").toBool());
    // A row without an icon keeps its text in line with the others.
    const auto textLeft = [&](const QString &row) { return find(row + " > description").mapToScene({}).x(); };
    EXPECT_EQ(textLeft("Welcome home"), textLeft("The patio door is open"));
    screenshot("notifications");

    clock.advance(1s);
    EXPECT_EQ(textOf("Device Discovery > elapsed_time"), "04:09");
    press(Qt::Key_Escape);
    finishRequests();
    // Closing the drawer marks its entries as read, and the gateway is told in one request, not
    // one per entry.
    EXPECT_FALSE(drawer.hasUnread());
    EXPECT_EQ(sent("Sys_SetReadLogRecords").size(), 1);
}

// The home screen's menu offers only what its tab can do: the account's has nothing to add or read again.
TEST_P(ShellJourney, TheHomeMenuOffersWhatTheTabCanDo)
{
    startConnected();
    // The account tab stands between two others, so the test also sees the entries come back after
    // they were left out.
    for (const auto &[tab, applies] :
         {std::pair("wizards_tab", true), std::pair("account_tab", false), std::pair("areas_tab", true)}) {
        SCOPED_TRACE(tab);
        tap(tab);
        settle();
        tap("home > menu_callout");
        EXPECT_EQ(sees("add_button"), applies);
        EXPECT_EQ(sees("manual_update_btn"), applies);
        EXPECT_TRUE(sees("configuration_button"));
        press(Qt::Key_Escape);
        settle();
    }
}

IN_BOTH_LAYOUTS(ShellJourney);

// Counts how guarded requests end. While the popup is still asking, neither counter moves, which
// is how the tests tell a request that waits from one that was let through.
class PinJourney : public Journey
{
protected:
    void ask()
    {
        PinRequestPopup::guard(
            &owner, [this] { ++passed; }, [this] { ++cancelled; });
    }

    // Expects the popup to come up. Within the time after a right PIN the request passes at once,
    // and there would be no field to type into.
    void enterPin()
    {
        ask();
        type("pin_txt", "1234");
        tap("OK");
    }

    QObject owner;
    int passed = 0;
    int cancelled = 0;
};

TEST_P(PinJourney, TheRightPinLetsRequestsThroughForFiveMinutes)
{
    startConnected();
    ask();
    type("pin_txt", "4321");
    press(Qt::Key_Return);
    EXPECT_TRUE(sees("PIN authentication failed, please try again"));
    EXPECT_EQ(textOf("pin_txt"), "");
    screenshot("pin");
    // A wrong PIN is told until the user types again, or for a while.
    type("pin_txt", "1");
    EXPECT_TRUE(sees("Enter PIN"));
    type("pin_txt", "4321");
    press(Qt::Key_Return);
    EXPECT_TRUE(sees("PIN authentication failed, please try again"));
    // The refusal is still shown 2400 ms after it was told and has given way to the prompt 100 ms
    // later, at 2500 ms.
    for (const auto &[after, shown] :
         {std::pair(2400ms, "PIN authentication failed, please try again"), std::pair(100ms, "Enter PIN")}) {
        clock.advance(after);
        EXPECT_TRUE(sees(shown)) << shown;
    }
    clock.advance(1min);
    EXPECT_TRUE(sees("Enter PIN"));
    press(Qt::Key_Escape);
    EXPECT_EQ(std::pair(passed, cancelled), std::pair(0, 1));

    enterPin();
    // The five minutes count from the entry of the PIN. The request at 299 s passes but doesn't
    // extend them, so one second later, at 300 s, the popup asks again.
    clock.advance(299s);
    ask();
    EXPECT_EQ(passed, 2);
    clock.advance(1s);
    ask();
    EXPECT_EQ(passed, 2);
    EXPECT_TRUE(sees("pin_popup"));
}

TEST_P(PinJourney, TheGraceEndsWithAnotherGatewayOrAnotherPin)
{
    startConnected();
    enterPin();

    sim::Gateway other;
    // The second gateway accepts the same PIN, so nothing but the change of gateway can be what
    // ends the grace.
    other.settings.pinDigest = gateway.settings.pinDigest;
    other.settings.recoveryMail = gateway.settings.recoveryMail;
    Connection connection = gatewayConnection();
    connection.LocalPort = other.port();
    addConnection(connection);
    communications().closeConnection();
    connectToGateway();
    clock.advance(5s);
    // Without this link the popup below could be due to a lost connection instead of the other
    // gateway.
    ASSERT_EQ(other.server.linkCount(), 1);
    ask();
    EXPECT_EQ(passed, 1);

    // Asks again while the request above is still open. The counter goes from 1 to 2, so the
    // earlier request isn't let through along with the new one.
    enterPin();
    communications().setPIN("9999");
    clock.advance(5s);
    ask();
    EXPECT_EQ(passed, 2);
    EXPECT_TRUE(sees("pin_popup"));
}

TEST_P(PinJourney, ASilentGatewayEndsTheCheck)
{
    // Set before connecting, so the request made by the start is dropped as well as the one for
    // the check.
    gateway.server.faults.drop("Sys_GetPin", sim::ALWAYS);
    startConnected();
    enterPin();
    EXPECT_TRUE(sees("pin_popup > busy_indicator"));
    EXPECT_TRUE(sees("pin_popup > " + QString(PinRequestPopup::CHECKING)));
    screenshot("pin-checking");
    // The check's request waits behind the one of the start, which meets silence first; its limit counts
    // from when it leaves.
    waitFor(BoundedWait::NO_ANSWER, 2 * BoundedWait::LIMIT);
    EXPECT_FALSE(sees("pin_popup > busy_indicator"));
    // Unlike the text for a wrong PIN, this one doesn't fade after a few seconds, and the silence
    // must not count as a right PIN.
    clock.advance(1min);
    EXPECT_TRUE(sees(BoundedWait::NO_ANSWER));
    EXPECT_EQ(passed, 0);
}

IN_BOTH_LAYOUTS(PinJourney);

} // namespace

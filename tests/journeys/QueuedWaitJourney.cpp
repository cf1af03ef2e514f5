#include "journeys/harness/Journey.h"
#include "shared/controllers/CacheManager.h"
#include "shared/controllers/DeviceDescriptorManager.h"
#include "simulator/SampleHome.h"
#include "ui/components/BoundedWait.h"
#include "ui/components/popups/MessagePopup.h"
#include "ui/components/popups/PinRequestPopup.h"
#include "ui/navigation/View.h"
#include "ui/views/AwaitedAnswer.h"
#include "ui/views/areas/devices/register/RegisterDevicesListView.h"
#include "ui/views/bindings/BindingsView.h"
#include "ui/views/settings/SecuritySettingsView.h"
#include "ui/views/settings/ServerSettingsView.h"
#include "ui/views/settings/TopologyView.h"

namespace {

/// Under the link's own time-out, so that each is answered in the end.
constexpr Milliseconds SLOW_COMMAND = 8s;
/// Together longer than the limit of any wait here, the security save's 30 s too.
constexpr int SLOW_COMMANDS = 4;

/// A screen that waits for the gateway, and the tap that has it ask.
struct WaitingScreen
{
    const char *name;
    /// Up to the tap; the list that the wait is for is forgotten, so that the screen waits for it.
    std::function<void(Journey &)> open;
    /// None where the screen asks as it opens, which it then does behind the slow commands.
    const char *ask;
    /// What the tap asks about, answered with Yes; none when it asks nothing.
    const char *question = nullptr;
    /// The titles of the messages that tell the answer; none where the screen shows it.
    QStringList answer;
    /// A tab of the home screen, which a tablet shows in its menu pane.
    bool isTab = false;
    /// Whether the screen still waits; by default while the view is busy.
    std::function<bool(View &)> waits = &View::isBusy;
    /// What tells that nothing was sent, as a strip's alert or a message's title.
    const char *unsent = BoundedWait::NOT_SENT;
};

/// A page of the gateway's settings, past the PIN that it may ask for.
void openSettingsPage(Journey &journey, const QString &page)
{
    journey.tap("home > Menu");
    journey.tap("Settings");
    journey.tap("server_list > Home");
    journey.tap(page);
    if (journey.sees("pin_popup")) {
        journey.type("pin_txt", sim::SAMPLE_PIN.toString());
        journey.tap("OK");
    }
}

/// A screen whose strip alone tells the wait, and hides once the answer has come.
bool stripWaits(View &view)
{
    return view.strip()->isRaised() && view.strip()->isBusy() && !view.strip()->isAlert();
}

/// A page of the gateway's settings, which shows what it holds already while it reads them.
bool settingsWait(View &view)
{
    const auto *settings = dynamic_cast<ServerSettingsView *>(&view);
    return settings && settings->isReading();
}

/// A screen whose busy message tells the wait.
bool popupWaits(View &)
{
    return MessagePopup::Instance().isOpen() && MessagePopup::Instance().isBusy();
}

void forget(const char *list)
{
    CacheManager::Instance().clearCache(list);
}

/// The screens' waits count from when their requests leave the link's queue, however long they wait in it
/// behind what the user asked before; and one that never leaves, because the link went, is told as unsent.
class QueuedWaitJourney : public Journey
{
protected:
    QueuedWaitJourney() { startInSampleHome(); }

    static const QList<WaitingScreen> &screens()
    {
        static const QList<WaitingScreen> screens{
            {"coordinator query",
             [](Journey &journey) {
                 journey.openDevice("Gateway");
                 journey.tap("settings_btn");
             },
             "query_btn",
             nullptr,
             {"Ping Response"},
             false,
             stripWaits},
            {"radio query",
             [](Journey &journey) {
                 journey.openDevice("Meridel radio");
                 journey.tap("settings_btn");
             },
             "query_btn",
             nullptr,
             {},
             false,
             stripWaits},
            {"mail account",
             [](Journey &journey) {
                 journey.openArea();
                 journey.showDevice("Mail account");
             },
             "device_list > Mail account"},
            {"list of scenes",
             [](Journey &) { forget(CommunicationsController::SCENES_KEY); },
             "scenes_tab",
             nullptr,
             {},
             true},
            {"list of wizards",
             [](Journey &) { forget(CommunicationsController::ACTIONS_KEY); },
             "wizards_tab",
             nullptr,
             {},
             true},
            {"network settings",
             [](Journey &journey) {
                 openSettingsPage(journey, "Network");
                 journey.finishRequests();
                 journey.app->contentActiveView()->close();
                 journey.settle();
                 CommunicationsController::Instance().forgetInfo(InfoKind::NWK_SETTINGS_INFO_ARRIVED);
             },
             "Network",
             nullptr,
             {},
             false,
             settingsWait},
            {"registered devices",
             [](Journey &journey) {
                 journey.app->pushContentView<RegisterDevicesListView>(
                     quint32(journey.gateway.device("Energy coordinator").node.address));
                 journey.settle();
             },
             nullptr,
             nullptr,
             {},
             false,
             stripWaits},
            {"binding table",
             [](Journey &journey) {
                 const quint32 address = journey.gateway.device("Ceiling light").node.address;
                 journey.app->pushContentView<BindingsView>(
                     DeviceDescriptorManager::Instance().extendDevice(communications().getDevice(address)));
                 journey.settle();
             },
             nullptr,
             nullptr,
             {},
             false,
             stripWaits},
            {"network topology",
             [](Journey &journey) {
                 journey.app->pushContentView<TopologyView>(quint32(sim::SAMPLE_COORDINATOR));
                 journey.settle();
             },
             nullptr,
             nullptr,
             {},
             false,
             stripWaits},
            {"security save",
             [](Journey &journey) {
                 openSettingsPage(journey, "Security");
                 journey.type("email_name_ti", "sam@example.org");
             },
             "save_btn",
             "Yes",
             {"Settings saved"},
             false,
             popupWaits,
             "Not connected"},
        };
        return screens;
    }

    /// Scene activations that the gateway takes its time over, asked as the user asks them, so that a
    /// request asked after them waits behind them, whichever requests the link sends first.
    void queueSlowCommands(const zScene &scene)
    {
        gateway.server.faults.delay("Scene_ActivateScene", SLOW_COMMAND, {.times = SLOW_COMMANDS});
        for (int command = 0; command < SLOW_COMMANDS; ++command)
            communications().ActivateScene(scene);
    }

    View &shown() const
    {
        View *view = m_screen->isTab && isTablet() ? app->menuActiveView() : app->contentActiveView();
        return view->embeddedView() ? *view->embeddedView() : *view;
    }

    const zScene &scene()
    {
        if (!m_scene) {
            if (!communications().getScenes())
                finishRequests();
            const std::optional<QList<zScene>> scenes = communications().getScenes();
            m_scene = scenes && !scenes->isEmpty() ? scenes->first() : zScene();
        }
        return *m_scene;
    }

    void ask(const WaitingScreen &screen)
    {
        m_screen = &screen;
        ASSERT_FALSE(scene().scnName.isEmpty());
        // A screen that asks as it opens is made of the devices that the link has read.
        if (!communications().getDevices())
            finishRequests();
        if (screen.ask) {
            screen.open(*this);
            finishRequests();
            queueSlowCommands(scene());
            tap(screen.ask);
        } else {
            queueSlowCommands(scene());
            screen.open(*this);
        }
        if (screen.question)
            tap(screen.question);
        watch();
        // Past the strip's coming, which a quick answer would not see.
        clock.advance(1s);
        EXPECT_TRUE(screen.waits(shown()));
    }

    void leave()
    {
        gateway.server.setOnline(true);
        if (!communications().IsConnected())
            communications().connectToAvailableConnections(true);
        waitUntil([] { return communications().IsConnected(); });
        finishRequests();
        if (MessagePopup::Instance().isOpen())
            tap("OK");
        app->popToHome();
    }

    /// Lets time pass until the screen's wait is over, and gives the strip's alerts and the titles of the
    /// messages told since the tap, also those that something else took the place of at once.
    QStringList toldUntilAnswered()
    {
        waitUntil([&] { return !m_screen->waits(shown()); }, 2min);
        QObject::disconnect(m_watch);
        QObject::disconnect(m_popupWatch);
        return m_told;
    }

private:
    void note(const QString &text)
    {
        if (!m_told.contains(text))
            m_told.append(text);
    }

    /// From now on, what the screen's strip alerts to and the messages that open.
    void watch()
    {
        m_told.clear();
        BusyNotificator &strip = *shown().strip();
        m_watch = QObject::connect(&strip, &BusyNotificator::changed, [this, &strip] {
            if (strip.isAlert())
                note(strip.text());
        });
        m_popupWatch = QObject::connect(&MessagePopup::Instance(), &MessagePopup::changed, [this] {
            if (MessagePopup::Instance().isOpen())
                note(MessagePopup::Instance().title());
        });
    }

    const WaitingScreen *m_screen = nullptr;
    std::optional<zScene> m_scene;
    QStringList m_told;
    QMetaObject::Connection m_watch;
    QMetaObject::Connection m_popupWatch;
};

TEST_P(QueuedWaitJourney, AWaitQueuedBehindSlowCommandsIsToldByItsAnswer)
{
    for (const WaitingScreen &screen : screens()) {
        SCOPED_TRACE(screen.name);
        ask(screen);
        EXPECT_EQ(toldUntilAnswered(), screen.answer);
        leave();
    }
}

TEST_P(QueuedWaitJourney, AWaitWhoseRequestNeverLeftIsToldAsUnsent)
{
    for (const WaitingScreen &screen : screens()) {
        SCOPED_TRACE(screen.name);
        ask(screen);
        clock.advance(SLOW_COMMAND / 2);
        loseTheGateway();
        const QStringList told = toldUntilAnswered();
        EXPECT_THAT(told, testing::Contains(QString(screen.unsent)));
        for (const QString &silence : {QString(BoundedWait::NO_ANSWER), QString(AwaitedAnswer::TITLE)})
            EXPECT_THAT(told, testing::Not(testing::Contains(silence)));
        leave();
    }
}

// The security page reads what the gateway has not told since the login, and its reads wait behind the
// user's commands.
TEST_P(QueuedWaitJourney, ASecurityPageWhoseReadsNeverLeftSaysSo)
{
    if (!communications().getScenes())
        finishRequests();
    const std::optional<QList<zScene>> scenes = communications().getScenes();
    ASSERT_TRUE(scenes && !scenes->isEmpty());
    gateway.server.faults.drop("Sys_GetRecoverMail");
    communications().connectToAvailableConnections(true);
    waitUntil([] { return communications().IsConnected(); });
    waitUntil([] { return !communications().holdsRequests(); }, 1min);
    ASSERT_FALSE(communications().RecoverEmail());

    queueSlowCommands(scenes->first());
    const QPointer<SecuritySettingsView> page = &open<SecuritySettingsView>();
    clock.advance(1s);
    ASSERT_TRUE(page->strip()->isBusy());
    BusyNotificator &strip = *page->strip();
    QStringList alerts;
    QObject::connect(&strip, &BusyNotificator::changed, page, [&alerts, &strip] {
        if (strip.isAlert())
            alerts.append(strip.text());
    });
    loseTheGateway();
    clock.advance(BoundedWait::LIMIT + 1s);
    ASSERT_TRUE(page);
    EXPECT_THAT(alerts, testing::Contains(QString(BoundedWait::NOT_SENT)));
    EXPECT_THAT(alerts, testing::Not(testing::Contains(QString(BoundedWait::NO_ANSWER))));
}

// The PIN prompt tells its check in its own message.
TEST_P(QueuedWaitJourney, APinCheckWhoseRequestNeverLeftIsToldAsUnsent)
{
    ASSERT_FALSE(scene().scnName.isEmpty());
    tap("home > Menu");
    tap("Settings");
    tap("server_list > Home");
    tap("Security");
    ASSERT_TRUE(sees("pin_popup"));
    // The same PIN again, which the app has to read anew.
    communications().setPIN(sim::SAMPLE_PIN.toString());
    finishRequests();
    ASSERT_FALSE(communications().CachedPIN());
    queueSlowCommands(scene());
    type("pin_txt", sim::SAMPLE_PIN.toString());
    tap("OK");
    clock.advance(SLOW_COMMAND / 2);
    EXPECT_TRUE(PinRequestPopup::Instance().isChecking());
    loseTheGateway();
    waitUntil([] { return !PinRequestPopup::Instance().isChecking(); }, 2min);
    EXPECT_EQ(PinRequestPopup::Instance().message(), BoundedWait::NOT_SENT);
}

} // namespace

IN_BOTH_LAYOUTS(QueuedWaitJourney);

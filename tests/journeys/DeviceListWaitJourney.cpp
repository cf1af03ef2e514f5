#include "journeys/harness/Journey.h"
#include "qkFramework/Controllers/ListWalk.h"
#include "shared/controllers/CacheManager.h"
#include "ui/components/BoundedWait.h"
#include "ui/components/ListReadWait.h"
#include "ui/navigation/View.h"

namespace {

/// Under the link's own time-out, so that each is answered in the end.
constexpr Milliseconds SLOW_COMMAND = 8s;
/// Together longer than the limit of a wait, so that a limit counted from the tap would run out first.
constexpr int SLOW_COMMANDS = 4;

const QStringList &deviceReads()
{
    return CommunicationsController::DEVICE_READS;
}

/// A tab of the home screen, opened anew.
struct Tab
{
    const char *name;
    /// Shown before, so that the tab is opened anew.
    const char *from;
    /// The menu's entry that opens it anew in place of a tap on it: the areas tab, shown first, reads its
    /// lists again when refreshed.
    const char *then;
    /// Whether it waits for the device list; the scenes tab has no use for it.
    bool needsDevices;
};

enum class Fault { Refusal, Silence, LinkLost };

/// The areas and wizards tabs show no list without the gateway's devices, and wait for them with a spinner.
/// That wait ends as the device list's own requests end, and tells how: a refusal at once, as such;
/// silence once a request of it has left and met silence; and nothing sent if the link went before any
/// left. The scenes tab needs no devices and tells nothing of them.
class DeviceListWaitJourney : public Journey
{
protected:
    /// With the wizards and scenes at hand, so that a tab of them waits for nothing but the devices.
    DeviceListWaitJourney()
    {
        startInSampleHome();
        communications().getActions();
        communications().getScenes();
        finishRequests();
    }

    static constexpr Tab TABS[] = {
        {"areas_tab", "areas_tab", "Refresh", true},
        {"wizards_tab", "areas_tab", nullptr, true},
        {"scenes_tab", "areas_tab", nullptr, false},
    };

    View &shown() const
    {
        View *view = isTablet() ? app->menuActiveView() : app->contentActiveView();
        return view->embeddedView() ? *view->embeddedView() : *view;
    }

    bool waits() const
    {
        const BusyNotificator &strip = *shown().strip();
        return strip.isRaised() && strip.isBusy() && !strip.isAlert();
    }

    /// Opens the tab with no devices cached, the gateway doing as `fault` says with the device list.
    void open(const Tab &tab, Fault fault)
    {
        tap(tab.from);
        finishRequests();
        // What the user asked before, which the device list's requests wait behind.
        if (fault != Fault::Refusal) {
            gateway.server.faults.delay("Scene_ActivateScene", SLOW_COMMAND, {.times = SLOW_COMMANDS});
            if (!communications().getScenes())
                finishRequests();
            const zScene scene = communications().getScenes().value().first();
            for (int command = 0; command < SLOW_COMMANDS; ++command)
                communications().ActivateScene(scene);
        }
        for (const QString &read : deviceReads()) {
            if (fault == Fault::Refusal)
                gateway.server.faults.refuse(read, sim::ALWAYS);
            else if (fault == Fault::Silence)
                gateway.server.faults.drop(read);
        }
        CacheManager::Instance().clearCache(CommunicationsController::DEVICES_KEY);
        m_left.reset();
        communications().subscribe(VelluneCommunicationEvent::REQUEST_SENT, &m_probe,
                                   [this](const QString &method) {
                                       if (!m_left && deviceReads().contains(method))
                                           m_left = Clock::elapsed();
                                   });
        if (tab.then) {
            watch();
            tap("home > Menu");
            tap(tab.then);
        } else {
            tap(tab.name);
            watch();
        }
        if (fault == Fault::LinkLost) {
            clock.advance(SLOW_COMMAND / 2);
            loseTheGateway();
        }
    }

    /// Lets time pass until the tab no longer waits, and gives the strip's alerts since it opened. A tab
    /// that needs the devices must have shown that it waits for them.
    QStringList toldUntilDone(const Tab &tab)
    {
        if (tab.needsDevices)
            waitUntil([&] { return m_waitedForDevices; }, 2min);
        // Past the strip's coming, which a quick answer would not see.
        clock.advance(1s);
        waitUntil([&] { return !waits(); }, 2min);
        m_ended = Clock::elapsed();
        QObject::disconnect(m_watch);
        communications().unsubscribeAll(&m_probe);
        return m_told;
    }

    void leave()
    {
        gateway.server.faults.clear();
        gateway.server.setOnline(true);
        if (!communications().IsConnected())
            communications().connectToAvailableConnections(true);
        waitUntil([] { return communications().IsConnected(); }, 2min);
        clock.advance(ListWalk::RETRY_AFTER_REFUSAL);
        finishRequests();
        app->popToHome();
    }

    void watch()
    {
        m_opened = Clock::elapsed();
        m_told.clear();
        m_waitedForDevices = false;
        BusyNotificator &strip = *shown().strip();
        const auto note = [this, &strip] {
            m_waitedForDevices |= strip.isBusy() && strip.text() == LOADING_DEVICES;
            if (strip.isAlert() && !m_told.contains(strip.text()))
                m_told.append(strip.text());
        };
        m_watch = QObject::connect(&strip, &BusyNotificator::changed, note);
    }

    std::optional<Milliseconds> m_left;
    Milliseconds m_opened{0};
    Milliseconds m_ended{0};

private:
    static constexpr char LOADING_DEVICES[] = "Loading Devices...";

    QObject m_probe;
    QStringList m_told;
    bool m_waitedForDevices = false;
    QMetaObject::Connection m_watch;
};

TEST_P(DeviceListWaitJourney, ARefusedDeviceListIsToldAsRefusedAtOnce)
{
    for (const Tab &tab : TABS) {
        SCOPED_TRACE(tab.name);
        open(tab, Fault::Refusal);
        const QStringList told = toldUntilDone(tab);
        if (tab.needsDevices) {
            EXPECT_EQ(told, QStringList{ListReadWait::REFUSED});
            screenshot("device-list-refused-" + QString(tab.name).toLower());
            // A refused walk is tried again after a pause: the first refusal ends the wait.
            EXPECT_LT(m_ended - m_opened, ListWalk::RETRY_AFTER_REFUSAL + 1s);
        } else {
            EXPECT_EQ(told, QStringList());
        }
        leave();
    }
}

TEST_P(DeviceListWaitJourney, ASilentDeviceListIsToldUnansweredByItsOwnLimit)
{
    for (const Tab &tab : TABS) {
        SCOPED_TRACE(tab.name);
        open(tab, Fault::Silence);
        const QStringList told = toldUntilDone(tab);
        if (tab.needsDevices) {
            EXPECT_EQ(told, QStringList{BoundedWait::NO_ANSWER});
            // Queued behind the slow commands, the list's request left long after the tab opened, and its
            // silence counts from then.
            ASSERT_TRUE(m_left);
            EXPECT_GT(*m_left - m_opened, BoundedWait::LIMIT);
            EXPECT_GT(m_ended, *m_left);
            EXPECT_LE(m_ended - *m_left, BoundedWait::LIMIT);
        } else {
            EXPECT_EQ(told, QStringList());
        }
        leave();
    }
}

// A refreshed areas tab asks for its devices once its areas have come, when nothing is left in the queue.
TEST_P(DeviceListWaitJourney, ADeviceListThatNeverLeftIsToldAsUnsent)
{
    for (const Tab &tab : TABS) {
        if (tab.then)
            continue;
        SCOPED_TRACE(tab.name);
        open(tab, Fault::LinkLost);
        const QStringList told = toldUntilDone(tab);
        // The home screen's connection watch may tell the link's loss before the list's wait does.
        if (tab.needsDevices)
            EXPECT_FALSE(told.isEmpty());
        EXPECT_FALSE(told.contains(BoundedWait::NO_ANSWER));
        EXPECT_FALSE(told.contains(ListReadWait::REFUSED));
        leave();
    }
}

// The wizards and scenes tabs wait for their own lists the same way.
TEST_P(DeviceListWaitJourney, ARefusedWizardOrSceneListIsToldAsRefusedAtOnce)
{
    const struct
    {
        Tab tab;
        const char *cacheKey;
        const char *read;
    } lists[] = {
        {TABS[1], CommunicationsController::ACTIONS_KEY, "Action_GetActions"},
        {TABS[2], CommunicationsController::SCENES_KEY, "Scene_GetScenes"},
    };
    for (const auto &[tab, cacheKey, read] : lists) {
        SCOPED_TRACE(tab.name);
        tap(tab.from);
        finishRequests();
        gateway.server.faults.refuse(read, sim::ALWAYS);
        CacheManager::Instance().clearCache(cacheKey);
        tap(tab.name);
        watch();
        // Its devices are at hand.
        EXPECT_EQ(toldUntilDone({.name = tab.name, .needsDevices = false}),
                  QStringList{ListReadWait::REFUSED});
        EXPECT_LT(m_ended - m_opened, ListWalk::RETRY_AFTER_REFUSAL + 1s);
        leave();
    }
}

// A list is read request by request on a gateway slow to answer each, for longer than one limit in all.
TEST_P(DeviceListWaitJourney, ALongReadingOfAWizardOrSceneListIsNotToldUnansweredWhileTheGatewayAnswers)
{
    const struct
    {
        Tab tab;
        const char *cacheKey;
        const QStringList &reads;
        /// Each of the reads' replies: the home has fewer scenes than wizards to read.
        Milliseconds reply;
    } lists[] = {
        {TABS[1], CommunicationsController::ACTIONS_KEY, CommunicationsController::ACTION_READS, 2s},
        {TABS[2], CommunicationsController::SCENES_KEY, CommunicationsController::SCENE_READS, 5s},
    };
    for (const auto &[tab, cacheKey, reads, reply] : lists) {
        SCOPED_TRACE(tab.name);
        tap(tab.from);
        finishRequests();
        for (const QString &read : reads)
            gateway.server.faults.delay(read, reply, sim::ALWAYS);
        CacheManager::Instance().clearCache(cacheKey);
        tap(tab.name);
        watch();
        EXPECT_EQ(toldUntilDone({.name = tab.name, .needsDevices = false}), QStringList());
        EXPECT_GT(m_ended - m_opened, BoundedWait::LIMIT + reply);
        EXPECT_TRUE(CacheManager::Instance().retriveObject(cacheKey).isValid());
        leave();
    }
}

} // namespace

IN_BOTH_LAYOUTS(DeviceListWaitJourney);

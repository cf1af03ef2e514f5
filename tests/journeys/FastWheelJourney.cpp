#include "journeys/harness/Journey.h"
#include "journeys/harness/Watchdog.h"
#include "shared/controllers/NotificationsManager.h"
#include "simulator/GeneratedHome.h"
#include "simulator/SampleHome.h"
#include "simulator/devices/Device.h"

namespace {

/// The innermost flickable under `at`, in scene coordinates.
QQuickItem *flickableAt(QQuickItem &item, QPointF at)
{
    if (!item.isVisible() || item.opacity() == 0)
        return nullptr;
    const QList<QQuickItem *> children = item.childItems();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem *found = flickableAt(**child, at))
            return found;
    }
    const bool inside = item.contains(item.mapFromScene(at));
    return inside && item.inherits("QQuickFlickable") ? &item : nullptr;
}

/// A thumb spins the wheel a hundred notches a second over lists and pages of every kind, long enough
/// for a list to build its rows and a page to scroll through its end. The window must answer each time.
class FastWheelJourney : public Journey
{
protected:
    FastWheelJourney()
        : watchdog([] { return std::string(); })
    {}

    /// A home with lists longer than the window, a wizard and a scene with many items, and notifications.
    void startInLongLists()
    {
        sim::installGeneratedHome(gateway, {.devices = 60, .areas = 3, .wizards = 30, .scenes = 30});
        sim::Wizard &wizard = *gateway.home.wizards.begin();
        sim::Scene &scene = *gateway.home.scenes.begin();
        for (int item = 0; item < 30; ++item) {
            sim::Condition condition = *wizard.conditions.begin();
            condition.id = 0;
            condition.logic = quint8(item % 2);
            wizard.conditions.add(condition);
            sim::Effect effect = *wizard.effects.begin();
            effect.id = 0;
            effect.name = QString("Follow %1").arg(item);
            wizard.effects.add(effect);
            sim::SceneResponder responder = scene.responders.first();
            responder.address =
                gateway.device<sim::Device>(QString("Light %1").arg(item + 3, 3, 10, QChar('0')))
                    .node.address;
            scene.responders.append(responder);
        }
        startConnected();
        for (int note = 0; note < 40; ++note)
            NotificationsManager::Instance().addNotification(QString("Notice %1").arg(note));
    }

    /// Where the open view shows: the right pane of a tablet.
    QPoint viewPoint() const { return {isTablet() ? 3 * window().width() / 4 : window().width() / 2, 300}; }
    /// The pane of lists: the left one of a tablet.
    QPoint listPoint() const { return {isTablet() ? window().width() / 6 : window().width() / 2, 300}; }

    /// Spins down the page through its end, and a while back up: the page follows the wheel.
    void spin(QPoint at, const std::string &what)
    {
        QPointer<QQuickItem> page = flickableAt(*window().contentItem(), at);
        if (!page)
            for (QQuickItem *popup : window().contentItem()->findChildren<QQuickItem *>())
                if (!page && popup->inherits("QQuickPopupItem") && popup->isVisible())
                    page = flickableAt(*popup, at);
        ASSERT_TRUE(page) << "Nothing scrolls at " << what;
        const double start = page->property("contentY").toDouble();
        // A hung window never comes back to fail the test.
        watchdog.arm(60s, "turning the wheel over " + what);
        wheel(at, -200);
        clock.advance(1s);
        settle();
        const double end = page->property("contentY").toDouble();
        EXPECT_TRUE(end > start + page->height() || page->property("atYEnd").toBool())
            << what << " did not follow the wheel down";
        wheel(at, 80);
        clock.advance(1s);
        settle();
        watchdog.disarm();
        // A page that holds less than a window only has to answer.
        if (end > start)
            EXPECT_LT(page->property("contentY").toDouble(), end) << what << " did not follow the wheel back";
    }

    /// The panes of the new layout are built a moment after the resize.
    void otherLayout()
    {
        resize(window().size() == TABLET_SIZE ? PHONE_SIZE : TABLET_SIZE);
        clock.advance(1s);
        settle();
    }

    /// Taps a tab or a row, and lets what it opens read what it shows.
    void show(const QString &target)
    {
        tap(target);
        clock.advance(3s);
    }

    /// And lets the home screen read its tab's list.
    void goHome()
    {
        while (sees("back_button"))
            tap("back_button");
        clock.advance(3s);
    }

    Watchdog watchdog;
};

TEST_P(FastWheelJourney, ListsFollowAndAnswer)
{
    startInLongLists();
    openArea();
    spin(viewPoint(), "All Devices");
    otherLayout();
    goHome();
    openArea("Room 002");
    spin(viewPoint(), "an area after a resize");
    // The area stays open through the new layout.
    otherLayout();
    goHome();
    show("wizards_tab");
    spin(listPoint(), "the wizards");
    show("scenes_tab");
    spin(listPoint(), "the scenes");
    tap("Notifications");
    spin({window().width() / 2, 150}, "the notifications");
}

TEST_P(FastWheelJourney, EditorsFollowAndAnswer)
{
    startInLongLists();
    show("wizards_tab");
    show("Wizard 001");
    spin(viewPoint(), "a wizard's editor");
    // The editor stays through the new layout, and from the home screen its row opens it again.
    otherLayout();
    goHome();
    show("Wizard 001");
    spin(viewPoint(), "a wizard's editor after a resize");
    otherLayout();
    goHome();
    show("scenes_tab");
    show("Scene 001");
    spin(viewPoint(), "a scene's editor");
}

TEST_P(FastWheelJourney, PagesWithSpinnersFollowAndAnswer)
{
    startInSampleHome();
    openDevice("Lawn sprinklers");
    clock.advance(3s);
    // With one of its wheels engaged, which turns only under the pointer.
    tap("percent_spinner");
    spin(viewPoint(), "a device's page with spinners");
    show("configuration_button");
    spin(viewPoint(), "a device's configuration");
    goHome();
    tap("home > Menu");
    tap("Settings");
    tap("server_list > Home");
    clock.advance(1s);
    spin(viewPoint(), "the gateway's settings");
}

IN_BOTH_LAYOUTS(FastWheelJourney);

} // namespace

#include "journeys/harness/Journey.h"
#include "simulator/devices/zigbee/Switch.h"

#include <stdexcept>

namespace {

/// A list scrolls under a swipe that begins anywhere on it, from a mouse as from a finger, and the swipe
/// works none of the controls or rows that it began on.
class ListDragJourney : public Journey
{
protected:
    void SetUp() override { startInSampleHome(); }

    static QQuickItem &scrollerOf(QQuickItem &item)
    {
        for (QQuickItem *parent = item.parentItem(); parent; parent = parent->parentItem()) {
            if (parent->inherits("QQuickFlickable"))
                return *parent;
        }
        throw std::runtime_error("not in a list");
    }

    sim::Switch &lamp() const { return gateway.device<sim::Switch>("Floor lamp"); }

    /// Swipes 300 px up, by mouse and by finger, from each place on `row`: a part of it named, its edge
    /// (".") or the margin of the list beside it (""). Expects the list to move, and no switch to turn
    /// and no view to open.
    void expectScrollsFrom(const QString &row, const QList<std::pair<const char *, QString>> &places)
    {
        const QString viewBefore = app->contentActiveView()->metaObject()->className();
        for (const bool finger : {false, true}) {
            finger ? useTouch() : useMouse();
            for (const auto &[where, target] : places) {
                SCOPED_TRACE(QString("from %1 by %2").arg(where, finger ? "finger" : "mouse").toStdString());
                QQuickItem &item = find(row);
                QQuickItem &list = scrollerOf(item);
                // The row stands in the middle of the list, or as low as leaves the list room to move.
                const double end = list.property("originY").toDouble()
                                   + list.property("contentHeight").toDouble()
                                   + list.property("bottomMargin").toDouble() - list.height();
                const double middle = list.property("contentY").toDouble() - list.height() / 2
                                      + list.mapFromItem(&item, {0, item.height() / 2}).y();
                list.setProperty("contentY", std::min(middle, end - 150));
                settle();
                QPoint from;
                if (target.isEmpty()) {
                    const QPointF level = item.mapToScene({0, item.height() / 2});
                    from = QPointF(list.mapToScene({0, 0}).x() + 2, level.y()).toPoint();
                } else {
                    const QQuickItem &part = target == "." ? item : find(row + " > " + target);
                    from = part.mapToScene(target == "." ? QPointF(4, part.height() / 2)
                                                         : part.boundingRect().center())
                               .toPoint();
                }
                const bool on = lamp().isOn();
                const double top = list.property("contentY").toDouble();
                drag(from, from - QPoint(0, 300), 12);
                EXPECT_GT(list.property("contentY").toDouble(), top + 100);
                QMetaObject::invokeMethod(&list, "cancelFlick");
                clock.advance(3s);
                finishRequests();
                settle();
                EXPECT_EQ(lamp().isOn(), on);
                EXPECT_EQ(app->contentActiveView()->metaObject()->className(), viewBefore);
                EXPECT_FALSE(sees("delete_overlay"));
            }
        }
        useMouse();
    }
};

TEST_P(ListDragJourney, AllDevicesScrollFromARowItsSwitchAndItsMargins)
{
    openArea();
    expectScrollsFrom("device_list > Floor lamp", {{"the row's text", "device_name_label"},
                                                   {"the switch", "toggle_button_device"},
                                                   {"the card's edge", "."},
                                                   {"the list's margin", ""}});

    // A click still works the switch and opens the row.
    const bool on = lamp().isOn();
    tap("device_list > Floor lamp > toggle_button_device");
    clock.advance(3s);
    finishRequests();
    EXPECT_NE(lamp().isOn(), on);
    tap("device_list > Floor lamp");
    EXPECT_FALSE(sees("device_list"));
}

TEST_P(ListDragJourney, TheSceneEditorsRespondersScroll)
{
    tap("scenes_tab");
    clock.advance(3s);
    finishRequests();
    settle();
    tap("Good night");
    const QString row = "responders_list > Dining lights: Turn Off";
    expectScrollsFrom(
        row, {{"the row's text", "device_name"}, {"the card's edge", "."}, {"the form's margin", ""}});
    tap(row);
    EXPECT_NE(app->contentActiveView()->metaObject()->className(), QString("EditSceneView"));
}

IN_BOTH_LAYOUTS(ListDragJourney);

} // namespace

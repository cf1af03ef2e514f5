#include "journeys/harness/Journey.h"
#include "journeys/harness/Watchdog.h"
#include "shared/controllers/NotificationsManager.h"
#include "simulator/devices/zigbee/Dimmer.h"
#include "ui/AppWindow.h"
#include "ui/Appearance.h"

#include <QQmlComponent>
#include <QQmlProperty>

namespace {

/// Whoever works the app by keyboard keeps their place, and sees it.
class KeyboardJourney : public Journey
{
protected:
    void SetUp() override { startInSampleHome(); }

    testing::AssertionResult hasVisibleFocus(const QString &target)
    {
        const QQuickItem &item = find(target);
        const QQuickItem *focus = window().activeFocusItem();
        if (focus != &item && !item.isAncestorOf(focus))
            return testing::AssertionFailure() << "the focus is on \"" << focused().toStdString() << '"';
        if (!showsFocus())
            return testing::AssertionFailure() << '"' << target.toStdString() << "\" shows no focus";
        return testing::AssertionSuccess();
    }

    sim::Dimmer &light() const { return gateway.device<sim::Dimmer>("Ceiling light"); }
};

// Each control disables itself while it sends, and is enabled again once the device has answered.
TEST_P(KeyboardJourney, ARowsControlKeepsTheFocusWhileItSends)
{
    openArea("Living Room");
    for (const auto &[control, key] : {std::pair{"Floor lamp > toggle_button_device", Qt::Key_Space},
                                       {"Floor lamp > toggle_button_device", Qt::Key_Return},
                                       {"Ceiling light > right_btn", Qt::Key_Space},
                                       {"Ceiling light > left_btn", Qt::Key_Return}}) {
        SCOPED_TRACE(control);
        tabTo(control);
        EXPECT_TRUE(hasVisibleFocus(control));
        press(key);
        clock.advance(3s);
        finishRequests();
        EXPECT_TRUE(hasVisibleFocus(control));
    }
    screenshot("keyboard-row");
    EXPECT_TRUE(gateway.device<sim::Switch>("Floor lamp").isOn());
}

TEST_P(KeyboardJourney, ASliderInARowTakesItsOwnKeys)
{
    openArea("Living Room");
    const QString slider = "Ceiling light > slider";
    tabTo(slider);
    const int depth = app->ContentViewNavigator()->depth();
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        press(key);
        EXPECT_EQ(app->ContentViewNavigator()->depth(), depth);
        EXPECT_TRUE(hasVisibleFocus(slider));
    }
    const int level = light().level();
    press(Qt::Key_Right);
    clock.advance(3s);
    finishRequests();
    EXPECT_GT(light().level(), level);
    EXPECT_TRUE(hasVisibleFocus(slider));
    screenshot("keyboard-slider");
}

// Far down a long list, the place is kept whatever opens and closes over it.
TEST_P(KeyboardJourney, WhatClosesGivesTheFocusBackToWhatOpenedIt)
{
    openArea();
    const QString slider = "Dining lights > slider";
    tabTo("Dining lights");
    showDevice("Dining lights");
    tabTo(slider);

    press(Qt::Key_F10);
    EXPECT_TRUE(hasVisibleFocus("Add a Device"));
    screenshot("keyboard-menu");
    press(Qt::Key_Escape);
    EXPECT_TRUE(hasVisibleFocus(slider));

    MessagePopup::show("Error", "Please fill all the fields");
    settle();
    EXPECT_TRUE(hasVisibleFocus("ok_button"));
    // The ring stands plainly out of the white popup around the blue button.
    const QQuickItem &ring = find("ok_button > focus_ring");
    EXPECT_GE(Appearance::contrast(
                  ring.property("border").value<QObject *>()->property("color").value<QColor>(), Qt::white),
              4.5);
    EXPECT_GE(ring.property("border").value<QObject *>()->property("width").toInt(), 3);
    screenshot("keyboard-message");
    press(Qt::Key_Return);
    EXPECT_TRUE(hasVisibleFocus(slider));
    press(Qt::Key_Tab);
    EXPECT_TRUE(hasVisibleFocus("Dining lights > right_btn"));

    NotificationsManager::Instance().addNotification("Device Discovery");
    NotificationsManager::Instance().addNotification("Welcome home");
    tabTo("notifications_handle");
    press(Qt::Key_Space);
    EXPECT_TRUE(hasVisibleFocus("Welcome home"));
    press(Qt::Key_Down);
    EXPECT_TRUE(hasVisibleFocus("Device Discovery"));
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(hasVisibleFocus("Welcome home"));
    screenshot("keyboard-drawer");
    press(Qt::Key_Escape);
    EXPECT_TRUE(hasVisibleFocus("notifications_handle"));
}

TEST_P(KeyboardJourney, ARowsDeletionGivesTheFocusBackToTheRow)
{
    const QString tile = "tile_group > Kitchen";
    tabTo(tile);
    press(Qt::Key_Delete);
    EXPECT_TRUE(hasVisibleFocus("Kitchen > cancel_delete_button"));
    screenshot("keyboard-overlay");
    press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_Space);
    tabTo("message_popup > no_button");
    EXPECT_TRUE(hasVisibleFocus("message_popup > no_button"));
    press(Qt::Key_Space);
    EXPECT_TRUE(hasVisibleFocus("Kitchen > delete_button"));
    press(Qt::Key_Escape);
    EXPECT_TRUE(hasVisibleFocus(tile));
}

// A row that its deletion takes from the list leaves the focus on the row that took its place, with its ring.
TEST_P(KeyboardJourney, ADeletedRowLeavesTheFocusOnItsNeighbour)
{
    tap("scenes_tab");
    waitFor("scenes_list > Good night");
    tabTo("scenes_list > Good night");
    press(Qt::Key_Delete);
    tabTo("Good night > delete_button", true);
    press(Qt::Key_Space);
    tabTo("message_popup > ok_button");
    press(Qt::Key_Space);
    waitUntilGone("scenes_list > Good night");
    press(Qt::Key_Return);
    waitUntilGone("message_popup");
    const QQuickItem *focus = window().activeFocusItem();
    ASSERT_TRUE(focus);
    EXPECT_TRUE(find("scenes_list").isAncestorOf(focus)) << focused().toStdString();
    EXPECT_TRUE(showsFocus()) << focused().toStdString();
}

// The whole way by keyboard: whatever closes or comes back puts the focus where the user was, with its ring.
TEST_P(KeyboardJourney, TheFocusComesBackWhereverTheKeyboardLeftIt)
{
    openArea("Living Room");
    const QString row = "device_list > Floor lamp";
    tabTo(row);
    EXPECT_TRUE(hasVisibleFocus(row));

    press(Qt::Key_Return);
    finishRequests();
    ASSERT_FALSE(sees("device_list"));
    press(Qt::Key_Escape);
    finishRequests();
    EXPECT_TRUE(hasVisibleFocus(row));

    press(Qt::Key_F10);
    EXPECT_TRUE(sees("Add a Device"));
    EXPECT_TRUE(showsFocus());
    press(Qt::Key_Escape);
    EXPECT_TRUE(hasVisibleFocus(row));

    // A page that leaves under its own error message hands the message's way back to the page beneath.
    press(Qt::Key_Return);
    finishRequests();
    MessagePopup::show("Error", "The device did not answer");
    app->popContentView();
    settle();
    EXPECT_TRUE(hasVisibleFocus("ok_button"));
    press(Qt::Key_Return);
    EXPECT_TRUE(hasVisibleFocus(row));

    // A question takes no Enter, yet shows that it holds the keyboard, and Tab reaches its answers.
    bool answered = false;
    MessagePopup::confirm("Remove", "Are you sure?", app->contentActiveView(), [&] { answered = true; });
    settle();
    EXPECT_TRUE(hasVisibleFocus("message_popup"));
    screenshot("keyboard-question");
    press(Qt::Key_Return);
    EXPECT_FALSE(answered);
    tabTo("message_popup > no_button");
    EXPECT_TRUE(hasVisibleFocus("message_popup > no_button"));
    tabTo("message_popup > ok_button");
    EXPECT_TRUE(hasVisibleFocus("message_popup > ok_button"));
    press(Qt::Key_Return);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(hasVisibleFocus(row));
}

// However deep the keyboard went into an area, leaving it brings the focus back to the area's tile.
TEST_P(KeyboardJourney, LeavingAViewBesideItsListGivesTheFocusBackToWhatOpenedIt)
{
    const QString tile = "tile_group > Kitchen";
    const auto enterKitchen = [&] {
        tabTo(tile);
        press(Qt::Key_Return);
        waitFor("Coffee maker");
        finishRequests();
    };
    const auto expectBackOnTile = [&] {
        EXPECT_TRUE(hasVisibleFocus(tile));
        press(Qt::Key_Tab);
        press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_TRUE(hasVisibleFocus(tile)) << "the next Tab goes on from the tile";
    };

    enterKitchen();
    tabTo("device_list > Coffee maker");
    press(Qt::Key_Escape);
    finishRequests();
    expectBackOnTile();

    enterKitchen();
    tabTo("edit_area_button");
    press(Qt::Key_Return);
    waitFor("name_field");
    // The editor takes the keyboard on, where the next Tab goes on from.
    EXPECT_TRUE(showsFocus());
    EXPECT_FALSE(focused().isEmpty());
    tabTo("name_field");
    press(Qt::Key_Escape);
    finishRequests();
    EXPECT_TRUE(hasVisibleFocus("edit_area_button"));
    press(Qt::Key_Escape);
    finishRequests();
    expectBackOnTile();

    // The same for any row that opens a view beside its list.
    tap("wizards_tab");
    finishRequests();
    const QString row = "actions_list > Weekday wake-up";
    tabTo(row);
    press(Qt::Key_Return);
    waitFor("action_name");
    press(Qt::Key_Escape);
    finishRequests();
    EXPECT_TRUE(hasVisibleFocus(row));
}

// The pointer shows no ring, but the next Tab goes on from where the pointer was.
TEST_P(KeyboardJourney, APointerLeavesTheFocusWhereItWorked)
{
    for (const bool finger : {false, true}) {
        SCOPED_TRACE(finger ? "finger" : "mouse");
        if (finger)
            useTouch();
        tap("home > Menu");
        const QPoint outside(10, window().height() - 10);
        drag(outside, outside);
        EXPECT_FALSE(sees("Refresh"));
        EXPECT_EQ(focused(), "menu_callout");
        EXPECT_FALSE(showsFocus());
        press(Qt::Key_Tab, Qt::ShiftModifier);
        press(Qt::Key_Tab);
        EXPECT_TRUE(hasVisibleFocus("home > menu_callout"));
    }
}

// The notifications' handle lies over the bar, so its ring has to stand out of the bar's dark ground.
TEST_P(KeyboardJourney, TheRingOfTheHandleOverTheBarCanBeSeen)
{
    tabTo("notifications_handle");
    ASSERT_TRUE(hasVisibleFocus("notifications_handle"));
    QQuickItem *ring = find("notifications_handle").findChild<QQuickItem *>("focus_ring");
    ASSERT_TRUE(ring);
    QQmlComponent component(app->window().engine());
    component.setData("import QtQml; import Vellune\nQtObject { readonly property QtObject theme: Theme }",
                      {});
    const std::unique_ptr<QObject> holder(component.create());
    ASSERT_TRUE(holder) << component.errorString().toStdString();
    const QObject *theme = holder->property("theme").value<QObject *>();
    const auto ringColour = QQmlProperty::read(ring, "border.color").value<QColor>();
    EXPECT_GE(Appearance::contrast(ringColour, theme->property("bar").value<QColor>()), 4.5)
        << ringColour.name().toStdString();
    // Drawn inside the tab, it stands out of that as well.
    EXPECT_GE(Appearance::contrast(ringColour, theme->property("accent").value<QColor>()), 3)
        << ringColour.name().toStdString();

    // It rings the tab above the bar's title, and leaves the title to be read, however long.
    const auto expectTitleClear = [&] {
        const QRectF ringArea = ring->mapRectToScene(ring->boundingRect());
        for (QQuickItem *title : app->window().contentItem()->findChildren<QQuickItem *>("title_label")) {
            if (!title->isVisible())
                continue;
            const QRectF text = title->mapRectToScene(
                {0, (title->height() - title->property("contentHeight").toReal()) / 2,
                 title->property("contentWidth").toReal(), title->property("contentHeight").toReal()});
            // The line's box has room above the letters.
            const bool overlaps = ringArea.left() < text.right() && text.left() < ringArea.right()
                                  && ringArea.bottom() > text.top() + 1;
            EXPECT_FALSE(overlaps) << title->property("text").toString().toStdString();
        }
    };
    expectTitleClear();
    openDevice("Upstairs thermostat");
    tabTo("notifications_handle");
    expectTitleClear();
    screenshot("keyboard-notifications-handle");
}

IN_BOTH_LAYOUTS(KeyboardJourney);

} // namespace

// The focus can go back into the notifications while a message over them is still closing, which makes each
// popup the other's opener. A view that comes back meanwhile leaves the focus with them, and hangs nothing.
TEST_P(KeyboardJourney, TheFocusWayBackThroughPopupsThatOpenedEachOtherEnds)
{
    NotificationsManager::Instance().addNotification("Welcome home");
    tabTo("area_26");
    press(Qt::Key_Return);
    finishRequests();
    tabTo("notifications_handle");
    press(Qt::Key_Space);
    MessagePopup::show("Error", "The device did not answer");
    settle();
    find("Welcome home").forceActiveFocus();

    Watchdog watchdog([] { return std::string(); });
    watchdog.arm(5s, "the way back of the focus");
    app->popContentView();
    settle();
    watchdog.disarm();
    EXPECT_TRUE(hasVisibleFocus("Welcome home"));
    press(Qt::Key_Escape);
    EXPECT_TRUE(hasVisibleFocus("message_popup > ok_button"));
}

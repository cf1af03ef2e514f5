#include "journeys/harness/Journey.h"
#include "simulator/SampleHome.h"
#include "simulator/devices/zigbee/Dimmer.h"

namespace {

/// Qt Quick delivers a finger by other rules than a mouse.
class TouchJourney : public Journey
{
protected:
    void SetUp() override
    {
        useTouch();
        startInSampleHome();
    }

    QPoint middleOf(const QString &target)
    {
        const QQuickItem &item = find(target);
        return item.mapToScene(item.boundingRect().center()).toPoint();
    }

    sim::Dimmer &light() const { return gateway.device<sim::Dimmer>("Ceiling light"); }
};

TEST_P(TouchJourney, AFingerWorksTheControlsOfARowWithoutOpeningIt)
{
    openArea("Living Room");
    tap("Floor lamp > toggle_button_device");
    tap("Floor lamp > component_holder");
    waitFor("Floor lamp > Off");

    slide("Ceiling light", 0.2);
    waitFor("Ceiling light > 20%");
    clock.advance(2s);
    tapAt("Ceiling light > slider", 1);
    waitFor("Ceiling light > 100%");
    clock.advance(2s);
    hold("Ceiling light > left_btn", 1600ms);
    clock.advance(5s);
    EXPECT_EQ(light().level(), 0);

    tap("Floor lamp");
    EXPECT_FALSE(sees("device_list"));
}

TEST_P(TouchJourney, ScrollingFromAControlSendsNothing)
{
    openArea();
    for (const char *control :
         {"Ceiling light > slider", "Ceiling light > right_btn", "Floor lamp > toggle_button_device"}) {
        SCOPED_TRACE(control);
        showDevice(QString(control).section(" > ", 0, 0));
        const QPoint from = middleOf(control);
        const QVariant top = find("device_list").property("contentY");
        const int level = light().level();
        drag(from, from + QPoint(4, -160));
        EXPECT_NE(find("device_list").property("contentY"), top);
        QMetaObject::invokeMethod(&find("device_list"), "cancelFlick");
        clock.advance(3s);
        EXPECT_EQ(light().level(), level);
        EXPECT_TRUE(gateway.device<sim::Switch>("Floor lamp").isOn());
    }
}

// Moves are held back until the next frame, so a quick swipe may bring its lift and no move before it.
TEST_P(TouchJourney, ASwipeTooQuickForAnyMoveLeavesTheSliderAlone)
{
    openArea();
    showDevice("Ceiling light");
    const int level = light().level();
    const QPoint from = middleOf("Ceiling light > slider");
    drag(from, from + QPoint(80, -150), 0);
    clock.advance(3s);
    EXPECT_EQ(light().level(), level);
}

TEST_P(TouchJourney, AHeldTileOffersItsDeletionAndTakesNoTap)
{
    hold("tile_group > Kitchen");
    tapAt("delete_overlay", 0);
    EXPECT_FALSE(sees("device_list"));
    tap("Cancel");
    EXPECT_FALSE(sees("delete_overlay"));
    EXPECT_FALSE(sees("device_list"));
}

TEST_P(TouchJourney, AFingerPullsTheDrawerDown)
{
    waitUntil([&] { return app->drawer()->Hidden(); });
    drag({100, 10}, {100, 50});
    resize(window().size() + QSize(1, 1));
    screenshot("drawer-resized");
    EXPECT_FALSE(app->drawer()->Hidden());
}

// The second and third taps of a fast triple tap come while the view that the first opened is still coming:
// they were meant for what was on screen before, and act on nothing.
TEST_P(TouchJourney, AFastTripleTapOpensOneView)
{
    const auto activeView = [&] { return QString(app->contentActiveView()->metaObject()->className()); };
    taps("All Devices", 3, 60ms);
    EXPECT_EQ(activeView(), "AreaDevicesView");
    EXPECT_FALSE(sees("Choose a picture"));

    showDevice("Power-line modem");
    taps("Power-line modem", 3, 60ms);
    EXPECT_FALSE(sees("Areas with Power-line modem"));
    EXPECT_NE(activeView(), "AreaDeviceRelationView");
    EXPECT_NE(activeView(), "AreaDevicesView");
}

IN_BOTH_LAYOUTS(TouchJourney);

} // namespace

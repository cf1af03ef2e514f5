/*
 * Drives the row controls of the app (lock switch, step buttons, slider, refresh and confirm
 * buttons) with simulated taps, holds, swipes and drags, and compares two ends: what the simulated
 * device received and what the screen shows. A test starts the app in the sample home or with a
 * made-up dimmer, opens an area, makes a gesture, lets the test clock run and then takes the
 * frames that the light has collected. Taking them empties the light's record, so a check covers
 * what came since the one before. The last tests show a control outside its row, in the states of
 * the rule and scene editors, where it has to write a record and send nothing.
 */
#include "journeys/harness/Journey.h"
#include "shared/controllers/DeviceDescriptorManager.h"
#include "simulator/SampleHome.h"
#include "simulator/devices/energy/UtilityMeter.h"
#include "simulator/devices/zigbee/Dimmer.h"
#include "simulator/devices/zigbee/DoorLock.h"
#include "ui/AppWindow.h"
#include "ui/devices/DeviceView.h"
#include "ui/navigation/ViewHost.h"
#include "ui/views/scenes/EditSceneView.h"
#include "utils/Files.h"

#include <QQmlComponent>
#include <QTest>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A dimmer of the values 10, 15, ... 90, with a switch of its own beside it.
constexpr auto COARSE_DIMMER = R"(
    <ModelIndicators><version>1000</version><Model>
        <ModelName>QK-Dimmer</ModelName><DeviceView>Dev_Dimmer</DeviceView>
        <Components>
            <ComponentTemplate name="Switch" type="Tmpl_SimpleSwitch" endpoint="1" include_in="device">
                <ValueProcessors><ValueProcessor name="Switch" type="SwitchValueProcessor" cluster_id="6"/></ValueProcessors>
            </ComponentTemplate>
            <ComponentTemplate name="Dimmer" type="Tmpl_DimmerSlider" endpoint="1" include_in="device">
                <ValueProcessors><ValueProcessor name="Level" type="DimmerValueProcessor" cluster_id="8">
                    <data type="Range"><min>10</min><max>90</max><step>5</step></data>
                </ValueProcessor></ValueProcessors>
            </ComponentTemplate>
            <ComponentTemplate name="Other" type="Tmpl_UpdateButton" endpoint="1" include_in="device" group="2"/>
        </Components>
    </Model></ModelIndicators>)";

// A test calls startInSampleHome() or startWithCoarseDimmer() before anything else, as the devices
// that the helpers look up are those the gateway then holds.
class QuickControlsJourney : public Journey
{
protected:
    /// The commands that the light has received since the last call, as "cluster:command:first byte".
    QStringList takeCommands(const QString &device = "Ceiling light")
    {
        // Frames with this bit in their mode are left out of the list, so that reads the app makes
        // on its own do not disturb the expected commands.
        constexpr quint8 ATTRIBUTE_ACCESS = 0x80;
        // Requests still under way have to arrive first, or they would be missing here and turn up
        // in the next call's list. A command without a payload gets 0 as its last number, so
        // "6:0:0" is a bare command 0 of cluster 6.
        finishRequests();
        QStringList commands;
        for (const sim::Frame &frame : light(device).frames()) {
            if (!(frame.mode & ATTRIBUTE_ACCESS))
                commands << QString::asprintf("%d:%d:%d", frame.cluster, frame.command,
                                              frame.payload.value(0));
        }
        light(device).forgetFrames();
        return commands;
    }

    // Gives the first component that the device's model describes, so the control under test has
    // to stand first there, and the model must have at least one.
    ComponentTemplate &component(const QString &device)
    {
        const auto record = communications().getDevice(gateway.device(device).node.address);
        return *DeviceDescriptorManager::Instance().extendDevice(record)->Components().first();
    }

    /// Shows the control as the editors do.
    void edit(ComponentTemplate &component, const char *state)
    {
        // The old form shows a control through its `edited` property, so it goes before the view
        // is replaced and the next control changes its state.
        editor.reset();
        QObject *page = &open<EmptyView>();
        QQmlComponent form(app->window().engine());
        form.setData("import QtQuick; import QtQuick.Layouts; import Vellune\n"
                     "Form { id: form; property var edited; anchors.topMargin: Theme.barHeight; Section { "
                     "ControlHost {"
                     " Layout.fillWidth: true; control: form.edited } } }",
                     {});
        // The state is chosen before the control is put on the page and handed to the form, so
        // that it is first shown as the editor in question would show it.
        component.ChildGraphicComponent().setCurrentState(state);
        component.ChildGraphicComponent().addToStage(page);
        // Both values are set while the form is created, so its bindings do not run with `edited`
        // undefined. The `parent` given here is the visual parent alone and does not own the form;
        // `editor` does.
        editor.reset(form.createWithInitialProperties(
            {{"parent", QVariant::fromValue(&find("content_pane"))},
             {"edited", QVariant::fromValue(&component.ChildGraphicComponent())}}));
        // Creation gives null when the QML text has an error, which the message then spells out.
        ASSERT_TRUE(editor) << form.errorString();
    }

    void TearDown() override { editor.reset(); }

    /// The light alone, as a COARSE_DIMMER at `level` percent, on the list of all devices.
    void startWithCoarseDimmer(quint8 level)
    {
        // The model file, the device and its level are all in place before the app connects, so
        // the first reading already finds them. The device is tied to the description by the model
        // name QK-Dimmer, which has to be the same in both.
        ASSERT_TRUE(writePrivateFile(folder.filePath("data/ModelReference.xml"), COARSE_DIMMER));
        gateway.addDevice({.model = "QK-Dimmer", .name = "Ceiling light"});
        light().setLevel(level);
        startConnected();
        openArea();
    }

    sim::Dimmer &light(const QString &name = "Ceiling light") const
    {
        return gateway.device<sim::Dimmer>(name);
    }

    // The form made by the last edit(), or null. It is released before another is made and at the
    // end of the test.
    std::unique_ptr<QObject> editor;
};

// Follows the lock through a cancelled PIN, a slow unlocking and a locking, and compares switch,
// state text and accessible name at each stage, as the three must agree.
TEST_P(QuickControlsJourney, ALockOpensOnlyWithThePin)
{
    startInSampleHome();
    const auto &lock = gateway.device<sim::DoorLock>("Front door");
    const QString toggle = "Front door > toggle_button_device";
    openArea("Living Room");
    showDevice("Front door");

    // The PIN is asked before the switch moves, and the switch shows the lock as it is until the lock
    // tells another state, however long a frozen gateway keeps it waiting.
    const auto expectShownLocked = [&](bool locked) {
        // The switch is on when the door is open, so a locked door means an unchecked switch.
        EXPECT_EQ(isChecked(toggle), !locked);
        EXPECT_EQ(textOf("Front door > device_state"), locked ? "Locked" : "Unlocked");
        EXPECT_TRUE(sees(locked ? "Front door Lock locked" : "Front door Lock unlocked"));
    };
    tap(toggle);
    ASSERT_TRUE(sees("pin_txt"));
    expectShownLocked(true);
    tap("Cancel");
    expectShownLocked(true);
    clock.advance(5s);
    EXPECT_TRUE(lock.isLocked());

    // The command is held for 25 s and the row is looked at 10 s after OK, when the lock cannot
    // have moved yet. A switch that moved ahead of the answer would fail here.
    gateway.server.faults.delay("Node_ClusterCommand", 25s);
    tap(toggle);
    type("pin_txt", sim::SAMPLE_PIN.toString());
    tap("OK");
    clock.advance(10s);
    settle();
    expectShownLocked(true);
    screenshot("lock-waiting");
    waitFor("Front door > Unlocked");
    expectShownLocked(false);
    EXPECT_FALSE(lock.isLocked());

    // Locking is not followed by a PIN: the tap alone has to bring the row to Locked.
    tap(toggle);
    waitFor("Front door > Locked");
    expectShownLocked(true);
}

// Steps are added up and go out as one command once the taps have paused, while a longer hold goes
// straight to the end of the range.
TEST_P(QuickControlsJourney, TheStepButtonsGatherTapsAndJumpWhenHeld)
{
    startInSampleHome();
    openArea("Living Room");
    // A press of 1 s is still a tap, unlike the 1600 ms holds further down. After each one the
    // light reports its unchanged level, which must not undo the steps gathered so far.
    for (const char *button : {"right_btn", "right_btn", "left_btn", "right_btn"}) {
        hold("Ceiling light > " + QString(button), 1s);
        light().report(sim::Dimmer::LEVEL);
    }
    EXPECT_THAT(takeCommands(), IsEmpty());
    clock.advance(3s);
    // Three steps up and one down leave two up, sent as a single level: 204 is 80 percent of 255.
    // The next tap adds 5 percent, and 85 percent of 255 is 216.75, cut to 216.
    EXPECT_THAT(takeCommands(), ElementsAre("8:4:204"));
    tap("Ceiling light > right_btn");
    clock.advance(3s);
    EXPECT_THAT(takeCommands(), ElementsAre("8:4:216"));

    hold("Ceiling light > left_btn", 1600ms);
    clock.advance(3s);
    // A jump to the bottom switches the light off through cluster 6 and then sets level 0; the
    // jump to the top below switches it on and sets 255.
    EXPECT_THAT(takeCommands(), ElementsAre("6:0:0", "8:4:0"));
    hold("Ceiling light > right_btn", 1600ms);
    clock.advance(3s);
    EXPECT_THAT(takeCommands(), ElementsAre("6:1:0", "8:4:255"));

    // A tap is written also when the area is left before it goes out.
    tap("Ceiling light > left_btn");
    // The view goes while the step still waits. It must be sent all the same: 95 percent of 255 is
    // 242.25, cut to 242.
    app->popContentView();
    clock.advance(3s);
    EXPECT_THAT(takeCommands(), ElementsAre("8:4:242"));
}

// A finger that rolls a little over the edge of a step button and back still holds it, by mouse or by finger.
TEST_P(QuickControlsJourney, AHoldThatRollsOverTheStepButtonsEdgeStillJumps)
{
    startInSampleHome();
    openArea("Living Room");
    for (const bool finger : {false, true}) {
        SCOPED_TRACE(finger ? "finger" : "mouse");
        finger ? useTouch() : useMouse();
        const QQuickItem &button = find("Ceiling light > right_btn");
        const QRectF face = button.mapRectToScene(button.boundingRect());
        // The press starts 2 pixels inside the right edge and rolls by 4, so it crosses the edge:
        // with the edge at 300 it goes from 298 to 302.
        hold(QPoint(qFloor(face.right()) - 2, qRound(face.center().y())), 1600ms, {4, 0});
        clock.advance(3s);
        EXPECT_THAT(takeCommands(), ElementsAre("6:1:0", "8:4:255"));
        // Takes the light down again so that the next round has a jump to make, and drops the
        // commands of this one so that they are not counted there.
        hold("Ceiling light > left_btn", 1600ms);
        clock.advance(3s);
        takeCommands();
    }
    useMouse();
}

// The slider's own value is the number of a key, not a level. The range 10 to 90 in steps of 5 has
// 17 keys, numbered 0 to 16, so level 20 is key (20 - 10) / 5 = 2.
TEST_P(QuickControlsJourney, ASliderSendsTheKeyUnderItsThumb)
{
    startWithCoarseDimmer(20);
    EXPECT_EQ(find("slider").property("value"), 2);
    // The third component of the model is in group 2 and has no place in the row;
    // TheRefreshButtonPassesTheCache takes that attribute out to get the button.
    EXPECT_FALSE(sees("update_button"));
    // The slider stands left of the switch, although the model lists the switch first.
    EXPECT_LT(find("slider").mapToScene({}).x(), find("toggle_button_device").mapToScene({}).x());
    screenshot("slider-and-switch");

    // A tap puts the thumb on the position under it, whatever the step of the values, and sends its value.
    const QQuickItem &slider = find("slider");
    // Turns a key into the share of the slider's width where the thumb's centre then lies. The
    // centre travels the available width less one thumb: with 200 pixels, no padding and a thumb
    // of 40, key 4 lies at 20 + 160 * 4 / 16 = 60, a share of 0.3 and not 0.25.
    const auto share = [&](int position) {
        const auto *thumb = slider.property("handle").value<QQuickItem *>();
        const double travel = slider.property("availableWidth").toDouble() - thumb->width();
        return (slider.property("leftPadding").toDouble() + thumb->width() / 2 + travel * position / 16)
               / slider.width();
    };
    // This model sends the value as it is, not scaled to 255: key 4 is 10 + 4 * 5 = 30, key 12 is
    // 70 and key 8 is 50. The last one leaves the light at 50, from which the step button goes to
    // 55.
    for (const auto &[position, command] : {std::pair{4, "8:4:30"}, {12, "8:4:70"}, {8, "8:4:50"}}) {
        SCOPED_TRACE(position);
        tapAt("slider", share(position));
        EXPECT_THAT(takeCommands(), ElementsAre(command));
        clock.advance(2s);
        finishRequests();
        // Looked at again after the light has had time to answer, as an answer must not move the
        // thumb off the key that was tapped.
        EXPECT_EQ(slider.property("value"), position);
    }
    tap("right_btn");
    clock.advance(3s);
    EXPECT_THAT(takeCommands(), ElementsAre("8:4:55"));
    tap("toggle_button_device");
    EXPECT_THAT(takeCommands(), ElementsAre("6:0:0"));
}

// A press that comes while a tap's step waits to be sent and is held past the step's wait is neither another
// step nor a jump to the end, however long it lasts beyond the wait.
TEST_P(QuickControlsJourney, AHoldJustAfterAStepTapSendsTheOneStep)
{
    startWithCoarseDimmer(10);
    // One hold is shorter and one longer than the 1600 ms that make a jump in the other tests, and
    // both outlast the wait of the step tapped 500 ms before.
    for (const Milliseconds held : {1500ms, 1700ms}) {
        SCOPED_TRACE(held.count());
        tap("right_btn");
        clock.advance(500ms);
        hold("right_btn", held);
        clock.advance(3s);
        EXPECT_THAT(takeCommands(), ElementsAre("8:4:15"));
        // Puts the light back to 10 and tells the app so, or the second round would step from 15
        // to 20.
        light().setLevel(10);
        light().report(sim::Dimmer::LEVEL);
        clock.advance(3s);
    }
}

// Each swipe begins on the track, away from the thumb, and goes up or down the list.
TEST_P(QuickControlsJourney, ASwipeThatBeginsOnASliderScrollsTheListAndSendsNothing)
{
    startInSampleHome();
    openArea();
    for (const bool finger : {false, true}) {
        if (finger)
            useTouch();
        for (const int distance : {-160, 160}) {
            SCOPED_TRACE(QString("%1 %2").arg(finger ? "finger" : "mouse").arg(distance).toStdString());
            showDevice("Dining lights");
            const QString slider = "Dining lights > slider";
            QQuickItem &list = find("device_list");
            const QQuickItem &track = find(slider);
            // Scrolls the track to the middle of the list, so that there is room to swipe both
            // ways. With contentY 400, a height of 600 and the track at 500, contentY becomes 400
            // - 300 + 500 = 600 and the track moves to 300.
            list.setProperty("contentY", list.property("contentY").toDouble() - list.height() / 2
                                             + list.mapFromItem(&track, {}).y());
            // The swipe starts at the end of the track that is further from the thumb, so a press
            // wrongly taken as a tap would move the thumb visibly and send a level.
            const double thumb = track.property("visualPosition").toDouble();
            const QPoint from =
                track.mapToScene({track.width() * (thumb < 0.5 ? 0.9 : 0.1), track.height() / 2}).toPoint();
            const QVariant top = list.property("contentY");
            drag(from, from + QPoint(3, distance));
            EXPECT_NE(list.property("contentY"), top);
            // Stops the list where it is, so that it does not coast on during the wait and carry
            // the row away.
            QMetaObject::invokeMethod(&list, "cancelFlick");
            clock.advance(3s);
            EXPECT_THAT(takeCommands("Dining lights"), IsEmpty());
            EXPECT_EQ(find(slider).property("visualPosition").toDouble(), thumb);
        }
    }

    // A tap on the track sends once, and the thumb still follows the light.
    tapAt("Dining lights > slider", 0.9);
    // A tap at 0.9 of the width gives 95 percent, since the thumb's centre cannot reach the edges
    // of the track.
    EXPECT_THAT(takeCommands("Dining lights"), ElementsAre("8:4:242"));
    clock.advance(2s);
    light("Dining lights").setLevel(26);
    light("Dining lights").report(sim::Dimmer::LEVEL);
    clock.advance(2s);
    // 26 of 255 is 10.2 percent, which the slider shows as 10.
    EXPECT_EQ(find("Dining lights > slider").property("visualPosition").toDouble(), 0.1);

    // The same holds for a slider in a form: a swipe that begins at 0.9 of its track leaves the
    // transition time at 0.
    auto &scene = open<EditSceneView>();
    const QQuickItem &track = find("transition_time_sldr");
    const QPoint from = track.mapToScene({track.width() * 0.9, track.height() / 2}).toPoint();
    drag(from, from + QPoint(3, -100));
    EXPECT_EQ(scene.transitionTime(), 0);
}

TEST_P(QuickControlsJourney, ADragThatIsTakenAwaySendsNothingAndPutsTheThumbBack)
{
    startInSampleHome();
    openArea("Living Room");
    const QQuickItem &slider = find("Ceiling light > slider");
    const double thumb = slider.property("visualPosition").toDouble();
    const auto *handle = slider.property("handle").value<QQuickItem *>();
    const QPoint from = handle->mapToScene(handle->boundingRect().center()).toPoint();
    // The press, moves and release are sent one by one, because the grab has to be taken away
    // between the last move and the release.
    QTest::mousePress(&window(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(&window(), from - QPoint(15 * step, 0));
    settle();
    // Shows that the thumb did follow the drag; without this the final check would also pass for a
    // drag that had never begun.
    ASSERT_NE(slider.property("visualPosition").toDouble(), thumb);

    // Takes the pointer from the slider in the middle of the drag, as happens when another item
    // claims the gesture. The release that follows no longer belongs to the slider and must not
    // send the level under it.
    window().mouseGrabberItem()->ungrabMouse();
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, from - QPoint(60, 0));
    clock.advance(3s);
    EXPECT_THAT(takeCommands(), IsEmpty());
    EXPECT_EQ(find("Ceiling light > slider").property("visualPosition").toDouble(), thumb);
}

TEST_P(QuickControlsJourney, EveryControlOfTheRowsIsLargeEnoughForAFinger)
{
    startInSampleHome();
    openArea();
    QQuickItem &list = find("device_list");
    // A list creates just the rows near its visible part, so the test moves through it and
    // measures at rows 0, 3, 6 and so on. This relies on at least three rows fitting on the
    // screen.
    for (int row = 0; row < list.property("count").toInt(); row += 3) {
        QMetaObject::invokeMethod(&list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 1));
        finishRequests();
        EXPECT_THAT(smallTargets(), IsEmpty()) << row;
    }
}

// Assistive tools read the controls of many rows side by side.
TEST_P(QuickControlsJourney, EachControlIsNamedByWhoseItIsAndWhatItDoes)
{
    startInSampleHome();
    openArea("Living Room");
    for (const auto &[name, control] : {std::pair{"Floor lamp Switch", "Floor lamp > toggle_button_device"},
                                        {"Media outlet Socket 1", "Media outlet > toggle_button_device"},
                                        {"Ceiling light Dimmer", "Ceiling light > slider"},
                                        {"Ceiling light Dimmer step up", "Ceiling light > right_btn"},
                                        {"Front door Lock locked", "Front door > toggle_button_device"}})
        EXPECT_EQ(&find(name), &find(control)) << name;
    EXPECT_FALSE(isChecked("Front door Lock locked"));

    app->popContentView();
    tap("home > Menu");
    tap("Settings");
    EXPECT_EQ(&find("Add or discover a gateway"), &find("gateway_list > menu_callout"));
}

// Every row of every area: each control is named by its device, and no two controls of a list are named
// alike.
TEST_P(QuickControlsJourney, EveryRowControlOfEveryAreaIsNamedByItsDevice)
{
    startInSampleHome();
    int named = 0;
    for (const sim::Area &area : gateway.home.areas) {
        SCOPED_TRACE(area.name.toStdString());
        openArea(area.name);
        // Starts anew for each area, as names have to be unique within one list and not across the
        // home.
        QStringList names;
        for (const quint16 address : area.nodes) {
            const QString device = gateway.device(address).node.name;
            showDevice(device);
            for (const QString &name : controlNames("device_list > " + device)) {
                EXPECT_TRUE(name.startsWith(device)) << name.toStdString();
                EXPECT_FALSE(names.contains(name)) << name.toStdString();
                names += name;
            }
        }
        named += int(names.size());
        app->popContentView();
        settle();
    }
    // Keeps the test from passing on nothing, should the search for control names come back empty.
    EXPECT_GT(named, 60);
}

TEST_P(QuickControlsJourney, EveryControlOfADevicesViewIsNamedByItsDevice)
{
    startInSampleHome();
    const auto shownView = [&]() -> QQuickItem & {
        // Several hosts can be in the window at once, so the right one is the visible host whose
        // active view is also that of the content pane. The exception ends the test when there is
        // none.
        for (ViewHost *host : window().contentItem()->findChildren<ViewHost *>()) {
            if (host->isVisible() && host->navigator()->activeView() == app->contentActiveView())
                return *host;
        }
        throw std::logic_error("No view is shown");
    };
    int named = 0;
    for (const sim::Area &area : gateway.home.areas) {
        for (const quint16 address : area.nodes) {
            const QString device = gateway.device(address).node.name;
            SCOPED_TRACE(device.toStdString());
            openDevice(device);
            // Some devices open straight into the device editor.
            const bool ownView = qobject_cast<DeviceView *>(app->contentActiveView());
            // A device that opens in another kind of view adds no names here, so the count at the
            // end stands for real device views alone.
            for (const QString &name : ownView ? controlNames(shownView()) : QStringList()) {
                EXPECT_TRUE(name.startsWith(device)) << name.toStdString();
                ++named;
            }
            app->popContentView();
            settle();
        }
    }
    EXPECT_GT(named, 100);
}

TEST_P(QuickControlsJourney, AUtilitysMessageIsConfirmed)
{
    startInSampleHome();
    auto &meter = gateway.device<sim::UtilityMeter>("Electricity meter");
    openArea();
    showDevice("Electricity meter");
    EXPECT_EQ(textOf("Electricity meter > message"), "Peak rates apply from 4 to 9 PM.");
    screenshot("utility-message");
    tap("Confirm message");
    EXPECT_FALSE(sees("Electricity meter > confirm_btn"));
    waitUntil([&] { return !meter.hasMessage(); });

    // A cancelled message stays in the row until the cancellation is confirmed too, and the button
    // then says which of the two it confirms.
    meter.showMessage("Outage at noon", false);
    meter.cancelMessage(true);
    EXPECT_EQ(textOf("Electricity meter > message"), "Outage at noon");
    EXPECT_EQ(textOf("Electricity meter > confirm_btn"), "Confirm cancel");
}

TEST_P(QuickControlsJourney, TheRefreshButtonPassesTheCache)
{
    // Without its group the update button joins the other two controls in the row.
    ASSERT_TRUE(writePrivateFile(folder.filePath("data/ModelReference.xml"),
                                 QByteArray(COARSE_DIMMER).replace(R"(group="2")", "")));
    gateway.addDevice({.model = "QK-Dimmer", .name = "Ceiling light"});
    startConnected();
    openArea();
    // With reports off, the app is not told of the new level by the light. The 30 in the row can
    // come just from the reading that the button asks for.
    light().setReporting(false);
    light().setLevel(30);
    tap("update_button");
    finishRequests();
    EXPECT_THAT(texts("Ceiling light"), ElementsAre("Ceiling light", "30  ·  On"));
    EXPECT_FALSE(sees("Ceiling light > busy_indicator"));
    screenshot("three-controls");
}

TEST_P(QuickControlsJourney, InTheEditorsASwitchStepsThroughItsChoices)
{
    startInSampleHome();
    ComponentTemplate &lamp = component("Floor lamp");
    // Three taps go once round the three choices of an effect, and one and a half times round the
    // two of a condition.
    const auto captionsOfTaps = [&] {
        QStringList captions;
        for (int taps = 0; taps < 3; ++taps) {
            tap("toggle_button");
            captions << textOf("label_condition_effect");
        }
        return captions;
    };

    // Both halves start from off, so the first tap has to give on.
    lamp.setInitialData(std::nullopt, Effect());
    lamp.setData({"off_val"});
    edit(lamp, Tmpl_ComponentTemplate::EFFECT_STATE);
    EXPECT_THAT(captionsOfTaps(), ElementsAre("Turn On", "Toggle", "Turn Off"));

    lamp.setInitialData(Condition());
    lamp.setData({"off_val"});
    edit(lamp, Tmpl_ComponentTemplate::CONDITION_STATE);
    EXPECT_THAT(captionsOfTaps(), ElementsAre("is On", "is Off", "is On"));
    screenshot("switch-condition");
}

TEST_P(QuickControlsJourney, InTheEditorsASliderWritesTheRecordEvenAfterAnUnansweredSend)
{
    startInSampleHome();
    openArea("Living Room");
    // The muted light leaves the slider's send unanswered, and that open send must not keep the
    // editors' sliders from writing. Its command is dropped here so that the last check sees what
    // the editors send.
    light().setMuted(true);
    slide("Ceiling light", 0.1);
    takeCommands();

    ComponentTemplate &dimmer = component("Ceiling light");
    dimmer.setInitialData(Condition());
    dimmer.setData({40, Comparison::STATE_GREATER});
    edit(dimmer, Tmpl_ComponentTemplate::CONDITION_STATE);
    EXPECT_EQ(textOf("label_condition_effect"), "Level is Greater than 40%");
    tap("Less than");
    slide("slider", 0.6);
    EXPECT_EQ(textOf("label_condition_effect"), "Level is Less than 60%");
    screenshot("dimmer-condition");

    dimmer.setInitialData(std::nullopt, Effect());
    edit(dimmer, Tmpl_ComponentTemplate::EFFECT_STATE);
    slide("slider", 1);
    EXPECT_EQ(textOf("label_condition_effect"), "Change Level to 100%");
    // The caption speaks in percent while the record holds the level byte, so 100% is stored as
    // 255.
    EXPECT_EQ(dimmer.InnerEffect()->methodArgs.value(0), 255);

    dimmer.setInitialSceneResponderData(scnResponder());
    edit(dimmer, Tmpl_ComponentTemplate::SCENE_RESPONDER_STATE);
    slide("slider", 0.2);
    EXPECT_THAT(dimmer.InnerSceneResponder()->ResponderExtField, ElementsAre(0, 8, 1, 50));
    EXPECT_EQ(textOf("label_condition_effect"), "Change Level to 20%");
    // Sliding in any of the three editor states changed the record alone; the light itself got no
    // command.
    EXPECT_THAT(takeCommands(), IsEmpty());
}

TEST_P(QuickControlsJourney, InTheEditorsAThumbStaysOnAPercentThatReadsBackLower)
{
    startInSampleHome();
    ComponentTemplate &dimmer = component("Wall sconces");
    dimmer.setInitialData(std::nullopt, Effect());
    edit(dimmer, Tmpl_ComponentTemplate::EFFECT_STATE);
    slide("slider", 0.5);
    EXPECT_EQ(textOf("label_condition_effect"), "Change Level to 50%");
    // Half of 255 is 127.5, stored as 127. Read back, that is 49.8 percent, which would be 49 if
    // cut, so the caption has to keep the 50 that was chosen.
    EXPECT_THAT(dimmer.InnerEffect()->methodArgs, ElementsAre(0x11, 127));
}

// The tests above are parameterized and run through this instantiation, once for each layout.
IN_BOTH_LAYOUTS(QuickControlsJourney);

} // namespace

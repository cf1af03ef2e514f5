/*
 * Drives the app's device rows and settings pages as a user would, against a simulated gateway,
 * and checks both what the screen shows and what reached the simulated device. A test usually
 * fetches its device from the gateway, opens an area or a device page, taps, types or drags, and
 * lets simulated time pass before it compares. The fixture's helpers sort the frames a device has
 * recorded, so that a test can ask what was sent apart from what was merely read. Because recorded
 * frames add up, tests either forget them or note the count before they act. Steps and settings go
 * out after a delay, so a check made without letting time pass would look too early.
 */
#include "journeys/harness/Journey.h"
#include "shared/controllers/DeviceDescriptorManager.h"
#include "simulator/devices/energy/EvCharger.h"
#include "simulator/devices/energy/LoadController.h"
#include "simulator/devices/insteon/BatterySensor.h"
#include "simulator/devices/insteon/FanController.h"
#include "simulator/devices/insteon/InsteonSwitch.h"
#include "simulator/devices/insteon/InsteonThermostat.h"
#include "simulator/devices/x10/X10LampModule.h"
#include "simulator/devices/zigbee/ConfigurableDimmer.h"
#include "simulator/devices/zigbee/Dimmer.h"
#include "simulator/devices/zigbee/Switch.h"
#include "simulator/devices/zigbee/Thermostat.h"
#include "simulator/devices/zigbee/ZoneSensor.h"
#include "ui/Appearance.h"
#include "ui/devices/Dev_KRTView.h"
#include "ui/devices/Dev_QKIOView.h"
#include "ui/views/AwaitedAnswer.h"

using sim::ConfigurableDimmer;
using sim::LoadController;
using sim::Thermostat;

namespace {

// Shared ground for the tests below: opening a row, moving the clock and sorting a device's
// frames. It is parameterised, so each test body runs once for every layout given at the end.
class DeviceControlsJourney : public Journey
{
protected:
    void SetUp() override { startInSampleHome(); }

    // The area comes first, since the device's row is looked for in the list that is then open.
    void showRow(const QString &area, const QString &device)
    {
        openArea(area);
        showDevice(device);
    }

    /// Lets time pass a second at a time, so that each request meets its answer.
    void pass(std::chrono::seconds time)
    {
        // Takes whole seconds. One leap of the clock could run out an app timeout before the
        // answer to a request was handled; finishing requests after each second keeps the two in
        // order. With 0s the loop is skipped and the screen merely settles.
        for (; time > 0s; --time) {
            clock.advance(1s);
            finishRequests();
        }
        settle();
    }

    // Counts the attribute writes the device has recorded since its frames were last forgotten.
    // Both conditions are needed: the command number means a write only when the mode bit marks
    // the frame as attribute access, as a device's own command may bear the same number.
    static qsizetype writesTo(const sim::Device &device)
    {
        constexpr quint8 ATTRIBUTE_ACCESS = 0x80;
        constexpr quint8 WRITE = 0x02;
        return std::ranges::count_if(device.frames(), [](const sim::Frame &frame) {
            return (frame.mode & ATTRIBUTE_ACCESS) && frame.command == WRITE;
        });
    }

    /// The frames to the device that are no reads of its attributes.
    static QList<sim::Frame> commandsTo(const sim::Device &device)
    {
        // Attribute writes stay in the result along with the device's other commands; just the
        // reads go, which the app may send at times a test doesn't choose. The list is a copy, so
        // the device's own record stays whole.
        constexpr quint8 ATTRIBUTE_ACCESS = 0x80;
        constexpr quint8 READ = 0x00;
        QList<sim::Frame> commands = device.frames();
        commands.removeIf(
            [](const sim::Frame &frame) { return (frame.mode & ATTRIBUTE_ACCESS) && frame.command == READ; });
        return commands;
    }
};

TEST_P(DeviceControlsJourney, AThermostatIsSteppedFromItsSetPointInEachMode)
{
    auto &thermostat = gateway.device<Thermostat>("Thermostat");
    showRow("Living Room", "Thermostat");
    const QString row = "device_list > Thermostat > ";
    // The set point's colour says the mode, and reads on the row's white card in either.
    const auto expectReadable = [&] {
        // A contrast of 4.5 to 1 is the least that WCAG asks of normal text at level AA. It is
        // checked in heating here and again in cooling below.
        EXPECT_GE(Appearance::contrast(find(row + "text_value").property("color").value<QColor>(), Qt::white),
                  4.5);
    };
    EXPECT_EQ(textOf(row + "text_value"), "68");
    EXPECT_EQ(textOf(row + "device_state"), "Heat");
    expectReadable();
    screenshot("thermostat-row");

    // After each tap the device reports the set point it still holds, which must not undo the
    // steps taken so far. The taps come a second apart and nothing is written in between: the app
    // waits for a pause and then sends the sum of the steps as one write.
    for (int taps = 0; taps < 3; ++taps) {
        tap(row + "up");
        thermostat.report(Thermostat::HEATING_SET_POINT);
        pass(1s);
    }
    EXPECT_EQ(writesTo(thermostat), 0);
    pass(3s);
    EXPECT_EQ(writesTo(thermostat), 1);
    // Set points are hundredths of a degree Celsius, cut and not rounded. Three steps take 68 °F
    // to 71 °F, and (71 - 32) * 5 / 9 = 21.666, which is sent as 2166.
    EXPECT_EQ(thermostat.value(Thermostat::HEATING_SET_POINT), 2166);
    EXPECT_EQ(textOf(row + "text_value"), "71");

    tap(row + "Mode");
    // The button stays disabled while its command is under way, so a second tap can't choose from
    // a state the device hasn't confirmed.
    EXPECT_FALSE(isEnabled(row + "Mode"));
    pass(2s);
    EXPECT_EQ(thermostat.value(Thermostat::MODE), Thermostat::Cool);
    tap(row + "down");
    pass(3s);
    // In cooling the same buttons work the other set point: 78 °F is 25.555 °C, sent as 2555.
    EXPECT_EQ(thermostat.value(Thermostat::COOLING_SET_POINT), 2555);
    expectReadable();

    // No time passes between this tap and the first on the mode, so the two changes are under way
    // together and neither may swallow the other.
    tap(row + "Fan");
    for (int taps = 0; taps < 2; ++taps) {
        tap(row + "Mode");
        pass(2s);
    }
    EXPECT_EQ(thermostat.value(Thermostat::FAN_MODE), Thermostat::FanOn);
    EXPECT_EQ(thermostat.value(Thermostat::MODE), Thermostat::Off);
    // With the thermostat off there is no set point to step, so the button takes no taps.
    EXPECT_FALSE(isEnabled(row + "up"));
    screenshot("thermostat-off");
}

// Where the list can scroll that way it takes the swipe; where it can't (it stands at its end, shows every
// row or is swiped across) the control beneath keeps it, and a release on the control must still be no tap.
TEST_P(DeviceControlsJourney, ASwipeThatBeginsAndEndsOnARowsControlWorksNothing)
{
    const QList<sim::Device *> devices = {&gateway.device<Thermostat>("Thermostat"),
                                          &gateway.device<sim::Switch>("Floor lamp"),
                                          &gateway.device<sim::Dimmer>("Ceiling light")};
    // Kept to tell the two sizes apart below: at the size laid out the list must scroll, at the
    // tall one every row must fit.
    const QSize laidOut = window().size();
    QList<QSize> sizes = {laidOut};
    if (isTablet()) // So tall a phone would be a tablet.
        sizes += QSize(laidOut.width(), 2400);
    for (const QSize size : sizes) {
        resize(size);
        openArea("Living Room");
        QQuickItem &list = find("device_list");
        // Guards the test's own premise. Were the rows to fit at the first size, or overflow at
        // the second, one of the two cases described above would go untested.
        ASSERT_EQ(list.property("contentHeight").toDouble() > list.height(), size == laidOut);
        for (const bool finger : {false, true}) {
            finger ? useTouch() : useMouse();
            for (const QString control : {"Thermostat > up", "Thermostat > down", "Thermostat > Mode",
                                          "Floor lamp > toggle_button_device", "Ceiling light > right_btn"}) {
                for (const QPoint way : {QPoint(0, 1), QPoint(0, -1), QPoint(1, 0), QPoint(-1, 0)}) {
                    SCOPED_TRACE(QString("%1 by %2 towards %3,%4 in %5 px")
                                     .arg(control, finger ? "finger" : "mouse")
                                     .arg(way.x())
                                     .arg(way.y())
                                     .arg(size.height())
                                     .toStdString());
                    QMetaObject::invokeMethod(&list, "positionViewAtBeginning");
                    // The part before the first separator is the device's name: "Thermostat > up"
                    // gives "Thermostat".
                    showDevice(control.section(" > ", 0, 0));
                    // Forgotten once the row is in view, so that what is counted comes from the
                    // drag. All three devices are watched, as a swipe might work a neighbour's
                    // row.
                    for (sim::Device *device : devices)
                        device->forgetFrames();
                    const QQuickItem &item = find("device_list > " + control);
                    const QRectF box = item.mapRectToScene(item.boundingRect());
                    // Half the control less 4 px, so press and release both fall on it. A control
                    // 48 px high swiped downwards has a reach of 20: the drag starts 20 px above
                    // its centre and ends 20 px below.
                    const QPointF reach(way.x() * (box.width() / 2 - 4), way.y() * (box.height() / 2 - 4));
                    drag((box.center() - reach).toPoint(), (box.center() + reach).toPoint());
                    // Stops the list from coasting on, which would carry the rows along into the
                    // next round.
                    QMetaObject::invokeMethod(&list, "cancelFlick");
                    // A step is held back before it is sent, so a wrongly taken tap would show up
                    // only after this time.
                    pass(3s);
                    for (sim::Device *device : devices)
                        EXPECT_THAT(commandsTo(*device), testing::IsEmpty())
                            << device->node.name.toStdString();
                }
            }
        }
    }
    useMouse();
}

// A list that settles right after it opens, or as a row above grows, moves the button away from a finger
// that is down on it; the swipe that follows is no hold, and never switches the light on or off.
TEST_P(DeviceControlsJourney, AStepButtonThatTheListMovesAwayUnderAFingerIsNoHold)
{
    auto &dimmer = gateway.device<sim::Dimmer>("Ceiling light");
    openArea("Living Room");
    QQuickItem &list = find("device_list");
    for (const bool finger : {false, true}) {
        finger ? useTouch() : useMouse();
        for (const QString button : {"right_btn", "left_btn"}) {
            for (const int shift : {30, -30}) {
                SCOPED_TRACE(QString("%1 by %2, the list moved by %3 px")
                                 .arg(button, finger ? "finger" : "mouse")
                                 .arg(shift)
                                 .toStdString());
                QMetaObject::invokeMethod(&list, "positionViewAtBeginning");
                showDevice("Ceiling light");
                // Room to move either way.
                list.setProperty("contentY", list.property("contentY").toDouble() + 40);
                settle();
                dimmer.forgetFrames();
                const QQuickItem &item = find("device_list > Ceiling light > " + button);
                // Measured after the list has been scrolled and settled, or the press would land
                // where the button used to be.
                const QPoint from = item.mapToScene(item.boundingRect().center()).toPoint();
                // The pointer goes 54 px up while the callback scrolls the list under it. A shift
                // of 30 moves the button up, the way the pointer goes, and -30 moves it down, away
                // from it. The 40 px scrolled beforehand leave room for the latter.
                drag(from, from + QPoint(0, -54), 8,
                     [&] { list.setProperty("contentY", list.property("contentY").toDouble() + shift); });
                QMetaObject::invokeMethod(&list, "cancelFlick");
                pass(3s);
                EXPECT_THAT(commandsTo(dimmer), testing::IsEmpty());
            }
        }
    }
    useMouse();
}

// Checks two things at once: steps still waiting to be sent survive the closing of their page, and
// their sum is held to the range's end.
TEST_P(DeviceControlsJourney, AStepIsSentAfterLeavingAndNeverBeyondTheRange)
{
    auto &thermostat = gateway.device<Thermostat>("Thermostat");
    // 34.45 °C is 94 °F. Four steps would ask for 98 °F, or 36.66 °C, but the range ends at 35.00
    // °C, which is 95 °F, so 3500 is sent.
    thermostat.set(Thermostat::HEATING_SET_POINT, 3445);
    showRow("Living Room", "Thermostat");
    for (int taps = 0; taps < 4; ++taps)
        tap("device_list > Thermostat > up");
    // Leaves at once, while the steps are still waiting for their pause.
    app->popContentView();
    pass(2s);
    EXPECT_EQ(thermostat.value(Thermostat::HEATING_SET_POINT), 3500);
}

TEST_P(DeviceControlsJourney, AStateThatTheDeviceDidNotTakeGoesBack)
{
    auto &thermostat = gateway.device<Thermostat>("Thermostat");
    showRow("Living Room", "Thermostat");
    const QString mode = "device_list > Thermostat > Mode";

    // The device takes the command and then holds something else: the old mode in the first round,
    // a bare 7 in the second. After either the row must show Heat again and its button must work.
    for (const int answer : {int(Thermostat::Heat), 7}) {
        tap(mode);
        // Lets the command reach the device before the test overrides its mode; in the other order
        // the command would overwrite the answer.
        finishRequests();
        // The row shows the chosen mode at once, ahead of the device's word.
        EXPECT_EQ(textOf(mode + " > state_name"), "Cool");
        thermostat.set(Thermostat::MODE, answer);
        pass(2s);
        EXPECT_EQ(textOf(mode + " > state_name"), "Heat");
        EXPECT_TRUE(isEnabled(mode));
    }

    // Now nothing answers at all. The row must then offer a retry and show the last mode it knew,
    // not the one that was asked for.
    thermostat.setMuted(true);
    tap(mode);
    waitFor("device_list > Thermostat > retry_label");
    EXPECT_EQ(textOf(mode + " > state_name"), "Heat");
}

TEST_P(DeviceControlsJourney, AnInsteonThermostatIsWorkedFromItsRow)
{
    const auto &thermostat = gateway.device<sim::InsteonThermostat>("Workshop thermostat");
    showRow("Garage", "Workshop thermostat");
    // Gives the row time to read the thermostat first, as a step starts from the set point it
    // knows.
    pass(2s);
    tap("Workshop thermostat > up");
    pass(4s);
    EXPECT_EQ(thermostat.heatingSetPoint(), 69);

    tap("Workshop thermostat > Mode");
    // Waiting for the number that goes with cooling shows that the row changed its set point along
    // with the mode, before the device itself is asked.
    waitFor("Workshop thermostat > 76");
    EXPECT_EQ(thermostat.mode(), sim::InsteonThermostat::Mode::Cool);
    screenshot("garage-rows");
}

TEST_P(DeviceControlsJourney, AFanAndAnX10LampAreStepped)
{
    const auto &fan = gateway.device<sim::FanController>("Ceiling fan");
    showRow("Bedroom", "Ceiling fan");
    // Each tap goes one state on, and the states form a ring: 0 comes after 255. The time passed
    // in between keeps these apart as single taps.
    for (const int speed : {254, 255, 0, 1}) {
        tap("Ceiling fan > states_button");
        pass(2s);
        EXPECT_EQ(fan.speed(), speed);
    }

    const auto &lamp = gateway.device<sim::X10LampModule>("Dresser lamp");
    showDevice("Dresser lamp");
    for (const char *button : {"left_btn", "left_btn", "right_btn"}) {
        tap("Dresser lamp > " + QString(button));
        pass(2s);
    }
    // Two steps down and one up leave the lamp one below the brightest.
    EXPECT_EQ(lamp.brightness(), sim::X10LampModule::BRIGHTEST - 1);
    screenshot("bedroom-rows");
}

/// A control in a device's row that one tap works, and what the device shows of it. A slider is tapped
/// further along its track each time, as each tap there sends a level.
struct HastyRowControl
{
    const char *device;
    const char *control;
    // Reads the state as a number so that unlike devices compare alike. Each function casts
    // without a check, so it must name the very class of the device in its entry.
    std::function<int(const sim::Device &)> state;
};

// A hasty double or triple tap on a row's control works it as one tap does, though the device answers
// between the taps: a switch flips once, a fan's states button goes one state on, a slider sends its level
// once.
TEST_P(DeviceControlsJourney, AHastyTapOnARowsControlWorksItOnce)
{
    const HastyRowControl controls[] = {
        {"Floor lamp", "toggle_button_device",
         [](const sim::Device &lamp) { return int(static_cast<const sim::Switch &>(lamp).isOn()); }},
        {"Ceiling fan", "states_button",
         [](const sim::Device &fan) { return int(static_cast<const sim::FanController &>(fan).speed()); }},
        {"Wall sconces", "slider",
         [](const sim::Device &dimmer) {
             return int(static_cast<const sim::InsteonSwitch &>(dimmer).level());
         }},
        {"Dresser lamp", "left_btn",
         [](const sim::Device &lamp) {
             return int(static_cast<const sim::X10LampModule &>(lamp).brightness());
         }},
    };
    openArea();
    // On a slow link, the later taps come while the first one's command is still on its way.
    for (const Milliseconds latency : {0ms, 2000ms})
        for (const HastyRowControl &hasty : controls) {
            SCOPED_TRACE(std::string(hasty.control) + (latency > 0ms ? " on a slow link" : ""));
            // Set before the row is shown. At 2000 ms the delay outlasts the longest round below,
            // whose last tap comes 700 ms after its first.
            gateway.server.setLatency(latency);
            showDevice(hasty.device);
            const QString control = QString("device_list > %1 > %2").arg(hasty.device, hasty.control);
            const sim::Device &device = gateway.device(hasty.device);
            // Lets the row's opening reads finish, so that they don't mix with what the taps send.
            pass(4s);
            // How many frames the round of a single tap sent. It is kept for each control and
            // latency, as controls differ in what one tap sends.
            std::optional<qsizetype> once;
            // The last taps come as slowly as taps of one gesture may: each within a double click's interval
            // of the one before, the last well after the first.
            const struct
            {
                int count;
                Milliseconds gap;
                // The share of the slider's width at which to tap. It changes from round to round,
                // so each round has a new level to choose.
                double along;
            } rounds[] = {{1, 0ms, 0.3}, {2, 60ms, 0.6}, {3, 60ms, 0.9}, {3, 350ms, 0.45}};
            for (const auto &[count, gap, share] : rounds) {
                SCOPED_TRACE(std::to_string(count) + " taps " + std::to_string(gap.count()) + " ms apart");
                const int was = hasty.state(device);
                const qsizetype before = commandsTo(device).size();
                const QQuickItem &item = find(control);
                // The QString makes this a comparison of the text; two plain char pointers would
                // be compared by address. Buttons are tapped at their centre.
                const double along = hasty.control == QString("slider") ? share : 0.5;
                // There is one gap fewer than taps: three taps 60 ms apart take {60, 60}, and a
                // single tap takes an empty list.
                taps(item.mapToScene({item.width() * along, item.height() / 2}).toPoint(),
                     QList<Milliseconds>(count - 1, gap));
                pass(6s);
                // What the taps sent the device, its status requests aside: on a slow link the link's own
                // reads come as they may, but no command twice.
                constexpr quint8 STATUS_REQUEST = 0x19;
                // The frames were not forgotten, so what came before the taps is skipped by its
                // count. That count was taken from the same filtered list, or the two wouldn't
                // line up.
                QList<sim::Frame> sent = commandsTo(device).mid(before);
                sent.removeIf(
                    [](const sim::Frame &frame) { return frame.payload.value(0) == STATUS_REQUEST; });
                // The first round has nothing to compare with and sets the measure. If one tap
                // sends one frame, the double and triple taps must also send one.
                EXPECT_EQ(sent.size(), once.value_or(sent.size()));
                once = once.value_or(sent.size());
                // Needed beside the count: a switch flipped twice would be back where it was. A
                // third flip would change the state again, which the count catches.
                EXPECT_NE(hasty.state(device), was);
            }
        }
}

// A report that comes between the taps of a hasty tap on a slider, such as the answer to a read sent before
// the first, pulls the thumb back; the later taps still choose nothing again.
TEST_P(DeviceControlsJourney, AReportBetweenTheTapsOnASliderSendsNoLevelAgain)
{
    auto &light = gateway.device<sim::Dimmer>("Ceiling light");
    showRow("Living Room", "Ceiling light");
    pass(2s);
    const QString slider = "device_list > Ceiling light > slider";
    const QVariant was = find(slider).property("value");
    // Taken before the taps, since the first of them changes what the light holds.
    const quint8 level = light.level();
    const qsizetype before = commandsTo(light).size();
    const QQuickItem &item = find(slider);
    taps(item.mapToScene({item.width() * 0.2, item.height() / 2}).toPoint(), {80ms, 80ms}, [&] {
        // Reports the old level between the taps and waits until the thumb is back at its old
        // place. A later tap then falls away from the thumb, as a fresh choice would, and must
        // still send nothing.
        light.set(sim::Dimmer::LEVEL, level);
        waitUntil([&] { return find(slider).property("value") == was; });
    });
    pass(2s);
    const QList<sim::Frame> sent = commandsTo(light).mid(before);
    // The first tap's level, and no second one.
    EXPECT_EQ(sent.size(), 1);
}

// An X10 lamp module that is off comes on at a dim or bright step. It answers nothing, so its row tells what
// the app commanded last, the step's turning on included.
TEST_P(DeviceControlsJourney, AnX10LampSteppedWhileOffIsToldOn)
{
    const auto &lamp = gateway.device<sim::X10LampModule>("Dresser lamp");
    showRow("Bedroom", "Dresser lamp");
    const QString row = "device_list > Dresser lamp > ";
    for (const char *step : {"right_btn", "left_btn"}) {
        SCOPED_TRACE(step);
        // The first round leaves the lamp on, so it has to be turned off before the next step can
        // be tried.
        if (isChecked(row + "toggle_button_device")) {
            tap(row + "toggle_button_device");
            pass(2s);
        }
        ASSERT_FALSE(lamp.isOn());
        EXPECT_EQ(textOf(row + "device_state"), "Off");
        tap(row + step);
        pass(2s);
        EXPECT_TRUE(lamp.isOn());
        EXPECT_EQ(textOf(row + "device_state"), "On");
        EXPECT_TRUE(isChecked(row + "toggle_button_device"));
    }
}

TEST_P(DeviceControlsJourney, SensorsShowTheirReports)
{
    // The texts a sensor shows when tripped and when idle, and the picture it shows when tripped.
    struct Case
    {
        QString device, tripped, picture, idle;
    };
    const Case cases[] = {
        {"Hall motion", "Motion", "open_image", "No motion"},
        {"Panic button", "Panic", "dev_image", "No alarm"},
        {"Side door", "Open", "open_image", "Closed"},
        {"Sink leak sensor", "Leak", "dev_image", "Dry"},
        {"Siren", "Sounding", "dev_image", "Silent"},
        {"Smoke detector", "Smoke", "dev_image", "No smoke"},
    };
    openArea();
    for (const Case &one : cases) {
        SCOPED_TRACE(one.device.toStdString());
        auto &sensor = gateway.device<sim::ZoneSensor>(one.device);
        const QString row = "device_list > " + one.device + " > ";
        showDevice(one.device);
        EXPECT_EQ(textOf(row + "device_state"), "No report yet");
        // A status of 0 is a report too: the row goes from having none to the idle text.
        sensor.setStatus(0);
        pass(1s);
        EXPECT_EQ(textOf(row + "device_state"), one.idle);
        // Sensors with an open_image keep its 52 px while idle; those with a dev_image give the
        // space up until they trip. Side door is 52 px wide in both states, Siren goes from 0 to
        // 52.
        EXPECT_EQ(find(row + "component_holder").width(), one.picture == "dev_image" ? 0 : 52);

        sensor.setStatus(sim::ZoneSensor::Alarm1);
        pass(1s);
        EXPECT_EQ(textOf(row + "device_state"), one.tripped);
        EXPECT_EQ(find(row + "component_holder").width(), 52);
        EXPECT_TRUE(sees(row + one.picture));
    }
    screenshot("sensor-rows");

    showDevice("Kitchen window");
    gateway.device<sim::BatterySensor>("Kitchen window").setTripped(true);
    waitFor("Kitchen window > Open");
}

TEST_P(DeviceControlsJourney, SensorsThatCheckInShowTheirStateUnasked)
{
    // From here the sensors report by themselves. The test sets no status and still expects each
    // row to have moved on from "No report yet".
    gateway.startCheckIns();
    openArea();
    for (const auto &[device, state] : {std::pair{"Hall motion", "No motion"},
                                        {"Kitchen window", "Closed"},
                                        {"Water heater leak", "Dry"}}) {
        showDevice(device);
        pass(5s);
        EXPECT_EQ(textOf(QString("device_list > %1 > device_state").arg(device)), state);
    }
}

TEST_P(DeviceControlsJourney, ADimmersSettingsAreReadAndWritten)
{
    auto &dimmer = gateway.device<ConfigurableDimmer>("Dining lights");
    openDevice("Dining lights");
    EXPECT_TRUE(sees("100%"));
    screenshot("dimmer-settings");

    slide("on_level_slider", 0.5);
    // The slider is locked until its write is answered, while the spinners can be used meanwhile.
    EXPECT_FALSE(isEnabled("on_level_slider"));
    choose("minutes_spinner", "1");
    pass(1s);
    EXPECT_EQ(dimmer.value(ConfigurableDimmer::ON_LEVEL), 127);
    EXPECT_TRUE(isEnabled("on_level_slider"));
    choose("seconds_spinner", "5");
    pass(4s);
    // One minute and five seconds is 65 s, or 650 tenths.
    EXPECT_EQ(dimmer.value(ConfigurableDimmer::TRANSITION_TENTHS), 650);
    // One write for the level and one for the time: the minutes and the seconds, chosen a second
    // apart, went out together.
    EXPECT_EQ(writesTo(dimmer), 2);

    // 1 h 55 min 5 s would be 69050 tenths, more than 16 bits hold. The choice is pulled back to 1
    // h 49 min 13 s, which is 6553 s or 65530 tenths; one second more would pass 65535. Index 49
    // is the minutes' part of that.
    choose("minutes_spinner", "55");
    choose("hours_spinner", "1");
    EXPECT_EQ(find("minutes_spinner").property("currentIndex"), 49);
    // Leaves while the time is still waiting to be sent; it must reach the device all the same.
    tap("back_button");
    pass(3s);
    EXPECT_EQ(dimmer.value(ConfigurableDimmer::TRANSITION_TENTHS), 65530);

    openDevice("Ceiling light");
    EXPECT_TRUE(sees("Nothing to set here"));
    screenshot("dimmer-without-settings");
}

TEST_P(DeviceControlsJourney, SettingsThatWereNeverReadTakeNoInput)
{
    // Muted before the page opens, so not even the first read is answered and the controls have no
    // value of the device's to start from.
    gateway.device("Dining lights").setMuted(true);
    openDevice("Dining lights");
    waitFor(BoundedWait::NO_ANSWER);
    EXPECT_FALSE(isEnabled("on_level_slider"));
    EXPECT_FALSE(isEnabled("seconds_spinner"));
    screenshot("dimmer-unanswered");
}

TEST_P(DeviceControlsJourney, ALoadControllerOptsOutAndIsCalibrated)
{
    auto &controller = gateway.device<LoadController>("Pool pump");
    openDevice("Pool pump");
    pass(2s);
    // The expression has to match the whole text, so both numbers must be there and not just the
    // words.
    EXPECT_THAT(textOf("current_voltage_tf").toStdString(), testing::MatchesRegex(".+ Volts at .+ Amps"));
    screenshot("load-controller");

    tap("toggle_button_device");
    pass(2s);
    EXPECT_EQ(controller.value(LoadController::OPTED_OUT), 1);
    EXPECT_TRUE(isChecked("toggle_button_device"));

    type("calib_tf", "255");
    // Values are kept in hundredths, and the third decimal is dropped: 12.345 becomes 1234 and is
    // shown as 12.34.
    type("low_high_tf", "12.345");
    tap("save_low_high");
    waitFor("Saved");
    tap("OK");
    EXPECT_EQ(textOf("low_high_tf"), "12.34");
    EXPECT_EQ(controller.value(LoadController::LOW_TO_HIGH), 1234);

    // The largest value that fits: 655.35 is 65535 hundredths, the top of 16 bits. The calibration
    // typed earlier is saved in the loop below, so saving the first setting must have left that
    // text alone.
    type("high_low_tf", "655.35");
    for (const char *button : {"save_calib", "save_high_low"}) {
        tap(button);
        waitFor("Saved");
        tap("OK");
    }
    EXPECT_EQ(controller.value(LoadController::CALIBRATION), 255);
    EXPECT_EQ(controller.value(LoadController::HIGH_TO_LOW), 65535);
}

TEST_P(DeviceControlsJourney, ACalibrationThatIsInvalidOrNotTakenIsNotCalledSaved)
{
    auto &controller = gateway.device<LoadController>("Pool pump");
    openDevice("Pool pump");
    pass(2s);
    const QString refusal = "The number you entered is invalid please enter a value from 0 to ";
    // What isn't a number is kept as typed and refused, not read as another number.
    for (const char *text : {"655.36", "-0.01", "", "-", "1x.2.5", "1e3"}) {
        type("low_high_tf", text);
        EXPECT_EQ(textOf("low_high_tf"), text);
        tap("save_low_high");
        EXPECT_TRUE(sees(refusal + "655.35")) << text;
        tap("OK");
    }
    type("calib_tf", "256");
    tap("save_calib");
    EXPECT_TRUE(sees(refusal + "255"));
    tap("OK");
    // Refused input must not reach the device at all, not even cut to the range.
    EXPECT_EQ(writesTo(controller), 0);

    type("calib_tf", "7");
    tap("save_calib");
    finishRequests();
    // The device took 7 and then holds 9, so what it reports differs from what was saved. That
    // counts as an error, and the typed 7 stays in the field to be tried again.
    controller.set(LoadController::CALIBRATION, 9);
    waitFor("There was an error saving your configuration, please try again");
    tap("OK");
    EXPECT_EQ(textOf("calib_tf"), "7");

    controller.setMuted(true);
    tap("save_calib");
    // The page is gone before the silence is noticed, so no message may open over whatever is
    // shown next.
    app->popContentView();
    pass(10s);
    EXPECT_FALSE(MessagePopup::Instance().isOpen());
}

// What was typed and not saved is asked about on the way out: Yes saves every setting, one after
// another, and leaves once the device has them all; No leaves them unsaved.
TEST_P(DeviceControlsJourney, ACalibrationTypedAndLeftIsAskedAbout)
{
    auto &controller = gateway.device<LoadController>("Pool pump");
    openDevice("Pool pump");
    pass(2s);
    // Becomes null by itself if the page is destroyed, so it can still be asked about after
    // leaving.
    const QPointer<View> page = app->contentActiveView();
    type("low_high_tf", "9.5");
    type("calib_tf", "7");
    // The page is kept for what was typed while the editor covers it, and its controls come back with it.
    tap("edit_device");
    tap("content_pane > back_button");
    ASSERT_EQ(page, app->contentActiveView());
    EXPECT_EQ(textOf("low_high_tf"), "9.5");
    // Working another control and getting its answer must not drop the typed texts, which are
    // asked about next.
    tap("toggle_button_device");
    pass(2s);
    EXPECT_EQ(controller.value(LoadController::OPTED_OUT), 1);
    press(Qt::Key_Escape);
    ASSERT_TRUE(app->messagePopup()->isYesNo());
    tap("Yes");
    pass(3s);
    EXPECT_EQ(controller.value(LoadController::LOW_TO_HIGH), 950);
    EXPECT_EQ(controller.value(LoadController::CALIBRATION), 7);
    // Passes whether the page was destroyed or merely left. The null check keeps a destroyed page
    // from matching an absent active one.
    EXPECT_FALSE(page && page == app->contentActiveView());
    EXPECT_EQ(app->messagePopup()->title(), "Saved");
    tap("OK");

    openDevice("Pool pump");
    pass(2s);
    EXPECT_EQ(textOf("low_high_tf"), "9.5");
    type("high_low_tf", "3");
    press(Qt::Key_Escape);
    tap("No");
    pass(2s);
    // 300 is what 3 would have been saved as, in hundredths.
    EXPECT_NE(controller.value(LoadController::HIGH_TO_LOW), 300);
    openDevice("Pool pump");
    pass(2s);
    EXPECT_NE(textOf("high_low_tf"), "3") << "what was left unsaved is gone";
}

// The gateway has taken the write, so the silence that follows is the device's, and said to be.
TEST_P(DeviceControlsJourney, ACalibrationThatTheDeviceLeavesUnansweredSaysSo)
{
    auto &controller = gateway.device<LoadController>("Pool pump");
    openDevice("Pool pump");
    pass(2s);
    controller.setMuted(true);
    type("low_high_tf", "9.5");
    tap("save_low_high");
    waitFor(AwaitedAnswer::deviceText());
    EXPECT_EQ(app->messagePopup()->title(), AwaitedAnswer::TITLE);
    // There are two messages for silence, and the one for an unanswered request to the gateway
    // would blame the wrong side here.
    EXPECT_FALSE(sees(AwaitedAnswer::text()));
    screenshot("calibration-device-silent");
    tap("OK");
    EXPECT_EQ(textOf("low_high_tf"), "9.5");

    // Once the device answers again the setting is read anew, and the typed 9.5 gives way to the 8
    // it has held all along.
    controller.setMuted(false);
    pass(20s);
    EXPECT_EQ(textOf("low_high_tf"), "8") << "read again: the device never had it";
}

// The write has left and cannot be called back, so silence is no failure: the setting is read again once
// the link is back, and shows what the device then holds.
TEST_P(DeviceControlsJourney, ACalibrationThatMeetsSilenceIsReadAgainWhenTheLinkIsBack)
{
    auto &controller = gateway.device<LoadController>("Pool pump");
    openDevice("Pool pump");
    pass(2s);
    EXPECT_EQ(textOf("low_high_tf"), "8");
    // The order matters: the second case expects the 9.5 that the first one left on the device.
    const struct
    {
        const char *fault;
        std::function<void()> freeze;
        const char *typed;
    } cases[] = {
        {"carried out late", [&] { gateway.server.faults.delay("Node_ClusterCommand", 15s); }, "9.5"},
        {"never carried out", [&] { gateway.server.faults.drop("Node_ClusterCommand"); }, "7.25"},
    };
    for (const auto &[fault, freeze, typed] : cases) {
        SCOPED_TRACE(fault);
        // The fault must be in place before the save, as it is the save's own command that should
        // be held up or lost.
        freeze();
        type("low_high_tf", typed);
        tap("save_low_high");
        waitFor(AwaitedAnswer::text());
        EXPECT_EQ(app->messagePopup()->title(), AwaitedAnswer::TITLE);
        EXPECT_FALSE(sees("There was an error saving your configuration, please try again"));
        if (typed == QString("9.5"))
            screenshot("calibration-unanswered");
        tap("OK");
        EXPECT_EQ(textOf("low_high_tf"), typed);

        // Gives the command held up for 15 s time to be carried out before the links are cut.
        pass(10s);
        gateway.server.closeLinks();
        waitUntil([&] { return communications().IsConnected(); });
        pass(3s);
        // Right in both cases, for different reasons: the first 9.5 arrived late, while 7.25 never
        // arrived and so the earlier value still stands.
        EXPECT_EQ(textOf("low_high_tf"), "9.5");
        EXPECT_FALSE(MessagePopup::Instance().isOpen());
    }
    EXPECT_EQ(controller.value(LoadController::LOW_TO_HIGH), 950);
}

TEST_P(DeviceControlsJourney, ATwoSpeedLoadHasASlider)
{
    const auto &controller = gateway.device<LoadController>("Pool pump");
    // The group is set before the row is shown, so that the row is built with the slider.
    DeviceDescriptorManager::Instance()
        .extendDevice(communications().getDevice(controller.node.address))
        ->setCurrentGroup(2);
    showRow("Garden", "Pool pump");
    slide("Pool pump > slider", 1);
    EXPECT_FALSE(isEnabled("Pool pump > slider"));
    pass(2s);
    // The far end of the track is sent as 255, and the slider is locked until the answer comes.
    EXPECT_EQ(controller.value(LoadController::LEVEL), 255);
    EXPECT_TRUE(isEnabled("Pool pump > slider"));
    screenshot("speed-slider");
}

// The switch is on while the car charges: on starts charging, off stops it.
TEST_P(DeviceControlsJourney, AChargersSwitchIsOnWhileItCharges)
{
    auto &charger = gateway.device<sim::EvCharger>("Car charger");
    showRow("Garage", "Car charger");
    const QString row = "device_list > Car charger > ";
    // The row tells the charger's state in three places, and all of them must change together.
    const auto expectShown = [&](const QString &state, bool on) {
        EXPECT_EQ(textOf(row + "desc_3_tf"), state);
        EXPECT_EQ(textOf(row + "device_state"), on ? "On" : "Off");
        EXPECT_EQ(isChecked(row + "toggle_button_device"), on);
    };
    expectShown("Plugged, Not Charging", false);

    tap(row + "toggle_button_device");
    pass(2s);
    EXPECT_EQ(charger.state(), sim::EvCharger::Charging);
    expectShown("Charging", true);
    screenshot("charger-charging");

    tap(row + "toggle_button_device");
    pass(2s);
    EXPECT_EQ(charger.state(), sim::EvCharger::Plugged);
    expectShown("Plugged, Not Charging", false);
}

TEST_P(DeviceControlsJourney, AChargerListsItsIdentity)
{
    openDevice("Car charger");
    pass(2s);
    // Each entry must hold two texts, so one that is missing or shows a single text fails.
    for (const char *entry : {"Charger ID", "Firmware version", "Serial", "Location"})
        EXPECT_EQ(texts("entry_" + QString(entry)).size(), 2) << entry;
    screenshot("charger");
}

TEST_P(DeviceControlsJourney, AViewListsNothingForADeviceOfAnotherClass)
{
    const auto dimmer = DeviceDescriptorManager::Instance().extendDevice(
        communications().getDevice(gateway.device("Dining lights").node.address));
    // The first view is given a dimmer and the second no device at all. Neither may fail or list a
    // control.
    EXPECT_TRUE(open<Dev_KRTView>(DeviceViewData{dimmer}).controls().isEmpty());
    EXPECT_TRUE(open<Dev_QKIOView>(DeviceViewData{}).controls().isEmpty());
    EXPECT_FALSE(sees("configuration_button"));
    // The view without a device still leads on to the editor, whose title comes from the view
    // opened last.
    tap("edit_device");
    EXPECT_EQ(textOf("content_pane > title_label"), "QKIO");
}

TEST_P(DeviceControlsJourney, ASceneIsStartedAndStoppedFromItsRow)
{
    sim::Device &scene = gateway.device("Party scene");
    showRow("Living Room", "Party scene");
    // Started again after it was stopped, so that the first button is shown to work more than
    // once.
    for (const auto &[button, command] : {std::pair("Activate", 1), {"Deactivate", 0}, {"Activate", 1}}) {
        scene.forgetFrames();
        tap("Party scene > " + QString(button));
        pass(2s);
        // An assertion that ends the test, since the next line takes the first frame and there
        // must be one.
        ASSERT_EQ(scene.frames().size(), 1) << button;
        EXPECT_EQ(scene.frames().first().command, command);
    }
    screenshot("scene-row");
}

// Tests written with TEST_P run only when they are instantiated. This does it for both layouts, on
// which the isTablet branch above depends.
IN_BOTH_LAYOUTS(DeviceControlsJourney);

} // namespace

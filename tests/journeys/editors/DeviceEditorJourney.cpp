/*
 * Plays the device editor from adding a device by hand to renaming, picturing, identifying,
 * upgrading and removing it. The journeys tap and type in the app, then compare its messages and
 * views with the state of the simulated devices behind the gateway. Many of them take one command
 * through a refusal, a silence and a success, because the editor may report a change as done only
 * after the gateway's answer or a newer reading confirms it. A fault is planned right before the
 * command it should hit and is spent by it. The fixture's helpers act on the view in front, so the
 * steps of a journey depend on their order.
 */
#include "journeys/editors/EditorJourney.h"
#include "shared/controllers/CacheManager.h"
#include "shared/controllers/PersistenceController.h"
#include "simulator/devices/energy/EvCharger.h"
#include "simulator/devices/insteon/FanController.h"
#include "simulator/devices/networked/CameraEntry.h"
#include "simulator/devices/networked/HueLight.h"
#include "simulator/devices/networked/TcpLight.h"
#include "simulator/devices/x10/X10Module.h"
#include "simulator/devices/zigbee/Dimmer.h"
#include "simulator/devices/zigbee/Thermostat.h"
#include "ui/views/AwaitedAnswer.h"
#include "ui/views/areas/EditAreaView.h"
#include "ui/views/areas/devices/EditDeviceView.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Tells only that the gateway has accepted the upgrade. The device installs it later, which is why
// the tests check the versions separately.
constexpr char UPGRADE_TAKEN[] =
    "The gateway is upgrading the device. Its new versions show here once it runs the upgrade.";
constexpr char UPGRADE_REFUSED[] = "The gateway could not load the upgrade, please try again.";
constexpr char IMAGE_REFUSED[] = "The charger could not be told to load image 101, please try again.";

/// A fault planned before a command, and the message that tells of it.
struct FaultCase
{
    // Names the case in the trace of a failed check and has no effect on the test.
    const char *fault;
    // Called just before the command is tapped, so a fault cannot be spent by an earlier request.
    // The functions capture the test's locals by reference and must not outlive the test body.
    std::function<void()> plan;
    QString title;
    QString message;
};

// Wraps a getter of one simulated kind as a function on the common base, so a single table can
// hold readings of different kinds. The result is cast to int: a boolean `isOn` gives 0 or 1. The
// cast to a reference throws `std::bad_cast` when the device is of another kind, so a mismatched
// table entry cannot pass unnoticed.
template<typename Kind, typename Value>
std::function<int(sim::Device &)> reading(Value (Kind::*read)() const)
{
    return [read](sim::Device &device) { return int((dynamic_cast<Kind &>(device).*read)()); };
}

// Adds the steps shared by the device journeys. The "content_pane >" prefix limits a tap to the
// pane that holds the editor.
class DeviceEditorJourney : public EditorJourney
{
protected:
    // Opens the empty form for the area "All Devices", which is the area the new device is to be
    // added from.
    void addManually() { open<EditDeviceView>(EditDeviceView::AddManually{area("All Devices")}); }

    // Works on a view that has the menu callout. The entry can be given by its visible text, such
    // as "Identify", or by its object name, such as "remove_dev". A question that follows is left
    // to the caller.
    void command(const QString &entry)
    {
        tap("content_pane > menu_callout");
        tap(entry);
    }

    // Taps the back button and no more. When the editor holds changes, the caller has to answer
    // the question that comes up.
    void leave() { tap("content_pane > back_button"); }

    /// Confirms the command `entry` of the editor of "Floor lamp" once with its leave request refused and
    /// once with it unanswered: both times the editor stays, with the reason. Then the gateway answers late.
    void giveLeaveRefusalThenSilence(const QString &entry, const QString &refusalTitle,
                                     const QString &refusal, const QString &silence)
    {
        startInSampleHome();
        editDevice("Floor lamp");
        const auto confirm = [&] {
            command(entry);
            tap("Yes");
        };
        // The refusal is spent by this first attempt, so the later ones meet just the fault that
        // is planned for them.
        gateway.server.faults.refuse("Node_LeaveNetwork");
        confirm();
        expectMessage(refusalTitle, refusal);
        EXPECT_TRUE(isShowing("EditDeviceView"));

        gateway.server.faults.drop("Node_LeaveNetwork");
        confirm();
        expectMessage(AwaitedAnswer::TITLE, silence);
        EXPECT_TRUE(isShowing("EditDeviceView"));
        // In a helper, a failed ASSERT returns from the helper alone and the calling test goes on.
        // Here it checks that the unanswered request left the device in place.
        ASSERT_TRUE(gateway.findDevice("Floor lamp"));

        // The answer takes 3 seconds and the helper lets 1 pass, so it returns with the request
        // still about 2 seconds from its answer. Callers use that gap to look at the waiting state
        // before they wait for the outcome.
        gateway.server.faults.delay("Node_LeaveNetwork", 3s);
        confirm();
        clock.advance(1s);
        EXPECT_TRUE(isShowing("EditDeviceView"));
    }
    // One entry for each line of the label, such as "Firmware Version: 1C". Tests compare the
    // whole list or filter it for the line they need.
    QStringList versions() { return textOf("device_address_tf1").split('\n'); }
    // Counts how often the list of available firmware was fetched. The tests use it to show that
    // an old gateway causes no fetch and that two editors share one.
    qsizetype listRequests() { return web().requests("/repo/transceiver/firmware.json").size(); }
};

TEST_P(DeviceEditorJourney, ADeviceIsAddedRenamedMovedAndRemoved)
{
    startInSampleHome();
    // Starting from the Kitchen matters: a device added from an area's page is put into that area,
    // which is checked after the save.
    tap("Kitchen");
    finishRequests();
    command("add_device_button");
    tap("add_manually_button");
    screenshot("device-add-insteon");
    choose("device_type_spinner", "Philips Hue");
    type("name_tf", "Pendant");
    type("hue_host", "10.0.0.9");
    type("hue_port", "80");
    tap("save_btn");
    finishRequests();
    EXPECT_TRUE(holds("Kitchen", "Pendant"));

    editDevice("Pendant", "Kitchen");
    type("name_tf", "Desk light");
    tap("pic_callout");
    screenshot("device-pictures");
    tap("lamp.png");
    // Membership is changed on a page above the editor and takes effect at once, whatever becomes
    // of the unsaved name and picture.
    tap("add_remove_from_area_button");
    tap("items_list > Kitchen > switch");
    expectMessage("Operation successful", "Device successfully removed");
    tap("items_list > Bedroom > switch");
    expectMessage("Operation successful", "Device successfully added");
    // The first call closes the membership page. The second leaves the editor, which then asks
    // because the name and the picture have changed.
    leave();
    leave();
    EXPECT_TRUE(sees("The device has changed, do you want to save the changes?"));
    tap("Yes");
    finishRequests();
    EXPECT_EQ(gateway.device("Desk light").node.picture, "lamp.png");
    EXPECT_FALSE(holds("Kitchen", "Desk light"));
    EXPECT_TRUE(holds("Bedroom", "Desk light"));

    editDevice("Desk light", "Bedroom");
    command("remove_dev");
    tap("Yes");
    finishRequests();
    // One removal comes from the switch for the Kitchen, the other from taking the deleted device
    // out of the Bedroom.
    EXPECT_THAT(sent("Areas_RemoveNode"), SizeIs(2));
    EXPECT_FALSE(gateway.findDevice("Desk light"));
}

TEST_P(DeviceEditorJourney, RemovingADeviceClosesItsOwnViewButNotTheList)
{
    startInSampleHome();
    tap("Kitchen");
    finishRequests();
    for (const QString name : {"Coffee maker", "Dining lights"}) {
        tap(name + " > device_image");
        // The tap on a device's image can open the editor directly or the device's own view first.
        // In the second case the editor is one step further, and the removal has to close both
        // views.
        if (!isShowing("EditDeviceView"))
            tap("edit_device");
        command("remove_dev");
        tap("Yes");
        expectMessage("Delete Device", "Device deleted.");
        clock.advance(1s);
        EXPECT_FALSE(gateway.findDevice(name));
        // The list lies under the closed views and must remain, as it belongs to the area and not
        // to the device.
        EXPECT_TRUE(isShowing("AreaDevicesView")) << name;
    }
}

// The editor shows the device removed once a device list lacks it: a refusal or a silence keeps it open.
TEST_P(DeviceEditorJourney, ARemovalIsShownDoneOnlyOnceTheGatewayConfirmsIt)
{
    giveLeaveRefusalThenSilence("remove_dev", "Delete Device",
                                "The device could not be deleted, please try again.",
                                AwaitedAnswer::text("removal"));
    // The helper has left the third request unanswered, so the popup must still show the removal
    // as under way.
    EXPECT_TRUE(app->messagePopup()->isBusy());
    screenshot("device-removing");
    expectMessage("Delete Device", "Device deleted.");
    EXPECT_FALSE(isShowing("EditDeviceView"));
    EXPECT_FALSE(gateway.findDevice("Floor lamp"));
}

// Frozen, the gateway removes the device after the link has given up on it: the lists read once the link is
// back show it gone, and its editor and its own view leave.
TEST_P(DeviceEditorJourney, ADeviceRemovedDuringASilenceLeavesWithItsViews)
{
    startInSampleHome();
    tap("Kitchen");
    finishRequests();
    tap("Dining lights > device_image");
    // Makes sure the device's own view is open below the editor. Otherwise the test would not show
    // that both of them leave.
    ASSERT_EQ(app->contentActiveView()->title(), "Configuration");
    tap("edit_device");
    gateway.server.faults.delay("Node_LeaveNetwork", 15s);
    command("remove_dev");
    tap("Yes");
    expectMessage(AwaitedAnswer::TITLE, AwaitedAnswer::text("removal"));
    EXPECT_TRUE(isShowing("EditDeviceView"));

    // Brings the time since the request past the 15 second delay. The gateway has then removed the
    // device, while the app still holds its old list.
    clock.advance(6s);
    ASSERT_FALSE(gateway.findDevice("Dining lights"));
    // Dropping the link makes the app connect anew and read the lists. This is what tells it of
    // the removal, since the answer came too late to count.
    gateway.server.closeLinks();
    expectMessage("Delete Device", "Device deleted.");
    clock.advance(1s);
    EXPECT_TRUE(isShowing("AreaDevicesView"));
    EXPECT_FALSE(sees("Dining lights"));
}

TEST_P(DeviceEditorJourney, ARemovedDeviceLeavesTheCountsOfAllItsAreas)
{
    startInSampleHome();
    // Removing one Kitchen device must lower two counts: the area's from 9 to 8 and that of "All
    // Devices" to 54. The second removal lowers them again, to 7 and 53.
    EXPECT_EQ(textOf("Kitchen > count_label"), "Devices: 9");
    editDevice("Coffee maker");
    command("remove_dev");
    tap("Yes");
    clock.advance(2s);
    finishRequests();
    EXPECT_EQ(textOf("All Devices > count_label"), "Devices: 54");
    EXPECT_EQ(textOf("Kitchen > count_label"), "Devices: 8");

    // The same when the gateway tells of a removal that it made itself.
    const QList<Device> devices = loadDevices();
    // Removes the device on the gateway's side, with no request from the app, so the counts can
    // follow only from what the gateway reports.
    gateway.removeDevice(
        quint16(std::ranges::find(devices, "Counter lights", &Device::deviceName)->deviceAddress));
    finishRequests();
    EXPECT_EQ(textOf("All Devices > count_label"), "Devices: 53");
    EXPECT_EQ(textOf("Kitchen > count_label"), "Devices: 7");
}

TEST_P(DeviceEditorJourney, WhatTheGatewayRefusesDoesNotShowInTheLists)
{
    startInSampleHome();
    // Kept to compare the whole device list at the end, so a side effect on any other device would
    // show as well.
    const QList<Device> before = loadDevices();
    // Three different calls are refused, each met by its own step below: adding, saving and
    // removing.
    for (const char *method : {"Node_InsX10AddDevice", "Node_SetNodeInfo", "Node_LeaveNetwork"})
        gateway.server.faults.refuse(method);

    addManually();
    type("id_tf", "1A.2B.3C");
    tap("save_btn");
    expectMessage("Error", "The device could not be added, please try again.");
    EXPECT_EQ(textOf("id_tf"), "1A.2B.3C");
    editDevice("Floor lamp");
    type("name_tf", "Uplighter");
    tap("save_btn");
    expectMessage("Error", "The device could not be saved, please try again.");
    EXPECT_TRUE(isShowing("EditDeviceView"));
    EXPECT_EQ(textOf("name_tf"), "Uplighter");
    EXPECT_EQ(device("Floor lamp").deviceName, "Floor lamp");
    press(Qt::Key_Escape);
    // Drops the unsaved name. The editor opened next must start from the stored name and not from
    // the rejected one.
    tap("No");
    editDevice("Floor lamp");
    EXPECT_EQ(textOf("name_tf"), "Floor lamp");
    command("remove_dev");
    tap("Yes");
    expectMessage("Delete Device", "The device could not be deleted, please try again.");
    finishRequests();
    // The refused removal was tried once, and the device was not taken out of its areas
    // beforehand. Had that happened first, a refusal would have left the device without its areas.
    EXPECT_THAT(sent("Node_LeaveNetwork"), SizeIs(1));
    EXPECT_THAT(sent("Areas_RemoveNode"), IsEmpty());
    EXPECT_EQ(communications().getDevices(), before);
}

// The gateway keeps the name without the blanks at its ends. The answer to the save is lost in a freeze,
// so the device read again once the gateway answers is what tells the save done.
TEST_P(DeviceEditorJourney, ANameWithBlanksAtItsEndsIsSavedAsTheGatewayKeepsIt)
{
    startInSampleHome();
    editDevice("Floor lamp");
    type("name_tf", " Uplighter  ");
    // Read before the freeze, so that its length can be measured whatever time the wait for the
    // message takes.
    const Milliseconds frozenAt = Clock::elapsed();
    gateway.server.freeze();
    tap("save_btn");
    waitFor(AwaitedAnswer::text());
    // Makes the freeze last 27 seconds in total. If the message came after 10 seconds, for
    // instance, 17 more are added.
    clock.advance(27s - (Clock::elapsed() - frozenAt));
    gateway.server.thaw();
    finishRequests();
    EXPECT_FALSE(isShowing("EditDeviceView"));
    EXPECT_FALSE(MessagePopup::Instance().isOpen()) << MessagePopup::Instance().message().toStdString();
    EXPECT_EQ(device("Uplighter").deviceName, "Uplighter");
}

// The link is lost while the editor is open and the app connects again. Nothing has read the devices over
// the new link when the save goes, yet the list that follows its answer must tell it done.
TEST_P(DeviceEditorJourney, ASaveOverANewLinkLeavesOnceTheGatewayTakesIt)
{
    startInSampleHome();
    openArea("Living Room");
    tap("Floor lamp > device_row");
    waitFor("name_tf");
    type("name_tf", "Uplighter");
    gateway.server.closeLinks();
    // Both waits are needed. Right after the links are closed the app may still think itself
    // connected, and the wait for a connection alone would then end at once.
    waitUntil([] { return !communications().IsConnected(); }, 10s);
    waitUntil([] { return communications().IsConnected(); }, 60s);
    finishRequests();
    tap("save_btn");
    clock.advance(3s);
    settle();
    // A failure prints all visible texts, which shows the state the editor was stuck in.
    EXPECT_FALSE(isShowing("EditDeviceView")) << texts().join(" | ").toStdString();
    EXPECT_EQ(device("Uplighter").deviceName, "Uplighter");
}

TEST_P(DeviceEditorJourney, EveryKindIsAddedAndThenObeysItsRow)
{
    // One kind of device to add. `kind` is the entry in the type chooser, `model` is what the
    // gateway is expected to make of it, and `control` is the row's button that is tapped
    // afterwards. `choices` and `texts` map a field's object name to its value and are kept apart
    // because choosers and text fields are operated differently.
    struct Case
    {
        QString kind;
        QString model;
        QString control;
        // Reads the simulated device directly, so the row's control is judged by its effect on the
        // device and not by what the app displays.
        std::function<int(sim::Device &)> state;
        QMap<QString, QString> choices;
        QMap<QString, QString> texts;
    };
    // The set point is one of several values read through a getter with an argument, so `reading`,
    // which takes getters without one, does not fit here.
    const auto setPoint = [](sim::Device &device) {
        return int(dynamic_cast<sim::Thermostat &>(device).value(sim::Thermostat::HEATING_SET_POINT));
    };
    const QString toggle = "toggle_button_device";
    const auto reachedAt = [](const QString &fields) {
        return QMap<QString, QString>{{fields + "_host", "10.0.0.9"}, {fields + "_port", "81"}};
    };
    const Case cases[] = {
        {"INSTEON",
         "Insteon Fan",
         "states_button",
         reading(&sim::FanController::speed),
         {{"category_ds", "Fan controller"}},
         {{"id_tf", "1a.2b.3c"}}},
        {"X10",
         "X10 Dimmer",
         toggle,
         reading(&sim::X10Module::isOn),
         {{"house_code", "P"}, {"unit_code", "16"}, {"x10_type", "X10 Dimmer"}},
         {}},
        {"IP Thermostat", "IP Thermostat", "up", setPoint, {}, reachedAt("ip_thermostat")},
        {"Philips Hue", "Hue Light", "right_btn", reading(&sim::HueLight::level), {}, reachedAt("hue")},
        {"Belkin WeMo", "Wi-Fi Switch", toggle, reading(&sim::Switch::isOn), {}, reachedAt("wemo")},
        {"TCP Lighting", "TCP Light", "right_btn", reading(&sim::TcpLight::level), {}, reachedAt("tcplight")},
    };
    startInSampleHome();
    openArea();
    for (const Case &added : cases) {
        SCOPED_TRACE(qPrintable(added.kind));
        const QString name = "My " + added.kind;
        addManually();
        // The kind comes first, because it decides which fields the form offers. Choices precede
        // texts for a similar reason: they are made before the details are written.
        choose("device_type_spinner", added.kind);
        type("name_tf", name);
        for (const auto &[chooser, entry] : added.choices.asKeyValueRange())
            choose(chooser, entry);
        for (const auto &[field, text] : added.texts.asKeyValueRange())
            type(field, text);
        if (added.kind == "X10")
            screenshot("device-add-x10");
        tap("save_btn");
        finishRequests();
        waitUntilGone("Loading...");
        EXPECT_EQ(device(name).modelId, added.model);

        // Taken before the tap and compared only for a difference. Switches, levels, fan speeds
        // and set points have different scales, so no common target value would do.
        const int before = added.state(gateway.device(name));
        const QString control = "device_list > " + name + " > " + added.control;
        showDevice(name);
        // The row may appear before its device can be operated, and a tap on a disabled control
        // would have no effect.
        waitUntil([&] { return isEnabled(control); });
        tap(control);
        waitUntil([&] { return added.state(gateway.device(name)) != before; });
    }
    // INSTEON and X10 modules are added by the same call, and X10 comes later in the table, so the
    // last call is the X10 one. House code "P" and unit code "16" go out joined as "P16".
    EXPECT_EQ(sent("Node_InsX10AddDevice").last(),
              (QStringList{"My X10", "P16", "0", "default.png", "0", "2"}));
}

TEST_P(DeviceEditorJourney, ACameraIsAddedWithItsParameters)
{
    startInSampleHome();
    addManually();
    choose("device_type_spinner", "IP Camera");
    type("name_tf", "My IP Camera");
    type("ip_camera_host", "cam");
    type("ip_camera_port", "81");
    type("ip_camera_path", "/a.cgi");
    type("ip_camera_password", "s3");
    screenshot("device-add-ipcamera");

    // Opens another editor above the half-filled form and leaves it again. The save that follows
    // must still send everything typed before.
    editDevice("Floor lamp");
    leave();
    EXPECT_TRUE(sees("Add device manually")) << "the form outlasts a view that covers it";
    tap("save_btn");
    finishRequests();
    EXPECT_EQ(device("My IP Camera").modelId, "IP Camera");
    // Fields the user left alone are sent too: the control path and user name as empty strings,
    // and the upside-down flag as "0".
    EXPECT_EQ(device("My IP Camera").Params, (DeviceParams{{"ip", "cam"},
                                                           {"port", "81"},
                                                           {"picture_path", "/a.cgi"},
                                                           {"control_path", ""},
                                                           {"username", ""},
                                                           {"pass", "s3"},
                                                           {"upside_down", "0"}}));
}

// The form stays with what was typed until the gateway has added the device: a refusal, a silence or a
// closed link says why, and the form can be saved again.
TEST_P(DeviceEditorJourney, AManualFormLeavesOnlyOnceTheGatewayAddsTheDevice)
{
    startInSampleHome();
    addManually();
    choose("device_type_spinner", "IP Camera");
    const QMap<QString, QString> typed{{"name_tf", "My IP Camera"},
                                       {"ip_camera_host", "cam"},
                                       {"ip_camera_port", "81"},
                                       {"ip_camera_path", "/a.cgi"}};
    for (const auto &[field, text] : typed.asKeyValueRange())
        type(field, text);
    // The closed link comes last because it affects everything after it. The refusal and the lost
    // answer hit a single request each, and the link stays usable.
    const FaultCase cases[] = {
        {"refused", [&] { gateway.server.faults.refuse("Node_ManualAddDevice"); }, "Error",
         "The device could not be added, please try again."},
        {"silent", [&] { gateway.server.faults.drop("Node_ManualAddDevice"); }, AwaitedAnswer::TITLE,
         AwaitedAnswer::text()},
        {"offline",
         [&] {
             gateway.server.closeLinks();
             waitUntil([] { return !communications().IsConnected(); }, 10s);
         },
         "Not connected", "Nothing was saved. Please connect to a Gateway."},
    };
    for (const auto &[fault, plan, title, message] : cases) {
        SCOPED_TRACE(fault);
        plan();
        tap("save_btn");
        expectMessage(title, message);
        EXPECT_TRUE(isShowing("EditDeviceView"));
        // Checked after each failure, so a form that was partly reset by any of the three would be
        // found.
        for (const auto &[field, text] : typed.asKeyValueRange())
            EXPECT_EQ(textOf(field), text) << field;
    }
    EXPECT_FALSE(gateway.findDevice("My IP Camera"));

    // The app connects again by itself. The final attempt needs the link, otherwise it would end
    // in the "Not connected" message once more.
    waitUntil([] { return communications().IsConnected(); }, 60s);
    finishRequests();
    // Two seconds without an answer make the waiting state visible: the strip tells of the save
    // and the fields are locked, so what is stored matches what was typed.
    gateway.server.faults.delay("Node_ManualAddDevice", 2s);
    tap("save_btn");
    EXPECT_EQ(app->contentActiveView()->strip()->text(), "Saving...");
    EXPECT_FALSE(isEnabled("ip_camera_host"));
    clock.advance(2s);
    finishRequests();
    EXPECT_FALSE(isShowing("EditDeviceView"));
    EXPECT_EQ(device("My IP Camera").modelId, "IP Camera");
}

TEST_P(DeviceEditorJourney, AFaultyFormStaysOpenAndSendsNothing)
{
    // Writes one faulty value, saves, and checks the title of the message. It closes the popup so
    // that the next value can be typed, and relies on the other fields being as the test left
    // them.
    const auto expectRefusal = [&](const QString &field, const QString &text, const QString &title) {
        type(field, text);
        tap("save_btn");
        EXPECT_EQ(app->messagePopup()->title(), title) << field << ": " << text;
        tap("OK");
    };
    startInSampleHome();
    addManually();
    // The empty name tells the order of the checks. The malformed ids are reported as such
    // although the name is missing, and a well-formed id then brings up the missing name.
    type("name_tf", "");
    // Each id breaks the pattern of three dotted pairs of hexadecimal digits in another way:
    // empty, without dots, one digit too many, misplaced dots, letters beyond F, or a leading
    // blank.
    for (const char *id :
         {"", "1A2B3C", "1A.2B.3C4", "1.A2B.3C", "1A.2B..C", "ZZ.ZZ.ZZ", "1G.2B.3C", " 1.2B.3C"})
        expectRefusal("id_tf", id, "Incorrect INSTEON Id");
    expectRefusal("id_tf", "1a.2b.3c", "Missing data");
    // The placeholder of the id is no id, even once the module has a name.
    type("name_tf", "Porch module");
    type("id_tf", "ZZ.ZZ.ZZ");
    tap("save_btn");
    EXPECT_EQ(app->messagePopup()->title(), "Incorrect INSTEON Id");
    EXPECT_THAT(app->messagePopup()->message().toStdString(), HasSubstr("such as 1A.2B.3C"));
    tap("OK");
    type("name_tf", "");

    choose("device_type_spinner", "IP Camera");
    // The host is fine here, but the port is still empty, which is reported as missing and not as
    // invalid.
    expectRefusal("ip_camera_host", "cam", "Missing data");
    type("ip_camera_port", "80");
    // Refused are an upper-case ending, a trailing dot, a path without the leading slash and a
    // comma within the path. The plain "/a.jpg" is accepted afterwards, since the next refusals
    // concern the host.
    for (const char *path : {"/a.JPG", "/a.jpg.", "snapshot", "/a,b.jpg"})
        expectRefusal("ip_camera_path", path, "Invalid data");
    type("ip_camera_path", "/a.jpg");
    expectRefusal("ip_camera_host", "not a host!!", "Invalid data");
    // Both are well-formed addresses but name no single device: the first is the unspecified
    // address and the second the broadcast address.
    for (const char *host : {"0.0.0.0", "255.255.255.255"})
        expectRefusal("ip_camera_host", host, "Invalid data");
    type("ip_camera_host", "cam");
    // A number field takes what is typed, so that the save refuses it rather than the field changing it.
    for (const char *port : {"70000", "-5", "1e3", "+80"}) {
        expectRefusal("ip_camera_port", port, "Invalid data");
        EXPECT_EQ(textOf("ip_camera_port"), port);
    }
    choose("device_type_spinner", "TCP Lighting");
    expectRefusal("tcplight_host", "bridge", "Missing data");

    finishRequests();
    EXPECT_THAT(sent("Node_ManualAddDevice") + sent("Node_InsX10AddDevice"), IsEmpty());
}

// What the form offers by itself is no change, but whatever the user writes or picks in it is.
TEST_P(DeviceEditorJourney, AnythingWrittenInTheManualFormIsAskedAboutWhenLeft)
{
    // The first entry changes nothing and serves as the counterpart to the rest. The others cover
    // a typed field, a choice within a kind and the choice of the kind itself.
    const std::pair<const char *, std::function<void()>> cases[] = {
        {"nothing", [] {}},
        {"an id", [&] { type("id_tf", "1a.2b.3c"); }},
        {"a category", [&] { choose("category_ds", "Fan controller"); }},
        {"a kind", [&] { choose("device_type_spinner", "IP Camera"); }},
    };
    startInSampleHome();
    for (const auto &[what, change] : cases) {
        SCOPED_TRACE(what);
        addManually();
        change();
        press(Qt::Key_Escape);
        // Comparing through `string_view` compares the characters. Two plain `const char *` would
        // be compared by address.
        const bool changed = std::string_view(what) != "nothing";
        EXPECT_EQ(app->messagePopup()->isQuestion(), changed);
        if (changed)
            tap("No");
        finishRequests();
        EXPECT_FALSE(isShowing("EditDeviceView"));
    }
}

// A module on an address that another one has is added only once the user has said so.
TEST_P(DeviceEditorJourney, AnAddressInUseIsAskedAbout)
{
    struct Case
    {
        QString kind;
        QMap<QString, QString> address;
        QString question;
    };
    const Case cases[] = {
        {"X10",
         {{"house_code", "A"}, {"unit_code", "1"}},
         "“Kitchen radio” already has the X10 address A1. Do you want to add another module with it?"},
        {"INSTEON",
         {{"id_tf", "34.68.fb"}},
         "“Fountain” already has the INSTEON ID 34:68:FB. Do you want to add another module with it?"},
    };
    // The whole question is compared, because it has to name the module that holds the address.
    // The button then decides whether the add goes ahead.
    const auto answer = [&](const QString &question, const QString &button) {
        EXPECT_EQ(app->messagePopup()->title(), "Address in use");
        EXPECT_EQ(app->messagePopup()->message(), question);
        tap(button);
    };
    startInSampleHome();
    openArea();
    for (const Case &added : cases) {
        SCOPED_TRACE(qPrintable(added.kind));
        addManually();
        choose("device_type_spinner", added.kind);
        type("name_tf", "Second " + added.kind);
        // An X10 address is made up of two choosers, whereas an INSTEON id is typed, so the kind
        // decides how the values are entered.
        for (const auto &[field, value] : added.address.asKeyValueRange())
            added.kind == "X10" ? choose(field, value) : type(field, value);
        tap("save_btn");
        answer(added.question, "No");
        EXPECT_TRUE(isShowing("EditDeviceView"));
        // Saving again after "No" asks again. The earlier answer is not remembered, and the form
        // has kept its values.
        tap("save_btn");
        answer(added.question, "Yes");
        finishRequests();
        EXPECT_FALSE(isShowing("EditDeviceView"));
        EXPECT_TRUE(gateway.findDevice("Second " + added.kind));
    }
    // One add for each kind, both after "Yes". The attempts that were answered "No" sent nothing.
    EXPECT_THAT(sent("Node_InsX10AddDevice"), SizeIs(2));

    // A free address asks nothing.
    addManually();
    type("name_tf", "Porch module");
    // Differs from the Fountain's 34.68.FB in the last digit alone, so a comparison of part of the
    // id would wrongly ask.
    type("id_tf", "34.68.FC");
    tap("save_btn");
    finishRequests();
    EXPECT_FALSE(app->messagePopup()->isOpen());
    EXPECT_TRUE(gateway.findDevice("Porch module"));
}

TEST_P(DeviceEditorJourney, AnOldGatewayIsOfferedOnlyWhatItKnows)
{
    // Set before the home starts, so the app finds the old version from its first connection on.
    gateway.firmware.version = OLD_FIRMWARE;
    startInSampleHome();
    editDevice("Ceiling light");
    waitFor("firmware_group");
    finishRequests();
    EXPECT_EQ(listRequests(), 0);

    addManually();
    // The untouched form closes without a question. This also clears the way for a fresh form
    // below.
    leave();
    EXPECT_FALSE(sees("Add device manually"));
    addManually();
    EXPECT_EQ(textOf("category_ds"), "Dimmer");
    EXPECT_FALSE(find("device_type_spinner").property("model").toStringList().contains("Belkin WeMo"));
    choose("device_type_spinner", "X10");
    EXPECT_FALSE(sees("x10_type"));
    // Picking a unit code is a change, so leaving asks and "Yes" saves. The form offers no choice
    // of X10 type here, and the module ends up as an "X10 Switch" under the suggested name.
    choose("unit_code", "3");
    leave();
    tap("Yes");
    finishRequests();
    EXPECT_EQ(gateway.device("New Device").node.model, "X10 Switch");
}

TEST_P(DeviceEditorJourney, EachClassOfDeviceHasItsOwnActions)
{
    // Lists the complete set of actions for each device. The loop checks all five names against
    // it, so an action that should be absent is tested as well as one that should be present.
    const std::pair<QString, QStringList> cases[] = {
        {"Gateway", {"settings_btn", "topology_btn"}},
        {"Electricity meter", {}},
        {"Floor lamp", {"menu_callout", "manage_bindings_btn"}},
        {"Reading light", {"menu_callout"}},
        {"Energy coordinator", {"settings_btn", "topology_btn", "register_btn"}},
    };
    startInSampleHome();
    for (const auto &[name, expected] : cases) {
        editDevice(name);
        for (const QString action :
             {"menu_callout", "manage_bindings_btn", "settings_btn", "topology_btn", "register_btn"})
            EXPECT_EQ(sees("content_pane > " + action), expected.contains(action)) << name << ": " << action;
        EXPECT_FALSE(sees("control_group"));
    }
    waitFor("firmware_group");
    screenshot("device-coordinator");
    tap("register_btn");
    EXPECT_TRUE(isShowing("RegisterDevicesListView"));
    leave();
    tap("topology_btn");
    EXPECT_TRUE(isShowing("TopologyView"));
}

// A device on the home network is told by the address that reaches it, not by what the gateway made up.
TEST_P(DeviceEditorJourney, ADeviceShowsTheAddressThatReachesIt)
{
    startInSampleHome();
    // Read from the running simulated camera instead of being written into the table, so the
    // expected text matches the port that is in use.
    const quint16 cameraPort = gateway.device<sim::CameraEntry>("Garden camera").camera->port();
    const std::pair<QString, QString> cases[] = {
        {"Closet light", "IP address: 192.168.1.62:80"},
        {"Reading light", "IP address: 192.168.1.61:80"},
        {"Garden camera", QString("IP address: 127.0.0.1:%1").arg(cameraPort)},
        {"Floor lamp", "ZigBee MAC ID: "},
    };
    for (const auto &[name, address] : cases) {
        editDevice(name);
        // Compares the beginning only, which leaves the lamp's own identifier after the label out
        // of the check.
        EXPECT_THAT(textOf("x10_address").toStdString(), testing::StartsWith(address.toStdString())) << name;
    }
    editDevice("Closet light");
    screenshot("device-network-address");
}

TEST_P(DeviceEditorJourney, ADeviceIdentifiesItselfAndRejoins)
{
    startInSampleHome();
    // Reads the remaining time from the simulated lamp after the traffic has ended, so it shows
    // what reached the device.
    const auto identifyTime = [&] {
        finishRequests();
        return gateway.device<sim::Switch>("Floor lamp").value(sim::ZigBeeDevice::IDENTIFY_TIME);
    };
    editDevice("Floor lamp");
    command("Identify");
    EXPECT_EQ(identifyTime(), 1200);
    // Leaves and opens the editor again on purpose. The menu must then offer to stop, which shows
    // that the running identification outlives the editor that started it.
    leave();
    editDevice("Floor lamp", "Living Room");
    command("Stop Identify");
    EXPECT_EQ(identifyTime(), 0);

    // Noted before the device leaves, since the list may lack it when the sent request is checked.
    const QString address = QString::number(device("Floor lamp").deviceAddress);
    tap("content_pane > menu_callout");
    screenshot("device-menu");
    tap("leave_rejoin");
    tap("Yes");
    finishRequests();
    EXPECT_THAT(sent("Node_LeaveNetwork"), ElementsAre(QStringList{"1", address}));
    // The lamp drops out and comes back on its own after a while. It returns without its place in
    // the Living Room.
    waitUntil([&] { return gateway.findDevice("Floor lamp"); });
    EXPECT_FALSE(holds("Living Room", "Floor lamp"));
}

// The countdown runs once the gateway has passed the command on: a refusal, a silence or a closed link
// says so, and leaves the device as it was.
TEST_P(DeviceEditorJourney, AnIdentifyCountsDownOnlyOnceTheGatewayTakesIt)
{
    startInSampleHome();
    editDevice("Floor lamp");
    waitFor("Firmware Version: 1C\nFile Version: 1C");
    finishRequests();
    // Gives access to the app's shared description of the lamp, whose flag tells whether the
    // countdown runs.
    const auto lamp = DeviceDescriptorManager::Instance().extendDevice(device("Floor lamp"));
    const auto counting = [&] { return lamp->identifyTimerInitiated; };
    const auto identifyTime = [&] {
        return gateway.device<sim::Switch>("Floor lamp").value(sim::ZigBeeDevice::IDENTIFY_TIME);
    };
    // Keeps the answer away for 2 seconds, so the test can tell a countdown started by the tap
    // from one started by the answer.
    gateway.server.faults.delay("Node_ClusterCommand", 2s);
    command("Identify");
    EXPECT_EQ(app->contentActiveView()->strip()->text(), "Telling the device to identify itself...");
    EXPECT_FALSE(counting());
    clock.advance(2s);
    finishRequests();
    EXPECT_TRUE(counting());
    command("Stop Identify");
    finishRequests();
    EXPECT_FALSE(counting());

    const FaultCase cases[] = {
        {"refused", [&] { gateway.server.faults.refuse("Node_ClusterCommand"); }, "Error",
         "The device could not be told to identify itself, please try again."},
        {"silent", [&] { gateway.server.faults.drop("Node_ClusterCommand"); }, AwaitedAnswer::TITLE,
         AwaitedAnswer::text()},
        {"offline", [&] { communications().closeConnection(); }, "Not connected",
         "Nothing was sent. Please connect to a Gateway."},
    };
    for (const auto &[fault, plan, title, message] : cases) {
        SCOPED_TRACE(fault);
        plan();
        command("Identify");
        expectMessage(title, message);
        EXPECT_FALSE(counting());
        // The lamp itself must not have started either, so the message and the real state agree.
        EXPECT_EQ(identifyTime(), 0);
    }
}

// On a slow link the command waits in the queue behind reads for longer than the limit of its wait, which
// counts from when it leaves: no silence is told, and the countdown starts once the gateway takes it.
TEST_P(DeviceEditorJourney, AnIdentifyQueuedBehindReadsOnASlowLinkIsToldByItsAnswer)
{
    startInSampleHome();
    editDevice("Floor lamp");
    finishRequests();
    const auto lamp = DeviceDescriptorManager::Instance().extendDevice(device("Floor lamp"));
    queueReadsOnASlowLink();
    command("Identify");
    // Collects whatever message comes up before the countdown starts. An empty string means that
    // no notice of silence was shown while the command was queued.
    EXPECT_EQ(messageUntil([&] { return lamp->identifyTimerInitiated; }), "");
    waitUntilGone("Telling the device to identify itself...", 1s);
}

// The device comes back, so only the gateway's answer tells that it left: a refusal or a silence keeps the
// editor open.
TEST_P(DeviceEditorJourney, ARejoinLeavesTheEditorOnlyOnceTheGatewayTakesIt)
{
    giveLeaveRefusalThenSilence("leave_rejoin", "Error",
                                "The device could not leave and rejoin the network, please try again.",
                                AwaitedAnswer::text());
    screenshot("device-rejoining");
    // The third request was left pending by the helper. The editor goes when its answer comes,
    // even though the lamp will be back.
    waitUntil([&] { return !isShowing("EditDeviceView"); });
    // The refused and the unanswered request are counted along with the one that succeeded, which
    // makes three.
    EXPECT_THAT(sent("Node_LeaveNetwork"), SizeIs(3));
    waitUntil([&] { return gateway.findDevice("Floor lamp"); });
}

TEST_P(DeviceEditorJourney, ALaterSaveKeepsTheUploadedPicture)
{
    startInSampleHome();
    editDevice("Floor lamp");
    type("name_tf", "Uplighter");
    tap("pic_callout");
    // The bundled picture is picked first and then replaced by the upload. It is the value an
    // outdated form would send back with the second save.
    tap("bulb.png");
    tap("pic_callout");
    tap("gallery");
    pick(writePhoto());
    tap("save_btn");
    expectMessage("Upload complete", "The picture was successfuly saved");
    finishRequests();
    const QString uploaded = "server://" + web().pictures.files.keys().value(0);
    // Found under the old name, so the upload stored the picture alone and the typed name is still
    // waiting in the editor.
    EXPECT_EQ(gateway.device("Floor lamp").node.picture, uploaded);

    tap("save_btn");
    finishRequests();
    // The name has now been saved, and the picture is still the uploaded one and not "bulb.png".
    EXPECT_EQ(gateway.device("Uplighter").node.picture, uploaded);
}

TEST_P(DeviceEditorJourney, WhatTheGatewayDidNotStoreIsNotShownAsSaved)
{
    startInSampleHome();
    editDevice("Floor lamp");
    tap("pic_callout");
    tap("gallery");
    pick(writePhoto());
    // The upload itself succeeds, but the gateway refuses to note the picture with the device.
    // That must be told as an error, although the file has been stored.
    gateway.server.faults.refuse("Node_SetNodeInfo");
    tap("save_btn");
    expectMessage("Error", "Error saving the picture, please try again");
    tap("Edit Picture Source > back_button");

    type("name_tf", "Uplighter");
    tap("save_btn");
    finishRequests();
    // The rename that follows must not slip the rejected picture in with it.
    EXPECT_FALSE(gateway.device("Uplighter").node.picture.startsWith("server://"));

    editDevice("Uplighter");
    type("name_tf", "Torch");
    communications().closeConnection();
    tap("save_btn");
    expectMessage("Not connected", "Nothing was saved. Please connect to a Gateway.");
    EXPECT_EQ(textOf("name_tf"), "Torch");
}

// The gateway takes a blank name and falls back on a name of its own, which the app would call a refusal.
TEST_P(DeviceEditorJourney, ABlankNameIsRefusedBeforeAnythingIsSent)
{
    startInSampleHome();
    editDevice("Power-line modem");
    // Tries an empty name and one of blanks alone. Leaving and answering "Yes" saves by another
    // route, which has to apply the same check.
    for (const char *name : {"", "   "}) {
        type("name_tf", name);
        tap("save_btn");
        expectMessage("Missing data", "Please write a name for the device.");
        leave();
        tap("Yes");
        expectMessage("Missing data", "Please write a name for the device.");
        EXPECT_TRUE(isShowing("EditDeviceView"));
    }
    EXPECT_THAT(sent("Node_SetNodeInfo"), IsEmpty());

    // With a proper name the same editor saves and closes, so the refusals have not left it
    // blocked.
    type("name_tf", "Modem");
    tap("save_btn");
    finishRequests();
    EXPECT_FALSE(sees("message_popup"));
    EXPECT_FALSE(isShowing("EditDeviceView"));
    EXPECT_TRUE(gateway.findDevice("Modem"));
}

TEST_P(DeviceEditorJourney, AnUpgradeIsOfferedOnlyToItsModelAndOnlyWhileItIsNewer)
{
    startInSampleHome();
    editDevice("Ceiling light");
    waitFor("update_fw_btn");
    // The label shows versions in hexadecimal, so "1C" is the 0x1C that the simulated dimmer
    // holds.
    EXPECT_THAT(versions(), ElementsAre("Firmware Version: 1C", "File Version: 1C"));
    screenshot("device-editor");

    const auto upgrade = [&] {
        tap("update_fw_btn");
        tap("Yes");
    };
    const auto installed = [&] {
        return gateway.device<sim::Dimmer>("Ceiling light").value(sim::Dimmer::APPLICATION_VERSION);
    };
    gateway.server.faults.refuse("Sys_LoadOTAImageFromUrl");
    upgrade();
    expectMessage("Remote device upgrade", UPGRADE_REFUSED);
    // Allows the time in which an accepted upgrade is installed further below, so an unchanged
    // version means that none was started.
    clock.advance(10s);
    EXPECT_EQ(installed(), 0x1C);
    gateway.server.faults.drop("Sys_LoadOTAImageFromUrl");
    upgrade();
    expectMessage(AwaitedAnswer::TITLE, AwaitedAnswer::text("upgrade"));

    upgrade();
    expectMessage("Remote device upgrade", UPGRADE_TAKEN);
    // The offer disappears as soon as the upgrade is taken, before the device runs it, so it
    // cannot be ordered twice.
    EXPECT_FALSE(sees("update_fw_btn"));
    clock.advance(10s);
    EXPECT_EQ(installed(), 0x1D);
    leave();

    // What the device reports once the upgrade has been taken, not what it reported before.
    editDevice("Ceiling light");
    waitFor("Firmware Version: 1D\nFile Version: 1D");
    EXPECT_FALSE(sees("update_fw_btn"));
    // Two editors have been opened for this device, but the list was fetched once, so the second
    // used what the first had read.
    EXPECT_EQ(listRequests(), 1);

    editDevice("Floor lamp");
    waitFor("Firmware Version: 1C\nFile Version: 1C");
    finishRequests();
    // The lamp runs the same 1C as the ceiling light did, yet gets no offer. The version alone
    // does not decide, the model has to match too.
    EXPECT_FALSE(sees("update_fw_btn"));
}

// An error is no silence: it is told at once. Once the gateway takes the upgrade, the open editor shows
// what the device then runs.
TEST_P(DeviceEditorJourney, AnUpgradeTellsItsOutcomeAndTheNewVersionsInTheOpenEditor)
{
    startInSampleHome();
    editDevice("Ceiling light");
    waitFor("update_fw_btn");
    const auto upgrade = [&] {
        tap("update_fw_btn");
        tap("Yes");
    };
    // Makes the call end in an error, where `refuse` and `drop` stand for a negative answer and
    // for no answer.
    gateway.server.faults.fail("Sys_LoadOTAImageFromUrl");
    upgrade();
    // The bound of 2 seconds separates an immediate report from one that comes after the wait for
    // an answer has run out.
    waitFor(UPGRADE_REFUSED, 2s);
    tap("OK");
    EXPECT_THAT(versions(), ElementsAre("Firmware Version: 1C", "File Version: 1C"));

    upgrade();
    expectMessage("Remote device upgrade", UPGRADE_TAKEN);
    waitFor("Firmware Version: 1D\nFile Version: 1D", 30s);
    EXPECT_FALSE(sees("update_fw_btn"));
    EXPECT_FALSE(sees("upgrade_under_way"));
}

// The upgrade is the device's, not the editor's: an editor opened while the device installs it asks for
// no second one and shows what the device runs once it has.
TEST_P(DeviceEditorJourney, AnEditorOpenedWhileTheDeviceInstallsTheUpgradeWaitsForItsNewVersions)
{
    startInSampleHome();
    editDevice("Ceiling light");
    waitFor("update_fw_btn");
    tap("update_fw_btn");
    tap("Yes");
    expectMessage("Remote device upgrade", UPGRADE_TAKEN);
    leave();
    // The app forgets what it has read when it goes to the background or its link goes; the device is
    // installing all the same.
    CacheManager::Instance().clearAll();

    editDevice("Ceiling light");
    waitFor("Firmware Version: 1C\nFile Version: 1C");
    EXPECT_TRUE(sees("upgrade_under_way"));
    EXPECT_FALSE(sees("update_fw_btn"));
    waitFor("Firmware Version: 1D\nFile Version: 1D", 30s);
    EXPECT_FALSE(sees("upgrade_under_way"));
    EXPECT_FALSE(sees("update_fw_btn"));
    // Neither the second editor nor the cleared cache led to another order for the same device.
    EXPECT_THAT(sent("Sys_LoadOTAImageFromUrl"), SizeIs(1));
}

// A charger told to load an image says whether the gateway took the command, at once.
TEST_P(DeviceEditorJourney, AChargersImageTellsARefusalAtOnceAndSilenceAsSuch)
{
    startInSampleHome();
    editDevice("Car charger");
    waitFor("update_charger101_btn");
    finishRequests();
    // The label holds several versions, so the charger's own line is picked out by its beginning.
    // It is the reference for whether an image was loaded.
    const QString before = versions().filter("Charger Version").value(0);
    // An error and a negative answer must look alike to the user, so the same steps run for both.
    const std::function<void(sim::Faults &)> refusals[] = {
        [](sim::Faults &faults) { faults.fail("Node_ClusterCommand"); },
        [](sim::Faults &faults) { faults.refuse("Node_ClusterCommand"); },
    };
    for (const auto &refuse : refusals) {
        refuse(gateway.server.faults);
        tap("update_charger101_btn");
        waitFor(IMAGE_REFUSED, 2s);
        tap("OK");
        EXPECT_FALSE(sees("The charger has been told to load image 101."));
    }
    gateway.server.faults.drop("Node_ClusterCommand");
    tap("update_charger101_btn");
    expectMessage(AwaitedAnswer::TITLE, AwaitedAnswer::text());
    // A dropped command did not reach the charger, so its version must be the one noted at the
    // start.
    EXPECT_EQ(versions().filter("Charger Version").value(0), before);

    tap("update_charger101_btn");
    waitFor("The charger has been told to load image 101.", 2s);
    clock.advance(3s);
    EXPECT_NE(versions().filter("Charger Version").value(0), before);
}

TEST_P(DeviceEditorJourney, TheUpgradeStaysOfferedWhenTheEditorIsBuiltAgain)
{
    startInSampleHome();
    editDevice("Ceiling light");
    waitFor("update_fw_btn");
    // Covers the editor with another page and comes back to it, which is the first way in which it
    // may be built again.
    tap("manage_bindings_btn");
    finishRequests();
    tap("content_pane > back_button");
    finishRequests();
    EXPECT_TRUE(sees("update_fw_btn"));

    // Changes to the layout the test was not started in, so the phone run and the tablet run each
    // cross over once.
    resize(isTablet() ? PHONE_SIZE : TABLET_SIZE);
    finishRequests();
    ASSERT_TRUE(isShowing("EditDeviceView"));
    EXPECT_THAT(versions(), ElementsAre("Firmware Version: 1C", "File Version: 1C"));
    EXPECT_TRUE(sees("update_fw_btn"));
}

TEST_P(DeviceEditorJourney, VersionsAskedForByAClosedEditorServeTheNext)
{
    startInSampleHome();
    editDevice("Car charger");
    // Leaves at once, before the versions can have arrived. They come in during the next 3
    // seconds, and the second editor must show all three lines without waiting.
    leave();
    clock.advance(3s);
    editDevice("Car charger");
    EXPECT_THAT(versions(), SizeIs(3));
    screenshot("device-charger");

    auto &charger = gateway.device<sim::EvCharger>("Car charger");
    // Drops the commands recorded so far, so the counts below cover just the three buttons.
    charger.forgetFrames();
    // An image waits for the gateway's answer before another can be asked for.
    for (const char *button : {"update_charger100_btn", "update_charger101_btn", "update_evseforce_btn"}) {
        tap(button);
        finishRequests();
    }
    clock.advance(5s);
    // Each image is followed by a read of the charger's version.
    ASSERT_THAT(charger.frames(), SizeIs(5));
    // The fourth byte tells the images apart: the button for image 100 sends 0 and the one for
    // image 101 sends 1.
    EXPECT_EQ(charger.frames()[0].payload.value(3), 0);
    EXPECT_EQ(charger.frames()[1].payload.value(3), 1);
    EXPECT_EQ(charger.forcedUpdates(), 1);
}

// Each of the charger's commands waits for the gateway's answer, on a fast link and on a slow one: a hasty
// triple tap sends it once.
TEST_P(DeviceEditorJourney, AHastyTripleTapSendsAChargerCommandOnce)
{
    startInSampleHome();
    editDevice("Car charger");
    waitFor("update_evseforce_btn");
    clock.advance(3s);
    finishRequests();
    auto &charger = gateway.device<sim::EvCharger>("Car charger");
    // Without a delay the answer may come between the taps. With 700 ms, all three taps, made 60
    // ms apart, fall before it.
    for (const Milliseconds link : {0ms, 700ms}) {
        SCOPED_TRACE(link.count());
        gateway.server.faults.delay("Node_ClusterCommand", link);
        // Counted anew in each round, because the charger keeps its total over both.
        const int before = charger.forcedUpdates();
        taps("update_evseforce_btn", 3, 60ms);
        waitFor("The charger has been told to update its EVSE.");
        // Gives a second or third command time to arrive, so the count would show it.
        clock.advance(2s);
        finishRequests();
        EXPECT_EQ(charger.forcedUpdates(), before + 1);
        // Removes the delay planned for this round before the next one plans its own.
        gateway.server.faults.clear();
    }
}

// A charger that has loaded another image runs another version, which the editor then shows.
TEST_P(DeviceEditorJourney, AChargersNewImageShowsInItsVersion)
{
    startInSampleHome();
    editDevice("Car charger");
    waitFor("update_charger101_btn");
    const QString before = versions().filter("Charger Version").value(0);
    tap("update_charger101_btn");
    waitFor("The charger has been told to load image 101.");
    clock.advance(3s);
    const QString after = versions().filter("Charger Version").value(0);
    EXPECT_NE(after, before);
    // The new version must replace the old line. A second line for the charger would mean that it
    // was added instead.
    EXPECT_THAT(versions().filter("Charger Version"), SizeIs(1));
    leave();

    editDevice("Car charger");
    EXPECT_THAT(versions(), testing::Contains(after));

    // Left before the gateway answers, the editor that follows reads what the charger then runs.
    gateway.server.faults.delay("Node_ClusterCommand", 1s);
    // The editor is gone before the answer, so it cannot ask for the new version itself. The
    // editor opened next must end up with image 100 and not keep the version read before the
    // change.
    tap("update_charger100_btn");
    leave();
    editDevice("Car charger");
    waitUntil([&] { return versions().contains("Charger Version: 2.4.1 Image 100"); });
}

TEST_P(DeviceEditorJourney, ALoadControllerChangesItsGroupUnlessBothLoadsAreOn)
{
    startInSampleHome();
    // The app's shared description of the pump. Setting its components here acts like reports from
    // the device, without any command being sent.
    const auto pump = DeviceDescriptorManager::Instance().extendDevice(device("Pool pump"));
    const auto switchLoads = [&](const QString &token) {
        // Sets both loads to the same state and lets the app take it in before the button is
        // tried.
        for (const char *load : {"Load 1", "Load 2"})
            pump->component(load)->updateValue({.value = token});
        clock.advance(2s);
    };
    // Reads the choice from the app's stored settings under the device's address, so the test sees
    // what would outlast the editor.
    const auto storedGroup = [&] {
        return PersistenceController::Instance()
            .load("group_" + QString::number(pump->deviceAddress))
            .toInt();
    };
    switchLoads("on_val");
    editDevice("Pool pump");
    EXPECT_EQ(textOf("active_group_name"), "Load 1, Load 2, Event participation");
    screenshot("device-groups");
    tap("toggle_controls_btn");
    // With both loads on, the change is refused, and the expected text comes from the description
    // itself.
    expectMessage("Control group", pump->getNextGroupUnavailableMessage());

    switchLoads("off_val");
    tap("toggle_controls_btn");
    EXPECT_EQ(textOf("active_group_name"), "Speed");
    // The button steps through the groups and wraps around: the first tap stores group 2, and the
    // second returns to group 1.
    EXPECT_EQ(storedGroup(), 2);
    tap("toggle_controls_btn");
    EXPECT_EQ(storedGroup(), 1);
}

// The save closes the editor once it has landed, so nothing typed while it is on its way may get in and
// be dropped with the editor unsaved.
TEST_P(DeviceEditorJourney, TypingWhileASaveIsOnItsWayIsNotLostWhenItLands)
{
    // An editor to try: the view's class name, how to open it, the field to type in and the
    // gateway call that its save makes.
    struct Case
    {
        const char *view;
        std::function<void()> open;
        const char *field;
        const char *method;
    };
    const Case cases[] = {
        {"EditAreaView", [&] { open<EditAreaView>(area("Kitchen")); }, "name_field", "Areas_EditArea"},
        {"EditDeviceView", [&] { editDevice("Floor lamp"); }, "name_tf", "Node_SetNodeInfo"},
    };
    startInSampleHome();
    for (const Case &editor : cases) {
        SCOPED_TRACE(editor.view);
        editor.open();
        type(editor.field, "Saved name");
        // The delay opens a gap of 2 seconds between the tap and the answer, in which the lock on
        // the field and on Save can be seen.
        gateway.server.faults.delay(editor.method, 2s);
        tap("save_btn");
        EXPECT_TRUE(isShowing(editor.view));
        EXPECT_FALSE(isEnabled(editor.field));
        EXPECT_FALSE(isEnabled("save_btn"));

        clock.advance(2s);
        finishRequests();
        EXPECT_FALSE(isShowing(editor.view));
    }
}

// The popup of a removal can be closed while the removal is on its way: the editor, which leaves with the
// device, takes nothing typed until the outcome, and takes it again after a refusal.
TEST_P(DeviceEditorJourney, NothingIsTypedIntoAnEditorWhileItsDeviceIsBeingRemoved)
{
    startInSampleHome();
    editDevice("Floor lamp");
    // Confirms the removal and then closes its popup while the request is still unanswered. The
    // form must stay locked even though nothing covers it any more.
    const auto remove = [&] {
        command("remove_dev");
        tap("Yes");
        tap("ok_button0");
        EXPECT_FALSE(isEnabled("name_tf"));
    };
    gateway.server.faults.refuse("Node_LeaveNetwork");
    remove();
    expectMessage("Delete Device", "The device could not be deleted, please try again.");
    // After the refusal the device stays, so its editor has to accept typing again.
    EXPECT_TRUE(isEnabled("name_tf"));

    // After a silence the editor is the user's again, and what is typed then stays when the device goes.
    gateway.server.freeze();
    remove();
    waitFor(AwaitedAnswer::text("removal"));
    tap("OK");
    type("name_tf", "Porch lamp");
    gateway.server.thaw();
    expectMessage("Delete Device", "Device deleted.");
    EXPECT_FALSE(gateway.findDevice("Floor lamp"));
    // The device is gone, but the text was typed after the silence had been told. The editor
    // therefore stays open and does not discard it.
    EXPECT_EQ(textOf("name_tf"), "Porch lamp");

    // Untouched since, it leaves with its device.
    editDevice("Ceiling light");
    // A `QPointer` turns null when its object is destroyed, so the last check shows that the
    // editor was really deleted and not just covered by another view.
    const QPointer<View> editor = app->contentActiveView();
    gateway.server.faults.delay("Node_LeaveNetwork", 2s);
    remove();
    clock.advance(2s);
    expectMessage("Delete Device", "Device deleted.");
    finishRequests();
    EXPECT_FALSE(editor);
}

IN_BOTH_LAYOUTS(DeviceEditorJourney);

} // namespace

#include "journeys/harness/Journey.h"
#include "shared/UserMessages.h"
#include "shared/controllers/DeviceDescriptorManager.h"
#include "shared/controllers/PersistenceController.h"
#include "shared/controllers/gateway/GatewayConnection.h"
#include "shared/templates/ComponentTemplate.h"
#include "simulator/GeneratedHome.h"
#include "simulator/SampleHome.h"
#include "simulator/devices/zigbee/Dimmer.h"
#include "ui/views/AwaitedAnswer.h"
#include "ui/views/areas/devices/AreaDevicesView.h"
#include "ui/views/settings/ConnectionProgress.h"

#include <QSignalSpy>
#include <QTextLayout>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr auto LAMP_SWITCH = "Floor lamp > toggle_button_device";

/// The lines into which a wrapping label breaks its text, as its own layout does.
QStringList linesOf(const QQuickItem &label)
{
    const QString text = label.property("text").toString();
    QTextLayout layout(text, label.property("font").value<QFont>());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.width());
        lines.append(text.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

class DeviceListJourney : public Journey
{
protected:
    static QQuickItem &contentOf(QQuickItem &list)
    {
        return *list.property("contentItem").value<QQuickItem *>();
    }

    DeviceItemRenderer &row(const QString &name)
    {
        return *find("device_list > " + name).property("device").value<DeviceItemRenderer *>();
    }

    void chooseFromMenu(const QString &entry)
    {
        tap("area_devices > Menu");
        tap(entry);
    }

    qsizetype devicesAsked() const
    {
        return std::ranges::count_if(gateway.devices(),
                                     [](auto *device) { return !device->frames().isEmpty(); });
    }

    sim::Switch &lamp() const { return gateway.device<sim::Switch>("Floor lamp"); }
};

TEST_P(DeviceListJourney, TheDevicesFollowTheirRowsAndTheRowsTheirDevices)
{
    startInSampleHome();
    auto &light = gateway.device<sim::Dimmer>("Ceiling light");
    openArea("Living Room");
    EXPECT_THAT(texts("Ceiling light"), ElementsAre("Ceiling light", "70%"));
    EXPECT_THAT(texts("Floor lamp"), ElementsAre("Floor lamp", "On"));
    EXPECT_EQ(sees("area_devices > back_button"), !isTablet());
    clock.advance(10s);
    screenshot("device-list");

    // A tap on a control opens nothing, even while that is waiting.
    const QSignalSpy opened(&row("Floor lamp"), &DeviceItemRenderer::clicked);
    tap(LAMP_SWITCH);
    EXPECT_FALSE(isEnabled(LAMP_SWITCH));
    tap("Floor lamp > component_holder");
    waitFor("Floor lamp > Off");
    EXPECT_FALSE(lamp().isOn());
    // Once the rest of a hasty gesture would have come.
    waitUntil([&] { return isEnabled(LAMP_SWITCH); });
    EXPECT_EQ(opened.count(), 0);

    slide("Ceiling light", 0.2);
    waitFor("Ceiling light > 20%");
    EXPECT_EQ(light.level(), 51);
    clock.advance(1s);

    const QSignalSpy redrawn(&row("Floor lamp"), &DeviceItemRenderer::changed);
    light.setLevel(255);
    EXPECT_EQ(find("Ceiling light > slider").property("position"), 1);
    EXPECT_EQ(row("Ceiling light").property("glowStrength"), 10);
    EXPECT_EQ(redrawn.count(), 0);
    lamp().setOn(true);
    EXPECT_TRUE(isChecked(LAMP_SWITCH));

    lamp().setReporting(false);
    lamp().setOn(false);
    if (isTablet())
        tap("tile_group > Living Room");
    else
        chooseFromMenu("Refresh");
    waitFor("Floor lamp > Off", 1s);

    tap("Floor lamp");
    EXPECT_EQ(opened.count(), 1);
}

TEST_P(DeviceListJourney, AnUnreachableDeviceIsRetriedByATap)
{
    startInSampleHome();
    lamp().setMuted(true);
    openArea("Living Room");
    EXPECT_TRUE(sees("Floor lamp > busy_indicator"));
    EXPECT_EQ(textOf("Floor lamp > device_state"), DeviceItemRenderer::READING);
    // What is tapped goes out ahead of the reads.
    EXPECT_TRUE(isEnabled(LAMP_SWITCH));
    screenshot("device-list-waiting");

    waitFor("Floor lamp > retry_label");
    EXPECT_THAT(texts("Floor lamp"), ElementsAre("Floor lamp", "Unreachable device, \n press for retry"));
    EXPECT_FALSE(sees("Floor lamp > busy_indicator"));
    screenshot("device-list-unreachable");

    const QSignalSpy opened(&row("Floor lamp"), &DeviceItemRenderer::clicked);
    lamp().setMuted(false);
    tap("Floor lamp");
    waitFor("Floor lamp > On", 1s);
    EXPECT_TRUE(isEnabled(LAMP_SWITCH));
    EXPECT_EQ(opened.count(), 0);
}

TEST_P(DeviceListJourney, TheRowsCatchUpAfterAReconnection)
{
    startInSampleHome();
    openArea("Living Room");
    gateway.server.closeLinks();
    lamp().setOn(false);
    waitFor("area_devices > Attempting connection...");
    waitFor("Floor lamp > Off", 5s);
    waitUntilGone("area_devices > activity_group");

    tap(LAMP_SWITCH);
    waitUntil([&] { return lamp().isOn(); });

    gateway.server.setOnline(false);
    waitFor("area_devices > " + offlineText(GatewayConnection::FIRST_LOOK_DELAY));
}

// The switch went out and the gateway never answered: the lamp may or may not have switched, so the row
// says so, not that the device is unreachable, and reads the lamp again once the link is back.
TEST_P(DeviceListJourney, ASwitchThatMeetsSilenceIsReadAgainWhenTheLinkIsBack)
{
    startInSampleHome();
    openArea();
    waitFor("Floor lamp > On");
    lamp().setReporting(false);
    gateway.server.faults.drop("Node_ClusterCommand", sim::ALWAYS);
    tap(LAMP_SWITCH);
    waitFor("Floor lamp > no_answer_label", 15s);
    EXPECT_THAT(texts("Floor lamp"), ElementsAre("Floor lamp", AwaitedAnswer::TITLE));
    EXPECT_FALSE(sees("Floor lamp > retry_label"));
    EXPECT_TRUE(isChecked(LAMP_SWITCH));
    EXPECT_FALSE(sees("Ceiling light > no_answer_label"));
    screenshot("device-list-unanswered");

    // Meanwhile the lamp was switched at the wall, and tells nobody.
    lamp().setOn(false);
    gateway.server.faults.clear();
    gateway.server.closeLinks();
    waitUntil([&] { return communications().IsConnected(); });
    waitFor("Floor lamp > Off", 5s);
    EXPECT_FALSE(sees("Floor lamp > no_answer_label"));
    EXPECT_FALSE(isChecked(LAMP_SWITCH));
}

// A switch that waits behind a slow request when the link goes never leaves: the lamp is as it was, so the
// row shows its last known state and the user hears that there is no connection, not that the gateway kept
// silent.
TEST_P(DeviceListJourney, ASwitchQueuedWhenTheLinkGoesIsToldNotSent)
{
    startInSampleHome();
    openArea();
    waitFor("Floor lamp > On");
    finishRequests();
    gateway.server.freeze();
    communications().pingController(0, true);
    clock.advance(100ms);
    tap(LAMP_SWITCH);
    clock.advance(100ms);
    gateway.server.closeLinks();
    waitFor(ComponentTemplate::NOT_SENT_TITLE, 2s);
    EXPECT_EQ(app->messagePopup()->message(), UserMessages::NO_CONNECTION);
    EXPECT_FALSE(sees("Floor lamp > no_answer_label"));
    EXPECT_TRUE(isChecked(LAMP_SWITCH));
    tap("OK");
    gateway.server.thaw();
    waitUntil([] { return communications().IsConnected(); });
    finishRequests();
    EXPECT_FALSE(sees("Floor lamp > no_answer_label"));
    EXPECT_TRUE(lamp().isOn());
}

// Reads that went out over a link that then went are never answered. Once the gateway is back, the rows
// read at once rather than at their next retry, up to 15 s later, also those of devices that read their
// parts one after another.
TEST_P(DeviceListJourney, RowsWhoseReadsWentWithTheLinkReadOnceTheGatewayIsBack)
{
    startInSampleHome();
    if (!isTablet())
        tap("areas_tab");
    gateway.server.freeze();
    tap("Living Room");
    clock.advance(1s);
    settle();
    gateway.server.setOnline(false);
    clock.advance(1s);
    settle();
    gateway.server.thaw();
    gateway.server.setOnline(true);
    ASSERT_TRUE(clock.advanceUntil([] { return communications().IsConnected(); }, 1min));
    clock.advance(3s);
    finishRequests();
    settle();
    EXPECT_THAT(texts("device_list"), testing::Not(testing::Contains(DeviceItemRenderer::READING)));
    EXPECT_FALSE(sees("device_list > busy_indicator"));
}

// A silent device's row asks again and again, also during an outage, where its reads go nowhere: only a
// command that the user gave is told as not sent.
TEST_P(DeviceListJourney, ReadsDuringAnOutageAreNoCommandsThatWereNotSent)
{
    startInSampleHome();
    sim::Device &outlet = gateway.device<sim::Device>("Media outlet");
    outlet.setMuted(true);
    openArea("Living Room");
    gateway.server.setOnline(false);
    outlet.setMuted(false);
    clock.advance(40s);
    settle();
    EXPECT_FALSE(app->messagePopup()->isOpen()) << app->messagePopup()->message().toStdString();
    gateway.server.setOnline(true);
    ASSERT_TRUE(clock.advanceUntil([] { return communications().IsConnected(); }, 1min));
    clock.advance(3s);
    finishRequests();
    settle();
    EXPECT_FALSE(app->messagePopup()->isOpen()) << app->messagePopup()->message().toStdString();
    EXPECT_THAT(texts("device_list"), testing::Not(testing::Contains(DeviceItemRenderer::READING)));
}

// What a gateway names or says shows as one line of printable text, and no control in it turns round what
// follows: "evil.exe\u202Egnp." would read "evil.exe.png".
TEST_P(DeviceListJourney, APeersNamesAndMessagesShowAsOneLineOfPrintableText)
{
    sim::installGeneratedHome(gateway, {});
    gateway.addDevice({.address = 5, .model = "Mystery", .name = u"evil.exe\u202Egnp."_qs});
    gateway.addDevice({.address = 6, .model = "Mystery", .name = u"Two\nlines"_qs});
    gateway.addDevice({.address = 7, .model = "Mystery", .name = u"Bell\u0007 \u2067ring"_qs});
    gateway.home.areas.add({.name = u"Hall\u202E 1st floor"_qs, .nodes = {5, 6, 7}});
    startConnected();
    EXPECT_TRUE(sees(u"Hall\uFFFD 1st floor"_qs));
    openArea(u"Hall\uFFFD 1st floor"_qs);
    EXPECT_EQ(textOf("area_devices > title_label"), u"Hall\uFFFD 1st floor"_qs);
    EXPECT_THAT(texts("device_list"), testing::UnorderedElementsAre(u"evil.exe\uFFFDgnp."_qs, "Two lines",
                                                                    u"Bell\uFFFD \uFFFDring"_qs));

    gateway.sendMessage(u"Press the button\non the device\u202E"_qs);
    waitFor(u"Press the button on the device\uFFFD"_qs);
    EXPECT_EQ(app->messagePopup()->title(), "Message from Gateway");
}

TEST_P(DeviceListJourney, TheListFollowsItsAreaAndTheNetwork)
{
    sim::installGeneratedHome(gateway, {});
    gateway.addDevice({.address = 5, .model = "Mystery", .name = "First"});
    gateway.addDevice({.address = 6, .model = "Mystery", .name = "Second"});
    gateway.addDevice({.address = 7, .model = "Messenger", .name = "Mail"});
    gateway.home.areas.add({.name = "Hall", .nodes = {6, 7, 5}});
    startConnected();
    openArea("Hall");
    EXPECT_THAT(texts("device_list"), ElementsAre("Second", "First"));

    // The list is built anew from the record that it was opened with, which is outdated by then.
    Area renamed = dynamic_cast<AreaDevicesView &>(*app->contentActiveView()).area();
    renamed.areaName = "Porch";
    app->pushContentView<EmptyView>();
    communications().saveOrUpdate(renamed);
    finishRequests();
    app->popContentView();
    EXPECT_EQ(textOf("area_devices > title_label"), "Porch");

    gateway.removeDevice(6);
    EXPECT_THAT(texts("device_list"), IsEmpty());
    waitFor("First");
    EXPECT_FALSE(sees("Second"));

    communications().removeDeviceFromArea({.deviceAddress = 7}, renamed);
    communications().removeDeviceFromArea({.deviceAddress = 5}, renamed);
    // The empty page says it, and the strip does not say it again.
    waitFor("No devices yet");
    EXPECT_FALSE(sees("There are no devices configured for this area."));
    EXPECT_THAT(texts("device_list"), IsEmpty());
    screenshot("device-list-empty");
}

TEST_P(DeviceListJourney, ADiscoveryIsAskedForOnceAndCountedDownByTheGateway)
{
    startInSampleHome();
    openArea();
    tap("area_devices > Menu");
    EXPECT_FALSE(sees("add_existing_device"));
    EXPECT_FALSE(sees("Stop Discovering"));
    tap("Add a Device");
    tap("Discover Devices");
    tap("No");
    finishRequests();
    EXPECT_FALSE(gateway.isJoiningPermitted());

    chooseFromMenu("Add a Device");
    tap("Discover Devices");
    tap("Yes");
    waitFor("Gateway > 249");
    EXPECT_THAT(sent("Node_PermitJoin"), ElementsAre(ElementsAre("65532", "250")));
    waitFor("Gateway > 240");
    tap("area_devices > Menu");
    screenshot("device-list-menu");
    tap("Stop Discovering");
    tap("Yes");
    finishRequests();
    EXPECT_FALSE(gateway.isJoiningPermitted());
    EXPECT_THAT(texts("device_list > Gateway"), ElementsAre("Gateway"));

    chooseFromMenu("Add a Device");
    tap("Discover Devices");
    EXPECT_FALSE(sees("message_popup"));
    waitUntil([&] { return gateway.isJoiningPermitted(); });
}

// A network that the gateway keeps closed ends the discovery and is told; one that the gateway answered in
// silence may be open all the same, and its countdown goes on.
TEST_P(DeviceListJourney, ADiscoveryThatTheGatewayRefusesEndsAndSaysSo)
{
    startInSampleHome();
    openArea();
    PersistenceController::Instance().save(PersistenceController::DISC_NOTIFY, "yes");
    using Fault = void (*)(sim::Faults &);
    for (const Fault fault : {+[](sim::Faults &faults) { faults.refuse("Node_PermitJoin"); },
                              +[](sim::Faults &faults) { faults.fail("Node_PermitJoin"); }}) {
        fault(gateway.server.faults);
        chooseFromMenu("Add a Device");
        tap("Discover Devices");
        waitFor("The gateway did not open its network for new devices, please try again.", 3s);
        EXPECT_FALSE(communications().InDiscovery());
        tap("OK");
        clock.advance(5s);
        EXPECT_FALSE(sees("Gateway > 245"));
    }

    gateway.server.faults.drop("Node_PermitJoin");
    chooseFromMenu("Add a Device");
    tap("Discover Devices");
    waitFor(AwaitedAnswer::text());
    tap("OK");
    EXPECT_TRUE(communications().InDiscovery());
}

// The sample home has a switch nearby that joins once the network is open.
TEST_P(DeviceListJourney, ADeviceThatJoinsDuringADiscoveryIsNamed)
{
    startInSampleHome();
    const qsizetype before = gateway.devices().size();
    openArea();
    chooseFromMenu("Add a Device");
    tap("Discover Devices");
    tap("Yes");
    waitUntil([&] { return gateway.devices().size() > before; });
    finishRequests();
    const std::optional<Device> joined = communications().getDevice(gateway.devices().last()->node.address);
    ASSERT_TRUE(joined);
    const QString notice = joined->deviceName + " has joined the network.";
    EXPECT_TRUE(sees(notice));
    screenshot("device-list-joined");
    showDevice(joined->deviceName);

    tap("notifications_handle");
    EXPECT_TRUE(sees(notice));
}

// Wherever the user is, the window tells that a discovery runs, and names each device that joins for as long
// as it runs; a notification names it too.
TEST_P(DeviceListJourney, ADeviceThatJoinsIsNamedWhereTheUserIs)
{
    startInSampleHome();
    const qsizetype before = gateway.devices().size();
    openArea("Garage");
    EXPECT_FALSE(sees("discovery_line"));
    chooseFromMenu("Add a Device");
    tap("Discover Devices");
    tap("Yes");
    clock.advance(2s);
    EXPECT_TRUE(sees("discovery_line"));
    const auto secondsLeft = [&] { return communications().DiscoveryCurrentTime(); };
    EXPECT_EQ(textOf("discovery_line > discovery_text"),
              QString("Device Discovery: %1 secs left").arg(secondsLeft()));
    waitUntil([&] { return gateway.devices().size() > before; });
    finishRequests();
    const std::optional<Device> joined = communications().getDevice(gateway.devices().last()->node.address);
    ASSERT_TRUE(joined);
    const QString notice = joined->deviceName + " has joined the network.";
    for (const Milliseconds later : {0s, 15s, 10s}) {
        clock.advance(later);
        EXPECT_EQ(textOf("discovery_line > discovery_text"),
                  QString("Device Discovery: %1 secs left. %2").arg(secondsLeft()).arg(notice));
    }
    screenshot("garage-joined");

    tap("notifications_handle");
    EXPECT_TRUE(sees("notifications_list > " + notice));
    press(Qt::Key_Escape);

    // Once the network closes, the line goes.
    clock.advance(std::chrono::seconds(secondsLeft() + 1));
    EXPECT_FALSE(communications().InDiscovery());
    EXPECT_FALSE(sees("discovery_line"));
}

TEST_P(DeviceListJourney, ARowJoinsARunningIdentifyAndAsksForAMissingModel)
{
    sim::installSampleHome(gateway);
    const quint16 address = lamp().node.address;
    auto &stranger = gateway.addDevice({.model = "QK-Switch", .name = "Stranger", .modelKnown = false});
    startConnected();
    DeviceDescriptorManager::Instance()
        .extendDevice(communications().getDevice(address))
        ->startIdentifyTimer(9s);
    openArea();
    showDevice("Floor lamp");
    waitFor("Floor lamp > 5");
    screenshot("device-list-identify");
    waitUntilGone("device_identify", 6s);

    showDevice("Stranger");
    EXPECT_THAT(stranger.frames(), SizeIs(1));
}

TEST_P(DeviceListJourney, OnlyTheRowsThatStayNearTheScreenAskTheirDevices)
{
    sim::installGeneratedHome(gateway, {.devices = 500});
    startConnected();
    openArea();
    const qsizetype screenful = devicesAsked();
    EXPECT_GT(screenful, 3);
    EXPECT_LT(screenful, 20);

    const QString last = gateway.devices().last()->node.name;
    showDevice(last);
    EXPECT_THAT(gateway.devices().last()->frames(), testing::Not(IsEmpty()));
    EXPECT_LT(devicesAsked(), 40);
    EXPECT_LT(texts("device_list").size(), 60);
}

// A row that changes its height once the list has placed it moves the rows after it, so that the list
// lays out and builds rows anew, and may never come to rest. Spun through the list and back, the wheel
// leaves every row as high as it was placed until its device tells something new.
TEST_P(DeviceListJourney, AFastWheelPlacesEachRowAtTheHeightThatItKeeps)
{
    startInSampleHome();
    openArea();
    QQuickItem &list = find("device_list");
    const AbstractRowModel &rows = *dynamic_cast<AreaDevicesView &>(*app->contentActiveView()).rows();
    const int deviceRole = rows.roleNames().key("device");
    int built = 0;
    QStringList moved;
    const QObject watch; // Ends the watching with the test.
    for (int index = 0; index < rows.count(); ++index) {
        auto *row = rows.data(rows.index(index), deviceRole).value<DeviceItemRenderer *>();
        QObject::connect(
            row, &DeviceItemRenderer::controlsChanged, &watch, [&, row, most = 10 * rows.count()] {
                // Fails where the list would otherwise build rows for ever.
                if (++built > most)
                    qFatal("The list keeps building rows");
                const QList<QQuickItem *> items = contentOf(list).childItems();
                const auto item = std::ranges::find_if(items, [row](const QQuickItem *item) {
                    return item->property("device").value<QObject *>() == row;
                });
                ASSERT_NE(item, items.end());
                auto placed = std::make_shared<bool>(false);
                QObject::connect(*item, &QQuickItem::yChanged, &watch, [placed] { *placed = true; });
                QObject::connect(row, &DeviceItemRenderer::changed, &watch, [placed] { *placed = false; });
                QObject::connect(*item, &QQuickItem::heightChanged, &watch, [&moved, placed, row] {
                    if (*placed)
                        moved.append(row->name());
                });
            });
    }

    wheel("device_list", -200);
    clock.advance(2s);
    finishRequests();
    wheel("device_list", 50);
    EXPECT_THAT(moved, IsEmpty());
    EXPECT_GT(built, 20);

    // The window answers at once.
    if (!isTablet()) {
        tap("back_button");
        EXPECT_TRUE(sees("tile_group"));
    }
}

// What a plug measures follows its switch: a reading that the switch made stale is not shown, also where the
// device doesn't report it by itself.
TEST_P(DeviceListJourney, APlugsReadingsFollowItsSwitch)
{
    startInSampleHome();
    openArea("Living Room");
    auto &plug = gateway.device<sim::Switch>("TV plug");
    const auto readsAfter = [&](bool on) {
        tap("TV plug > toggle_button_device");
        waitUntil([&] { return plug.isOn() == on; });
        clock.advance(3s);
        finishRequests();
        return textOf("TV plug > device_description").replace(QChar(0xA0), u' ');
    };
    showDevice("TV plug");
    EXPECT_EQ(textOf("TV plug > device_description").replace(QChar(0xA0), u' '),
              "86.4 kWh / 0.14 kW / 1.1 A");
    EXPECT_EQ(readsAfter(false), "86.4 kWh / 0 kW / 0.0 A");
    EXPECT_EQ(readsAfter(true), "86.4 kWh / 0.14 kW / 1.1 A");

    // The same when the plug is switched at its own button.
    plug.setOn(false);
    clock.advance(3s);
    finishRequests();
    EXPECT_EQ(textOf("TV plug > device_description").replace(QChar(0xA0), u' '), "86.4 kWh / 0 kW / 0.0 A");
}

// A row's texts may wrap, but a line never ends on a number, or on the stroke of a unit, whose rest starts
// the next line: "Price: 12.34¢/" over "kWh", or "1.1" over "A".
TEST_P(DeviceListJourney, AUnitNeverWrapsAwayFromItsNumber)
{
    startInSampleHome();
    openArea();
    static const QRegularExpression CUT(R"([\d/]\s*$)");
    int wrapped = 0;
    for (const Device &device : loadDevices()) {
        // The list leaves out the gateway's mail service.
        if (device.modelId == "Messenger")
            continue;
        showDevice(device.deviceName);
        clock.advance(2s);
        finishRequests();
        QQuickItem &row = find("device_list > " + device.deviceName);
        for (const QQuickItem *label : row.findChildren<QQuickItem *>()) {
            if (!label->isVisible()
                || !QStringList{"device_description", "desc_2_tf", "desc_3_tf"}.contains(label->objectName()))
                continue;
            const QStringList lines = linesOf(*label);
            wrapped += lines.size() > 1;
            for (qsizetype i = 0; i + 1 < lines.size(); ++i)
                EXPECT_FALSE(CUT.match(lines[i]).hasMatch())
                    << device.deviceName << ": " << lines.join(" | ");
        }
    }
    if (!isTablet())
        EXPECT_GT(wrapped, 0) << "some texts wrap at this width";
    showDevice("Electricity meter");
    screenshot("device-list-units");
}

IN_BOTH_LAYOUTS(DeviceListJourney);

} // namespace

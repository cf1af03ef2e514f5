#include "journeys/harness/Journey.h"
#include "simulator/SampleHome.h"

#include <QRegularExpression>

namespace {

/// A tap, and the class of the view that it must lead to.
struct Stop
{
    QString target;
    QString view;
    std::vector<Stop> further = {};
};

/// Goes through the sample home by taps alone, and leaves a picture of each screen as `tour-<name>`.
class TourJourney : public Journey
{
protected:
    TourJourney() { sim::installSampleHome(gateway); }
    void SetUp() override { startConnected(web().settings()); }

    QString shownView() const { return app->contentActiveView()->metaObject()->className(); }

    /// Taps, gets past the PIN and hints, and lets the screen come to rest.
    void go(const QString &target)
    {
        tap(target);
        if (sees("pin_popup")) {
            type("pin_txt", sim::SAMPLE_PIN.toString());
            tap("OK");
        }
        if (sees("Hint"))
            tap("OK");
        // A new wizard or scene counts as changed, and the menu pane asks before it takes its place.
        if (sees("message_popup > No"))
            tap("No");
        finishRequests();
        clock.advance(1s); // The devices answer after the gateway.
        waitUntilGone("busy_indicator", BoundedWait::LIMIT);
        EXPECT_FALSE(sees(BoundedWait::NO_ANSWER)) << target;
    }

    void picture(const QString &name)
    {
        screenshot("tour-" + name.toLower().replace(QRegularExpression("[^a-z0-9]+"), "-"));
    }

    /// On a tablet, a view that the menu pane has opened stays until the next one takes its place.
    void leave()
    {
        const QString back = isTablet() ? "content_pane > back_button" : "back_button";
        if (!sees(back))
            return;
        go(back);
        if (sees("No"))
            go("No");
    }

    void visit(const std::vector<Stop> &stops)
    {
        for (const Stop &stop : stops) {
            SCOPED_TRACE(stop.target.toStdString());
            if (stop.target.startsWith("menu: "))
                tap("home > Menu");
            const QString target = QString(stop.target).remove("menu: ");
            go(target);
            ASSERT_EQ(shownView(), stop.view);
            picture(target);
            visit(stop.further);
            leave();
        }
    }

    /// A row leads to the device's editor, straight or through the device's own view.
    void visitDevice(const QString &name)
    {
        SCOPED_TRACE(name.toStdString());
        showDevice(name);
        go("device_list > " + name);
        picture("device-" + name);
        if (shownView() != "EditDeviceView") {
            go(sees("edit_dev_btn") ? "edit_dev_btn" : "edit_device");
            ASSERT_EQ(shownView(), "EditDeviceView");
            leave();
        }
        EXPECT_TRUE(sees(name));
        leave();
        ASSERT_EQ(shownView(), "AreaDevicesView");
    }
};

TEST_P(TourJourney, EveryAreaAndDeviceOpens)
{
    QSet<QString> visited{"Messenger"}; // No list shows it.
    const auto visitArea = [&](const QString &area, const QList<quint16> &addresses) {
        go("tile_group > " + area);
        ASSERT_EQ(shownView(), "AreaDevicesView");
        picture("area-" + area);
        for (const quint16 address : addresses) {
            const QString name = gateway.device(address).node.name;
            if (!visited.contains(name))
                visitDevice(*visited.insert(name));
        }
        leave();
    };

    for (const sim::Area &area : gateway.home.areas)
        visitArea(area.name, area.nodes);
    QList<quint16> all;
    for (const sim::Device *device : gateway.devices())
        all.append(device->node.address);
    visitArea("All Devices", all);
}

TEST_P(TourJourney, EveryTabAndEntryLeadsToItsScreen)
{
    visit({
        {"menu: Add an Area", "EditAreaView"},
        {"Kitchen",
         "AreaDevicesView",
         {{"Edit Area", "EditAreaView"},
          {"Coffee maker",
           "EditDeviceView",
           {{"Areas with this device", "AreaDeviceRelationView"}, {"Links", "BindingsView"}}}}},
        {"All Devices",
         "AreaDevicesView",
         {{"Energy coordinator",
           "EditDeviceView",
           {{"settings_btn", "Dev_SECoordinatorView"},
            {"Network topology", "TopologyView"},
            {"Registered devices", "RegisterDevicesListView"}}}}},
    });

    go("wizards_tab");
    picture("wizards");
    visit({
        {"menu: Add a Wizard", "EditActionView"},
        {"Weekday wake-up",
         "EditActionView",
         {{"condition_summary", "EditConditionView"},
          {"New condition", "EditConditionView"},
          {"Soft light", "EditEffectView"},
          {"New effect", "EditEffectView"}}},
    });

    go("scenes_tab");
    picture("scenes");
    visit({
        {"menu: Add a Scene",
         "EditSceneView",
         {{"New controller", "EditSceneControllerView"}, {"New responder", "EditSceneResponderView"}}},
        {"Movie night",
         "EditSceneView",
         {{"controllers_list > device_name", "EditSceneControllerView"},
          {"responders_list > device_name", "EditSceneResponderView"}}},
    });

    go("account_tab");
    EXPECT_TRUE(sees("Log In"));
    picture("account");

    go("areas_tab");
    EXPECT_THAT(find("tile_group").property("contentX").toReal(), testing::Lt(0)) << "The tiles are cut off";
    picture("areas");

    tap("home > Menu");
    go("Settings");
    picture("gateways");
    visit({{"server_list > Home",
            "EditSettingsView",
            {{"Security", "SecuritySettingsView"},
             {"Location", "LocationSettingsView"},
             {"Network", "NetworkSettingsView"},
             {"Information", "InfoView"}}}});
}

IN_BOTH_LAYOUTS(TourJourney);

} // namespace

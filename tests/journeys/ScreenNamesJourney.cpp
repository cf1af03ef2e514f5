#include "journeys/harness/Journey.h"
#include "ui/views/areas/devices/EditDeviceView.h"

namespace {

/// What assistive tools read out, screen by screen of the sample home.
class ScreenNamesJourney : public Journey
{
protected:
    /// Every control that the keyboard reaches on the window says whose it is and what it does: no two
    /// share a name, and none is a bare word that could be anyone's.
    void expectNamedApart(const QString &screen)
    {
        SCOPED_TRACE(screen.toStdString());
        static const QStringList BARE{"Edit",   "Done",  "Menu",    "Back",          "Enabled", "Disabled",
                                      "And",    "Or",    "Save",    "Delete",        "Cancel",  "Identify",
                                      "Remove", "Hours", "Minutes", "Change picture"};
        QStringList seen;
        for (const QString &name : controlNames()) {
            EXPECT_FALSE(name.isEmpty());
            EXPECT_FALSE(BARE.contains(name)) << name.toStdString();
            EXPECT_FALSE(seen.contains(name)) << name.toStdString() << " twice";
            seen += name;
        }
        EXPECT_GT(seen.size(), 2);
    }

    /// Back from a view opened over an area's list, to the home screen's tabs.
    void backToTheTabs()
    {
        app->popContentView();
        settle();
        if (!isTablet())
            app->popContentView();
        settle();
    }

    /// The controls of a device's row, or of its view, say which device and which of its parts they work,
    /// as the user reads them.
    void expectNamedForDevice(const QString &device, const QStringList &names)
    {
        // A model's components are ordered by a letter and an underscore, which no user reads.
        static const QRegularExpression ORDER_PREFIX("\\b[A-Z]_");
        for (const QString &name : names) {
            if (!name.startsWith(device))
                continue;
            EXPECT_FALSE(name.contains(ORDER_PREFIX)) << name.toStdString();
            EXPECT_EQ(names.count(name), 1) << name.toStdString() << " twice";
        }
    }
};

TEST_P(ScreenNamesJourney, EveryControlOfEveryScreenIsNamedApart)
{
    startInSampleHome();
    expectNamedApart("areas");
    openArea("Bedroom");
    expectNamedApart("Bedroom");
    EXPECT_EQ(&find("Dresser lamp Dimmer dim"), &find("Dresser lamp > left_btn"));
    EXPECT_EQ(&find("Dresser lamp Dimmer brighten"), &find("Dresser lamp > right_btn"));
    if (!isTablet())
        app->popContentView();
    openArea("Living Room");
    expectNamedApart("Living Room");
    tap("edit_area_button");
    waitFor("name_field");
    expectNamedApart("area editor");
    backToTheTabs();

    tap("wizards_tab");
    finishRequests();
    expectNamedApart("wizards");
    tap("Weekday wake-up");
    finishRequests();
    expectNamedApart("wizard editor");
    app->popContentView();
    settle();

    tap("scenes_tab");
    finishRequests();
    expectNamedApart("scenes");
    tap("Movie night");
    finishRequests();
    expectNamedApart("scene editor");
    app->popContentView();
    settle();

    tap("areas_tab");
    for (const char *device : {"Gateway", "Ceiling light", "Car charger"}) {
        openDevice(device);
        finishRequests();
        expectNamedApart(device);
        if (sees("settings_btn")) {
            tap("settings_btn");
            finishRequests();
            expectNamedApart(QString(device) + " settings");
            app->popContentView();
            settle();
        }
        app->popContentView();
        settle();
        if (!isTablet())
            app->popContentView();
        settle();
    }

    tap("home > Menu");
    tap("Settings");
    finishRequests();
    expectNamedApart("gateways");
    tap("server_list > Home");
    finishRequests();
    expectNamedApart("gateway editor");
}

// A control that acts on one record says which, though its text doesn't: a deletion's buttons, an editor's
// menu and picture, and the spinners of an offset.
TEST_P(ScreenNamesJourney, ControlsOfARecordSayWhose)
{
    startInSampleHome();
    const auto expectNamed = [&](const QString &name, const QString &control) {
        EXPECT_EQ(&find(name), &find(control)) << name.toStdString();
    };
    if (!isTablet())
        tap("areas_tab");
    hold("tile_group > Kitchen");
    expectNamed("Kitchen Delete", "Kitchen > delete_button");
    expectNamed("Kitchen Cancel", "Kitchen > cancel_delete_button");
    tap("Kitchen > cancel_delete_button");

    openArea("Kitchen");
    tap("edit_area_button");
    waitFor("name_field");
    expectNamed("Kitchen Change picture", "pic_callout");
    app->popContentView();
    settle();

    const std::optional<Device> lamp = communications().getDevice(gateway.device("Floor lamp").node.address);
    ASSERT_TRUE(lamp);
    open<EditDeviceView>(*lamp, Area{.areaID = Area::LOCAL_ID, .areaName = "All Devices"});
    finishRequests();
    expectNamed("Floor lamp Change picture", "pic_callout");
    tap("content_pane > menu_callout");
    expectNamed("Floor lamp Identify", "identify_btn");
    expectNamed("Floor lamp Remove", "remove_dev");
    press(Qt::Key_Escape);
    backToTheTabs();

    tap("wizards_tab");
    finishRequests();
    tap("Weekday wake-up");
    finishRequests();
    tap("New condition");
    choose("type_spinner", "Time window");
    expectNamed("Window length Hours", "window_offsetpicker > hours_spinner > input");
    expectNamed("Window length Minutes", "window_offsetpicker > minutes_spinner > input");
    expectNamedApart("condition editor");
}

TEST_P(ScreenNamesJourney, EveryDeviceOfTheSampleHomeNamesItsControlsApart)
{
    startInSampleHome();
    for (const sim::Device *device : gateway.devices()) {
        const QString name = device->node.name;
        SCOPED_TRACE(name.toStdString());
        if (!sees("device_list"))
            openArea();
        if (!sees("device_list > " + name)) {
            try {
                showDevice(name);
            } catch (...) {
                continue; // listed by the gateway, but shown on its own page, as a messenger is
            }
        }
        const QStringList row = controlNames("device_list > " + name);
        EXPECT_TRUE(row.contains(name));
        expectNamedForDevice(name, row);

        tap("device_list > " + name);
        finishRequests();
        expectNamedApart(name);
        expectNamedForDevice(name, controlNames());
        app->popContentView();
        settle();
    }
}

IN_BOTH_LAYOUTS(ScreenNamesJourney);

} // namespace

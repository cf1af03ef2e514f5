/*
 * Takes the views of a networked thermostat, a mail account and a camera through typing, saving,
 * refusal and silence, and compares what the screen says with what the simulated gateway holds. A
 * test opens a device, edits fields by name and meets each popup with answer(), which checks the
 * title before it taps. Faults are set on the gateway just before the request they are meant for,
 * and the stored values are read straight from the simulator. Requests take simulated time, so
 * finishRequests(), a wait or a step of the clock has to come before stored values are compared.
 */
#include "journeys/harness/Journey.h"
#include "simulator/SampleHome.h"
#include "simulator/devices/networked/CameraEntry.h"
#include "ui/views/AwaitedAnswer.h"
#include "utils/camera/IPCameraJPEG.h"

using testing::IsEmpty;

namespace {

class NetworkDevicesJourney : public Journey
{
protected:
    // Fills the gateway while the fixture is built, so a test can still change the home before
    // startConnected() lets the app read it.
    NetworkDevicesJourney() { sim::installSampleHome(gateway); }

    void openIn(const QString &area, const QString &device)
    {
        startConnected();
        openArea(area);
        openDevice(device);
    }

    // Uses EXPECT, so a missing popup or a wrong title is reported and the tap is still tried.
    void answer(const QString &button, const QString &title)
    {
        EXPECT_TRUE(app->messagePopup()->isOpen());
        EXPECT_EQ(app->messagePopup()->title(), title);
        tap(button);
    }

    // Refers to the gateway's own record: reading it shows what was really stored, and writing to
    // it changes the home itself.
    QMap<QString, QString> &parameters(const char *device) { return gateway.device(device).node.parameters; }
    sim::Camera &camera() { return *gateway.device<sim::CameraEntry>("Garden camera").camera; }
    // A property that holds no image gives a null QImage instead of an error.
    QImage picture() { return find("video").property("image").value<QImage>(); }

    // Moves the clock by two seconds. The first lets requests under way run out, the second is
    // measured: a count that goes from 12 to 12 means no, from 12 to 15 means yes.
    bool isCameraAsked()
    {
        clock.advance(1s);
        const int before = camera().picturesServed();
        clock.advance(1s);
        return camera().picturesServed() > before;
    }
};

TEST_P(NetworkDevicesJourney, AThermostatsAddressIsCheckedAndSaved)
{
    openIn("Bedroom", "Upstairs thermostat");
    EXPECT_EQ(textOf("host_ti"), "192.168.1.64");
    screenshot("network-thermostat");
    // A port field keeps what is typed, "-5" and "1e3" too, so that the save refuses it as it stands.
    for (const auto &[host, port] : {std::pair("a,b", "80"),
                                     {"cam", ""},
                                     {"cam", "70000"},
                                     {"cam", "-5"},
                                     {"cam", "1e3"},
                                     {"cam", "8x"},
                                     {"0.0.0.0", "80"},
                                     {"255.255.255.255", "80"}}) {
        // Each pair spoils one part and leaves the other usable: a comma in the host, a port that
        // is empty, above 65535, negative or not plain digits, or an address that stands for no
        // single device.
        type("host_ti", host);
        type("port_ti", port);
        EXPECT_EQ(textOf("port_ti"), port);
        tap("save_btn");
        answer("OK", "Invalid data");
    }
    tap("back_button");
    answer("No", "Configuration changed");
    finishRequests();
    // Covers everything up to here: neither the refused saves nor the No on the way out may have
    // sent anything.
    EXPECT_THAT(sent("Node_SetDeviceParams"), IsEmpty());

    openDevice("Upstairs thermostat");
    type("port_ti", "8080");
    tap("back_button");
    answer("Yes", "Configuration changed");
    finishRequests();
    EXPECT_EQ(parameters("Upstairs thermostat")["port"], "8080");

    // Opens the view afresh, so the port shown comes from the saved settings and not from what was
    // typed.
    openDevice("Upstairs thermostat");
    EXPECT_EQ(textOf("port_ti"), "8080");
    tap("edit_dev_btn");
    EXPECT_STREQ(app->contentActiveView()->metaObject()->className(), "EditDeviceView");
    tap("back_button");
    // Cuts the link under the open view. The save then has to report it and stay, instead of
    // leaving as if it had worked.
    communications().closeConnection();
    tap("save_btn");
    answer("OK", "Not connected");
    EXPECT_TRUE(sees("port_ti"));
}

TEST_P(NetworkDevicesJourney, TheMailAccountIsSavedOnlyOnceItHasBeenRead)
{
    // A copy taken before the server is cleared; with the new port it becomes the expected result
    // at the end.
    sim::MailSettings account = gateway.settings.mail;
    gateway.settings.mail.server.clear();
    // Fails one request only: the first opening gets no account, the second reads it.
    gateway.server.faults.fail("Sys_GetMailSettings");
    openIn("All Devices", "Mail account");
    waitFor(BoundedWait::NO_ANSWER);
    // The fields show nothing that was read, so a save from here would overwrite the stored
    // account with blanks.
    EXPECT_FALSE(isEnabled("save_btn"));
    tap("back_button");

    openDevice("Mail account");
    // This time the account arrives, and the view reports at once that it lacks its server.
    answer("OK", "Missing data");
    type("host_ti", account.server);
    screenshot("messenger");
    for (const char *port : {"smtp", "99999"}) {
        type("port_ti", port);
        EXPECT_EQ(textOf("port_ti"), port);
        tap("save_btn");
        answer("OK", "Invalid data");
    }
    type("port_ti", "465");
    tap("back_button");
    answer("Yes", "Configuration changed");
    finishRequests();
    account.port = "465";
    // Compares the whole record, so parts that were not touched, such as user and password, must
    // have come through the save unchanged.
    EXPECT_EQ(gateway.settings.mail, account);
    EXPECT_FALSE(sees("port_ti"));
}

// The gateway sends no mail through an account that lacks a part, so a save of one is refused. Clearing all
// of it removes the account.
TEST_P(NetworkDevicesJourney, AMailAccountThatCannotWorkIsRefused)
{
    openIn("All Devices", "Mail account");
    finishRequests();
    // Refers to the live account, while the map below copies its texts, so the fields can be
    // restored whatever happens to the account.
    const sim::MailSettings &account = gateway.settings.mail;
    QMap<QString, QString> original{{"host_ti", account.server},
                                    {"port_ti", account.port},
                                    {"user_ti", account.user},
                                    {"pass_ti", account.password}};
    // Each row breaks one field and names the popup's title: an empty field is missing data, a
    // malformed one invalid data.
    const struct
    {
        const char *field;
        const char *text;
        const char *title;
    } faults[] = {
        {"host_ti", "not a host!!", "Invalid data"},
        {"host_ti", "mail..example.com", "Invalid data"},
        {"port_ti", "", "Missing data"},
        {"port_ti", "0", "Invalid data"},
        {"user_ti", "", "Missing data"},
        {"pass_ti", "", "Missing data"},
    };
    for (const auto &[field, text, title] : faults) {
        SCOPED_TRACE(field);
        type(field, text);
        tap("save_btn");
        answer("OK", title);
        // The Yes on the way out has to pass the same check as the button; when refused, it must
        // not leave either.
        tap("back_button");
        answer("Yes", "Configuration changed");
        answer("OK", title);
        EXPECT_EQ(textOf(field), text);
        // Puts the field right again, so the next row meets an account with a single fault.
        type(field, original[field]);
    }
    finishRequests();
    EXPECT_THAT(sent("Sys_SetMailSettings"), IsEmpty());

    // With all four fields empty the save is no longer refused, although each of them empty alone
    // was.
    for (const QString &field : original.keys())
        type(field, "");
    tap("save_btn");
    finishRequests();
    EXPECT_FALSE(sees("host_ti"));
    EXPECT_EQ(gateway.settings.mail, (sim::MailSettings{.port = ""}));
}

// Frozen, the gateway takes the account after the link has given up on it: the view keeps what was typed,
// and leaves once the account read again shows it taken.
TEST_P(NetworkDevicesJourney, AMailAccountTakenLateLeavesOnceItIsReadAgain)
{
    openIn("All Devices", "Mail account");
    finishRequests();
    type("port_ti", "465");
    // Has to be longer than the app waits for an answer, so that the app gives up first and the
    // gateway takes the account afterwards.
    gateway.server.faults.delay("Sys_SetMailSettings", 15s);
    tap("save_btn");
    waitFor(AwaitedAnswer::text());
    tap("OK");
    EXPECT_EQ(textOf("port_ti"), "465");

    // Part of the 15 seconds went by during the wait for the message; six more pass the rest. The
    // assert below makes sure that the gateway has the port before the test goes on.
    clock.advance(6s);
    ASSERT_EQ(gateway.settings.mail.port, "465");
    // A new link makes the app read the account again, and only from that can the view learn that
    // its save was taken.
    gateway.server.closeLinks();
    waitUntilGone("port_ti");
    EXPECT_FALSE(sees("Missing data"));
}

// A save leaves, or closes the camera's settings, once the gateway holds it. A refusal or a silence keeps
// the edits on screen and tells which it was.
TEST_P(NetworkDevicesJourney, ASaveIsDoneOnlyOnceTheGatewayHoldsIt)
{
    const struct
    {
        const char *area;
        const char *device;
        const char *field;
        const char *saveButton;
        const char *method;
        // Reads the value at the gateway each time it is called, so one function serves before and
        // after a save.
        std::function<QString()> stored;
    } cases[] = {
        {"Bedroom", "Upstairs thermostat", "port_ti", "save_btn", "Node_SetDeviceParams",
         [&] { return parameters("Upstairs thermostat")["port"]; }},
        {"All Devices", "Mail account", "port_ti", "save_btn", "Sys_SetMailSettings",
         [&] { return gateway.settings.mail.port; }},
        {"Garden", "Garden camera", "move_path_ti", "save_button", "Node_SetDeviceParams",
         [&] { return parameters("Garden camera")["control_path"]; }},
    };
    startConnected();
    for (const auto &one : cases) {
        const auto &[area, device, field, saveButton, method, stored] = one;
        SCOPED_TRACE(device);
        openArea(area);
        openDevice(device);
        finishRequests();
        // The camera keeps its fields behind this button; the other two show them straight away.
        if (sees("edit_callout_btn"))
            tap("edit_callout_btn");
        const QString before = stored();
        // Goes through `one` and not through the names bound above, since a lambda can capture
        // structured bindings only from C++20 on.
        const auto edit = [&] {
            type(one.field, "4321");
            tap(one.saveButton);
        };

        // A fault lasts for one request. Three saves follow from that: one refused, one never
        // answered, and one that goes through.
        gateway.server.faults.refuse(method);
        edit();
        waitFor("The settings could not be saved, please try again.");
        answer("OK", "Error");
        EXPECT_EQ(textOf(field), "4321");

        gateway.server.faults.drop(method);
        edit();
        waitFor(AwaitedAnswer::text());
        answer("OK", AwaitedAnswer::TITLE);
        finishRequests();
        EXPECT_TRUE(sees(field));
        // The dropped request must not have reached the store, so the old value still stands
        // there.
        EXPECT_EQ(stored(), before);

        edit();
        finishRequests();
        EXPECT_FALSE(sees(field));
        EXPECT_EQ(stored(), "4321");
        // How many steps lead back to the areas depends on layout and view, so it goes back until
        // the tile of an area shows and the next case can open its own.
        while (!sees("tile_group > Garden"))
            tap("back_button");
    }
}

// A save that waits behind another request on a link that the gateway then drops never goes: the view
// tells that nothing was saved as soon as the link goes, not once its own wait has run out, nor as a
// silence, and keeps the edit.
TEST_P(NetworkDevicesJourney, ASaveQueuedOnALinkThatGoesIsToldUnsentAtOnce)
{
    const struct
    {
        const char *area;
        const char *device;
        const char *unsent;
    } cases[] = {{"Bedroom", "Upstairs thermostat", "Nothing was saved. Please connect to a Gateway."},
                 {"All Devices", "Mail account", "Nothing was sent. Please connect to a Gateway."}};
    startConnected();
    for (const auto &[area, device, unsent] : cases) {
        SCOPED_TRACE(device);
        openArea(area);
        openDevice(device);
        finishRequests();
        gateway.server.freeze();
        // The frozen gateway never answers this request, which therefore occupies the link.
        communications().pingController(0, true);
        // Lets the ping go out first, so that the save typed next has to queue behind it.
        clock.advance(100ms);
        type("port_ti", "4321");
        tap("save_btn");
        clock.advance(100ms);
        gateway.server.closeLinks();
        // The limit is kept short on purpose of the check: a message that came only after the
        // save's own wait would be too late here.
        waitFor(unsent, 2s);
        answer("OK", "Not connected");
        EXPECT_EQ(textOf("port_ti"), "4321");
        gateway.server.thaw();
        waitUntil([] { return communications().IsConnected(); });
        finishRequests();
        // Another value than before, saved over the new link, shows that the view recovered and
        // did not just keep its text.
        type("port_ti", "4322");
        tap("save_btn");
        waitUntilGone("port_ti");
        while (!sees("tile_group > Garden"))
            tap("back_button");
    }
}

TEST_P(NetworkDevicesJourney, AMailEffectKeepsItsTextsToItself)
{
    const auto addEffect = [&] {
        tap("New effect");
        choose("device_list", "Mail account");
    };
    // Saves the open effect and returns the stored arguments of the last effect of the first
    // wizard, which is the one just added. It is copied out as text, so a later save does not
    // alter it.
    const auto saveEffect = [&] {
        tap("save_btn");
        clock.advance(3s);
        const sim::Bytes &bytes = std::prev(gateway.home.wizards.begin()->effects.end())->arguments;
        return std::string(bytes.begin(), bytes.end());
    };
    startConnected();
    tap("wizards_tab");
    waitFor("Path lights at dusk");
    tap("Path lights at dusk");
    finishRequests();

    addEffect();
    type("effect_name", "Tell Kim");
    type("to_ti", "kim@example.com");
    type("subject_ti", "Dusk^");
    // The caret separates the parts of a stored mail, so the subject may not contain one: the
    // popup comes while typing, and the character is taken out.
    answer("OK", "Invalid data");
    EXPECT_FALSE(textOf("subject_ti").contains('^'));
    type("subject_ti", "Dusk");
    type("message_ta", "Lights on ^_^");
    screenshot("mail-effect");
    // The message may hold carets because it comes last: after the first two separators the rest
    // belongs to it, as the text read back at the end confirms.
    EXPECT_EQ(saveEffect(), "'kim@example.com'^'Dusk'^'Lights on ^_^'");

    addEffect();
    // A second new effect must not start with the texts of the first; only the recipient is filled
    // in beforehand.
    EXPECT_EQ(textOf("subject_ti"), "");
    EXPECT_EQ(saveEffect(), "'sam.rivera@example.com'^''^''");

    tap("Tell Kim");
    finishRequests();
    EXPECT_EQ(textOf("to_ti"), "kim@example.com");
    EXPECT_EQ(textOf("message_ta"), "Lights on ^_^");
}

TEST_P(NetworkDevicesJourney, AStoredEffectWithoutAMailShowsWhatItSaves)
{
    auto &effects = gateway.home.wizards.begin()->effects;
    // Added before the app connects, and without arguments, so the app reads an effect that stores
    // no mail at all.
    effects.add({.name = "Blank mail", .address = gateway.device("Mail account").node.address});
    const sim::Effect stored = *std::prev(effects.end());
    startConnected();
    tap("wizards_tab");
    waitFor("Path lights at dusk");
    tap("Path lights at dusk");
    finishRequests();

    tap("Blank mail");
    // Empty, and not the recipient that a new effect starts with: the view shows what is stored.
    EXPECT_EQ(textOf("to_ti"), "");
    tap("save_btn");
    clock.advance(3s);
    // An untouched effect has to be saved as it was, so the whole record is compared with the
    // copy.
    EXPECT_EQ(*std::prev(effects.end()), stored);
}

TEST_P(NetworkDevicesJourney, ACamerasRowIsLiveWhileItIsOnScreen)
{
    startConnected();
    openArea("Garden");
    showDevice("Garden camera");
    waitFor("video");
    const QImage first = picture();
    // A single picture could be a still one; a second that differs shows that the row keeps
    // fetching.
    waitUntil([&] { return picture() != first; });
    screenshot("camera-row");
    EXPECT_THAT(gateway.device("Garden camera").frames(), IsEmpty());

    // Once the row is off the screen, the camera must no longer be asked for pictures.
    press(Qt::Key_Escape);
    EXPECT_FALSE(isCameraAsked());
}

// What was typed into the camera's settings is asked about on the way out, as in every editor: No drops
// it, and Yes saves it and then leaves.
TEST_P(NetworkDevicesJourney, LeavingACameraWithTypedSettingsAsks)
{
    openIn("Garden", "Garden camera");
    finishRequests();
    const QString path = parameters("Garden camera")["control_path"];
    for (const char *answer : {"No", "Yes"}) {
        SCOPED_TRACE(answer);
        tap("edit_callout_btn");
        type("move_path_ti", "/turn.cgi");
        // Closes the settings and nothing more: what was typed is kept and is asked about on the
        // next step back.
        press(Qt::Key_Escape);
        ASSERT_FALSE(sees("camera_settings"));
        tap("back_button");
        ASSERT_TRUE(app->messagePopup()->isYesNo());
        // The loop's variable hides the method of the same name, so this-> is needed to call it.
        this->answer(answer, "Configuration changed");
        finishRequests();
        EXPECT_FALSE(sees("ip_camera_holer"));
        // Wrapping "No" in a QString compares the characters; two plain literals would compare
        // their addresses.
        EXPECT_EQ(parameters("Garden camera")["control_path"], answer == QString("No") ? path : "/turn.cgi");
        // Opens the camera again, for the next answer and, after the last one, for the check that
        // nothing is asked any more.
        openDevice("Garden camera");
        finishRequests();
    }
    // Once saved, the settings are what the gateway holds, and nothing is asked.
    tap("back_button");
    EXPECT_FALSE(app->messagePopup()->isOpen());
    EXPECT_FALSE(sees("ip_camera_holer"));
}

TEST_P(NetworkDevicesJourney, ACameraTurnsAndTakesNewSettings)
{
    openIn("Garden", "Garden camera");
    waitFor("video");
    EXPECT_FALSE(sees("indicator_group"));
    screenshot("camera");

    for (const char *button : {"Pan right", "Pan right", "Pan right", "Pan left", "Tilt up"})
        tap(button);
    // Three steps right and one left give 3 - 1 = 2, and one step up gives -1.
    EXPECT_EQ(camera().direction(), QPoint(2, -1));
    const QPoint middle = find("video").mapToScene({150, 100}).toPoint();
    drag(middle, middle + QPoint(10, 90));
    drag(middle, middle + QPoint(-90, 10));
    drag(middle, middle + QPoint(5, 5));
    // A drag turns the camera one step along its longer side: down adds 1 to y, left takes 1 from
    // x, and (5, 5) is too short to count. From (2, -1) this gives (1, 0).
    EXPECT_EQ(camera().direction(), QPoint(1, 0));

    tap("edit_callout_btn");
    screenshot("camera-settings");
    type("pass_ti", "a,b");
    tap("save_button");
    answer("OK", "Invalid data");
    type("pass_ti", "changed");
    const QString host = textOf("host_ti");
    for (const char *address : {"0.0.0.0", "255.255.255.255"}) {
        type("host_ti", address);
        tap("save_button");
        EXPECT_THAT(app->messagePopup()->message().toStdString(), testing::HasSubstr(address));
        answer("OK", "Invalid data");
    }
    type("host_ti", host);
    // Without a path for moving, the view has no way to turn the camera, and its controls are gone
    // at the end.
    type("move_path_ti", "");
    tap("upside_down_cb > switch");
    tap("save_button");
    finishRequests();
    EXPECT_FALSE(isCameraAsked());
    // The camera itself gets the new password only now, so that the Connect below is accepted with
    // the saved one.
    camera().password = "changed";
    EXPECT_EQ(parameters("Garden camera")["upside_down"], "1");
    EXPECT_EQ(parameters("Garden camera")["pass"], "changed");

    tap("Connect");
    waitFor("video");
    EXPECT_EQ(find("video").rotation(), 180);
    EXPECT_FALSE(sees("camera_controls"));
}

// A hasty double tap on Connect connects once; it does not connect and disconnect again.
TEST_P(NetworkDevicesJourney, AHastyDoubleTapOnConnectConnectsOnce)
{
    openIn("Garden", "Garden camera");
    waitFor("video");
    tap("connect_button");
    ASSERT_EQ(textOf("connect_button"), "Connect");
    // Keeps the tap that disconnected apart from the two that follow, so they count as a pair of
    // their own.
    clock.advance(1s);

    taps("connect_button", 2, 60ms);
    waitFor("video");
    // Had both taps counted, the second would have ended the connection and the button would read
    // "Connect" again.
    EXPECT_EQ(textOf("connect_button"), "Disconnect");
    EXPECT_TRUE(isCameraAsked());
}

// The picture shown came with the settings before the save, so the save ends it, and says so.
TEST_P(NetworkDevicesJourney, ASaveThatEndsTheCamerasPictureSaysSo)
{
    openIn("Garden", "Garden camera");
    waitFor("video");
    tap("edit_callout_btn");
    type("move_path_ti", "/turn.cgi");
    tap("save_button");
    finishRequests();
    clock.advance(1s);
    EXPECT_EQ(textOf("connect_button"), "Connect");
    EXPECT_TRUE(sees("The settings are saved. Connect to see the camera with them."));
    EXPECT_FALSE(isCameraAsked());

    // The notice has served once the camera is connected with the new settings, so it has to go.
    tap("connect_button");
    waitFor("video");
    EXPECT_FALSE(sees("The settings are saved. Connect to see the camera with them."));
}

// The button connects again once the camera has refused or gone silent, and the strip says which.
TEST_P(NetworkDevicesJourney, ACameraThatFailsSaysWhyAndCanBeConnectedAgain)
{
    openIn("Garden", "Garden camera");
    waitFor("video");
    tap("edit_callout_btn");
    type("pass_ti", "wrong");
    tap("save_button");
    finishRequests();
    // The save ended the running picture, so the next tap connects and does not disconnect.
    EXPECT_EQ(textOf("connect_button"), "Connect");
    tap("connect_button");
    waitFor("The camera refused the user name or password.");
    EXPECT_EQ(textOf("connect_button"), "Connect");
    EXPECT_FALSE(sees("indicator_group"));
    EXPECT_FALSE(sees("video"));
    screenshot("camera-refused");

    // Now the camera agrees with the password that the app has saved; the same button has to work
    // without further typing.
    camera().password = "wrong";
    tap("connect_button");
    waitFor("video");
    EXPECT_EQ(textOf("connect_button"), "Disconnect");
    EXPECT_FALSE(sees("The camera refused the user name or password."));

    tap("edit_callout_btn");
    // No camera listens at this port, so the failure has to be told as silence and not as a
    // refused password.
    type("port_ti", "1");
    tap("save_button");
    finishRequests();
    tap("connect_button");
    EXPECT_TRUE(sees("indicator_group"));
    waitFor("The camera does not answer.", 10s);
    EXPECT_EQ(textOf("connect_button"), "Connect");
    EXPECT_FALSE(sees("indicator_group"));
    screenshot("camera-unreachable");
}

// However a camera fails to send its first picture, the wait for it ends within the limit on a silence:
// the strip says that the camera does not answer, and the button connects again.
TEST_P(NetworkDevicesJourney, ACameraWithoutAPictureIsGivenUpWithinTheLimit)
{
    openIn("Garden", "Garden camera");
    waitFor("video");
    // Three ways to get no picture: a port without a camera, a path that the camera does not
    // serve, and a right address whose camera stays silent.
    const struct
    {
        const char *fault;
        QString port;
        QString path;
        bool silent;
    } cases[] = {
        {"refused", "1", sim::Camera::PICTURE_PATH, false},
        {"not found", QString::number(camera().port()), "/nothing.cgi", false},
        {"silent", QString::number(camera().port()), sim::Camera::PICTURE_PATH, true},
    };
    for (const auto &[fault, port, path, silent] : cases) {
        SCOPED_TRACE(fault);
        camera().silent = silent;
        tap("edit_callout_btn");
        // Port and path are typed in each round, because the round before has saved its own.
        type("port_ti", port);
        type("path_ti", path);
        tap("save_button");
        finishRequests();
        // The button also disconnects, so it is tapped only when no attempt is under way already.
        if (!sees("indicator_group"))
            tap("connect_button");
        EXPECT_TRUE(sees("indicator_group"));
        // The strip slides in a moment after the limit.
        waitFor("The camera does not answer.", IPCameraJPEG::SILENCE_LIMIT + 1s);
        EXPECT_EQ(textOf("connect_button"), "Connect");
        EXPECT_FALSE(sees("indicator_group"));
    }
}

// The picture of a camera mounted upside down is turned, and so are the directions that move it.
TEST_P(NetworkDevicesJourney, TheArrowsMoveWhatTheUserSeesOfACameraUpsideDown)
{
    // Set at the gateway before the app connects, so the camera's view opens turned from the
    // start.
    parameters("Garden camera")["upside_down"] = "1";
    openIn("Garden", "Garden camera");
    waitFor("video");
    EXPECT_EQ(find("video").rotation(), 180);
    for (const char *button : {"Pan left", "Pan left", "Pan left", "Pan right", "Tilt up"})
        tap(button);
    // All signs are reversed: three lefts and one right give 3 - 1 = 2, and one up gives +1.
    EXPECT_EQ(camera().direction(), QPoint(2, 1));
    const QPoint middle = find("video").mapToScene({150, 100}).toPoint();
    drag(middle, middle + QPoint(10, 90));
    drag(middle, middle + QPoint(-90, 10));
    // The drags are reversed as well: down takes 1 from y and left adds 1 to x, so (2, 1) becomes
    // (3, 0).
    EXPECT_EQ(camera().direction(), QPoint(3, 0));
    screenshot("camera-upside-down");
}

IN_BOTH_LAYOUTS(NetworkDevicesJourney);

} // namespace

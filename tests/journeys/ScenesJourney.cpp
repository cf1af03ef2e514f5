/*
 * Plays a user's way through the scene list, the scene editor and the member editors against a
 * simulated gateway, in phone and tablet layout. A test first shapes the gateway's home and its
 * faults, then connects and taps, and at the end compares the screen with the records the gateway
 * holds or the requests it received. Member editors write into the scene editor, and nothing
 * reaches the gateway until the scene itself is saved. Time is the harness's clock, so cache ages
 * and waits for an answer are stepped through with clock.advance, and the order of advancing,
 * faulting and tapping matters.
 */
#include "journeys/AutomationJourney.h"
#include "shared/controllers/CacheManager.h"
#include "simulator/devices/insteon/InsteonSwitch.h"
#include "simulator/devices/zigbee/Dimmer.h"
#include "ui/views/scenes/EditSceneResponderView.h"
#include "ui/views/scenes/EditSceneView.h"
#include "ui/views/scenes/ScenesView.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Scene members refer to devices by these addresses, so the expected records below are written
// with them instead of with names.
constexpr quint16 LAMP = 5;
constexpr quint16 DIMMER = 6;
constexpr quint16 KEYPAD = 7;

/// A home with a lamp, a dimmer, a keypad and the scene "Evening".
class ScenesJourney : public AutomationJourney
{
protected:
    // The home is filled before any connection exists, so a test body can still change it and have
    // its first list show the change.
    ScenesJourney()
    {
        gateway.addDevice({.address = LAMP, .model = "QK-Switch", .name = "Lamp"});
        gateway.addDevice({.address = DIMMER, .model = "QK-Dimmer", .name = "Dimmer"});
        gateway.addDevice({.address = KEYPAD, .model = "QK-Keypad", .name = "Keypad"});
        // The responders' numbers appear on screen as text: {0, 6, 1, 1} is the row "Lamp: Turn
        // On", and {0, 8, 1, 102} is "Dimmer: Set Dimmer to 40%", as 102 is 40% of 255.
        gateway.home.scenes.add({.name = "Evening",
                                 .picture = "default.jpg",
                                 .group = 3,
                                 .number = 4,
                                 .transitionTime = 300,
                                 .controllers = {{KEYPAD, 2, 6}},
                                 .responders = {{LAMP, 1, {0, 6, 1, 1}}, {DIMMER, 1, {0, 8, 1, 102}}}});
    }

    // Refers to the gateway's own record, so a test can write through it before connecting and
    // read the outcome after a save. The index isn't checked: assert the size first where a scene
    // may not be there.
    sim::Scene &scene(int index = 0) { return gateway.home.scenes.begin()[index]; }

    // Changes to the gateway's home that the first list should contain have to come before this
    // call.
    void showList()
    {
        startConnected();
        tap("scenes_tab");
        rest();
    }

    /// The empty state says it, and the strip does not say it again.
    void expectEmpty()
    {
        EXPECT_TRUE(sees("No scenes yet"));
        EXPECT_FALSE(sees("There are no scenes configured."));
    }

    // Goes through the home screen's menu, so the home has to be in view.
    void addScene()
    {
        tap("home > menu_callout");
        tap("Add a Scene");
    }

    // The save button tapped here is the member editor's. When the member is refused, as a
    // duplicate is, that editor stays open and the test has to go on from there or leave it.
    void addMember(const QString &row, const QString &device, const QString &state)
    {
        tap(row);
        choose("device_list", device);
        choose("sel_dev_states", state);
        tap("save_btn");
    }
};

TEST_P(ScenesJourney, BuildsRunsAndDeletesAScene)
{
    // Cleared before connecting, so the list is empty from its first reading and not through a
    // later update.
    gateway.home.scenes.clear();
    showList();
    expectEmpty();
    screenshot("scenes-none");

    addScene();
    EXPECT_EQ(textOf("scene_name"), "New Scene 1");
    screenshot("scene-new");
    type("scene_name", "Tea & <b>");
    slide("transition_time_sldr", 1);
    EXPECT_EQ(textOf("trans_text"), "60");
    addMember("New controller", "Keypad", "Button 3");
    addMember("New responder", "Lamp", "Switch Turn On");
    tap("New responder");
    choose("device_list", "Dimmer");
    choose("sel_dev_states", "Level");
    slide("component_holder", 1);
    screenshot("scene-responder");
    tap("save_btn");
    // Both kinds of members have been saved in their editors by now, yet the gateway must not have
    // heard of the scene.
    EXPECT_THAT(sent("Scene_AddScene"), IsEmpty());
    // The cached list runs out meanwhile, so the name check starts a reading that doesn't have the scene.
    clock.advance(250s);
    save();

    ASSERT_EQ(gateway.home.scenes.size(), 1);
    // The id is copied from the record itself, which takes it out of the comparison while all
    // other fields stay pinned. With no other scene in the home, group and number both come out as
    // 129; the level slid to 1 is stored as 255.
    EXPECT_EQ(scene(), (sim::Scene{.id = scene().id,
                                   .name = "Tea & <b>",
                                   .picture = "default.jpg",
                                   .enabled = false,
                                   .group = 129,
                                   .number = 129,
                                   .transitionTime = 60,
                                   .controllers = {{KEYPAD, 3, 6}},
                                   .responders = {{LAMP, 1, {0, 6, 1, 1}}, {DIMMER, 1, {0, 8, 1, 255}}}}));

    tap("Tea & <b> > activate_button");
    rest();
    EXPECT_TRUE(gateway.device<sim::Switch>(LAMP).isOn());
    EXPECT_EQ(gateway.device<sim::Dimmer>(DIMMER).level(), 255);
    tap("Tea & <b> > de_activate_button");
    rest();
    EXPECT_FALSE(gateway.device<sim::Switch>(LAMP).isOn());
    // Counted after the stop as well, so a stop sent as another activation would show up here.
    EXPECT_EQ(sent("Scene_ActivateScene").size(), 1);

    // A tablet keeps the list in view beside the editor, so the scene is opened first to check
    // that deleting it also takes its editor away.
    if (isTablet())
        tap("Tea & <b>");
    deleteRow("scenes_list > Tea & <b>", "Scene");
    EXPECT_EQ(gateway.home.scenes.size(), 0);
    EXPECT_TRUE(sees("No scenes yet"));
    EXPECT_FALSE(sees("scene_name"));
}

// Nothing on a scene's row shows whether it runs, so the strip and the messages tell how each tap went.
TEST_P(ScenesJourney, ARunOrStopSaysWhatTheGatewayAnswered)
{
    showList();
    using Fault = std::function<void(sim::Faults &, const QString &)>;
    // Clears the previous fault first, so each tap meets just its own, and hands the fault the
    // method that belongs to the tapped button.
    const auto tapInto = [&](bool starting, const Fault &fault) {
        gateway.server.faults.clear();
        fault(gateway.server.faults, starting ? "Scene_ActivateScene" : "Scene_DeactivateScene");
        tap(starting ? "Evening > activate_button" : "Evening > de_activate_button");
    };

    // The two seconds of delay leave room to see the busy text before the answer replaces it.
    tapInto(true, [](sim::Faults &faults, const QString &method) { faults.delay(method, 2s); });
    waitFor("Starting Evening...");
    waitFor("Evening started");
    EXPECT_TRUE(gateway.device<sim::Switch>(LAMP).isOn());
    rest();

    struct Case
    {
        bool starting;
        Fault fault;
        const char *title;
        QString message;
    };
    // A refused stop and a failed start end in the same kind of error, worded for the button
    // tapped. A dropped request gets no answer at all, so it is told with the text for an awaited
    // answer, which doesn't claim that the start failed.
    const Case cases[] = {
        {false, [](sim::Faults &faults, const QString &method) { faults.refuse(method); }, "Error",
         "The scene Evening could not be stopped, please try again."},
        {true, [](sim::Faults &faults, const QString &method) { faults.fail(method); }, "Error",
         "The scene Evening could not be started, please try again."},
        {true, [](sim::Faults &faults, const QString &method) { faults.drop(method); }, AwaitedAnswer::TITLE,
         AwaitedAnswer::text()},
    };
    for (const Case &one : cases) {
        SCOPED_TRACE(one.message.toStdString());
        tapInto(one.starting, one.fault);
        // The popup comes quickly after a refusal but much later after silence, so the test waits
        // for the popup itself and not for a fixed time.
        waitUntil([&] { return app->messagePopup()->isOpen(); });
        expectMessage(one.title, one.message);
        rest();
    }
    // The refused stop came first; had it been reported as a success, this text could have been
    // seen.
    EXPECT_FALSE(sees("Evening stopped"));
}

// A hasty double or triple tap on Run or Stop sends one command: the page takes no tap until the answer, nor
// within the gesture when a fast gateway answers between its taps.
TEST_P(ScenesJourney, AFastTripleTapOnRunOrStopSendsOnce)
{
    showList();
    // Three taps 60 ms apart span 120 ms. With replies after 700 ms they all fall before the
    // answer; with 0 ms the answer can come between them, and the gesture itself has to hold the
    // later taps back.
    for (const Milliseconds link : {700ms, 0ms}) {
        for (const auto &[button, method, busy] :
             {std::tuple{"activate_button", "Scene_ActivateScene", "Starting Evening..."},
              {"de_activate_button", "Scene_DeactivateScene", "Stopping Evening..."}}) {
            SCOPED_TRACE(testing::Message() << method << ", replies after " << link.count() << " ms");
            gateway.server.faults.clear();
            gateway.server.faults.delay(method, link);
            // Each method is used once per delay, so the requests add up over the rounds: in the
            // second round the count goes from 1 to 2.
            const qsizetype before = sent(method).size();
            taps(QString("Evening > ") + button, 3, 60ms);
            // Without a delay the answer may already have replaced the busy text and enabled the
            // button again, so neither can be expected then.
            if (link > 0ms) {
                EXPECT_TRUE(showsWithin(busy, 100ms));
                EXPECT_FALSE(isEnabled(QString("Evening > ") + button));
            }
            rest();
            EXPECT_EQ(sent(method).size(), before + 1);
            EXPECT_TRUE(isEnabled(QString("Evening > ") + button));
        }
    }
}

TEST_P(ScenesJourney, EditsAndDeletesMembersOnAnOldGateway)
{
    gateway.firmware.version = OLD_FIRMWARE;
    scene().picture = "cinema.jpg";
    // Gives the scene two members for the same dimmer, so deleting "Dimmer: Turn Off" has to pick
    // the right one and leave the level of 102 alone.
    scene().responders.prepend({DIMMER, 1, {0, 6, 1, 0}});
    // A copy, taken before the edits: what the test doesn't touch, such as group 3, number 4 and
    // the transition time of 300, must come back unchanged.
    sim::Scene expected = scene();
    showList();
    tap("Evening");
    EXPECT_EQ(textOf("trans_text"), "300");

    type("scene_name", "Late evening");
    deleteRow("Dimmer: Turn Off", "Responder");
    tap("Lamp: Turn On");
    // A saved responder keeps its device, and just its state can be chosen again.
    EXPECT_FALSE(isEnabled("device_list"));
    choose("sel_dev_states", "Switch Turn Off");
    // Leaving a changed member editor asks first. "Yes" takes the change over into the scene, as
    // the stored 0 for the lamp shows later; "No" further down drops it.
    tap("back_button");
    tap("Yes");
    tap("controllers_list > device_name");
    screenshot("scene-controller");
    // Unlike the responder above, the controller gets another device here, after a tap on
    // lock_toggle. The keypad's {KEYPAD, 2, 6} becomes {LAMP, 1, 6}.
    tap("lock_toggle");
    choose("device_list", "Lamp");
    tap("save_btn");

    // These two leave the member as it is.
    tap("Lamp: Turn Off");
    choose("sel_dev_states", "Switch Turn On");
    tap("back_button");
    tap("No");
    tap("New responder");
    press(Qt::Key_Escape);

    tap("back_button");
    EXPECT_EQ(app->messagePopup()->title(), "Unsaved Scene");
    tap("Yes");
    rest();
    expected.name = "Late evening";
    // The picture was cinema.jpg before the save; with the old firmware the scene is stored with
    // the default one.
    expected.picture = "default.jpg";
    expected.controllers = {{LAMP, 1, 6}};
    expected.responders = {{LAMP, 1, {0, 6, 1, 0}}, {DIMMER, 1, {0, 8, 1, 102}}};
    EXPECT_EQ(scene(), expected);

    // Opened again and left without a change, the editor must not ask.
    tap("Late evening");
    tap("back_button");
    EXPECT_FALSE(app->messagePopup()->isOpen());
    EXPECT_FALSE(sees("scene_name"));
}

TEST_P(ScenesJourney, RefusesInvalidInputAndKeepsTheWork)
{
    showList();
    addScene();
    // This name is taken too, but the lack of a responder is reported first. The name's own
    // message is checked further down, once the members are there.
    type("scene_name", "Evening");
    tap("save_btn");
    expectMessage("Invalid scene", "Please add at least 1 responder.");

    addMember("New responder", "Lamp", "Switch Turn Off");
    // The second, identical member is refused and its editor stays open, so the next lines can
    // turn it into "Turn On" and save it. One device may respond twice as long as the states
    // differ.
    addMember("New responder", "Lamp", "Switch Turn Off");
    expectMessage("Warning", "This device is already configured as a responder.");
    choose("sel_dev_states", "Switch Turn On");
    tap("save_btn");
    // Editing must not create a duplicate either: changed to "Turn Off", this member would equal
    // the first one.
    tap("Lamp: Turn On");
    choose("sel_dev_states", "Switch Turn Off");
    tap("save_btn");
    expectMessage("Warning", "This device is already configured as a responder.");
    press(Qt::Key_Escape);
    tap("No");

    addMember("New controller", "Keypad", "Button 1");
    addMember("New controller", "Keypad", "Button 1");
    expectMessage("Warning", "This device is already configured as a Controller.");
    press(Qt::Key_Escape);
    tap("No");

    // A name of blanks counts as no name.
    type("scene_name", " ");
    tap("save_btn");
    expectMessage("Missing data", "Please write a name for the scene.");
    type("scene_name", "Evening");
    tap("save_btn");
    expectMessage("Invalid name",
                  "This name is already assigned to another Scene, please select a different one.");
    // Differs from "Evening" in case alone and is accepted, so names are compared with their case.
    type("scene_name", "evening");
    save();
    ASSERT_EQ(gateway.home.scenes.size(), 2);
    EXPECT_EQ(scene(1).controllers, (QList<sim::SceneController>{{KEYPAD, 1, 6}}));
    EXPECT_EQ(scene(1).responders,
              (QList<sim::SceneResponder>{{LAMP, 1, {0, 6, 1, 0}}, {LAMP, 1, {0, 6, 1, 1}}}));
}

TEST_P(ScenesJourney, NumbersANewSceneAboveTheHighest)
{
    // The proposed name counts on from the highest "New Scene" name, 73 to 74, whatever the
    // scene's number of 200 is.
    gateway.home.scenes.add({.name = "New Scene 73", .number = 200});
    showList();
    addScene();
    EXPECT_EQ(textOf("scene_name"), "New Scene 74");
    addMember("New responder", "Lamp", "Switch Turn On");

    // This scene arrives while the editor is open, and the forced reading brings it into the app's
    // list before the save. The new scene must then get 255, one above 254, and not 201 as the
    // list at opening would have given.
    gateway.home.scenes.add({.name = "Made elsewhere meanwhile", .number = 254});
    communications().getScenes(true);
    rest();
    save();
    ASSERT_EQ(gateway.home.scenes.size(), 4);
    EXPECT_EQ(scene(3).number, 255);
    EXPECT_EQ(scene(3).group, 255);

    // With 255 in use there is no higher number to give, so the editor isn't opened at all.
    addScene();
    expectMessage("Error", "You have exceeded the limit of scenes allowed");
    EXPECT_FALSE(sees("scene_name"));
}

TEST_P(ScenesJourney, ShowsWhatARefusingGatewayKept)
{
    showList();
    gateway.server.faults.refuse("Scene_EditScene");
    tap("Evening");
    type("scene_name", "Night");
    save();
    expectMessage("Error", "The scene could not be saved, please try again.");
    EXPECT_EQ(textOf("scene_name"), "Night");
    // Popped directly, since leaving through the back button would ask about the unsaved name.
    app->popContentView();
    rest();
    EXPECT_FALSE(sees("Night"));

    gateway.server.faults.refuse("Scene_RemoveScene");
    failToDeleteRow("Evening", "Scene");
    EXPECT_TRUE(sees("Evening"));

    // Without an answer the app can't tell whether the scene is gone, so its row has to return and
    // be usable.
    gateway.server.faults.drop("Scene_RemoveScene");
    deleteRowUnanswered("Evening");
    waitFor("Evening");
    EXPECT_TRUE(isEnabled("Evening"));

    // The cache is emptied while another tab is shown, so coming back has to ask the gateway,
    // which now fails.
    tap("areas_tab");
    CacheManager::Instance().clearAll();
    gateway.server.faults.fail("Scene_GetScenes");
    tap("scenes_tab");
    waitFor(ListReadWait::REFUSED, 5s);
}

// An error reply is as much a refusal as a status is, and is told as soon.
TEST_P(ScenesJourney, AnErrorReplyIsToldAtOnceAsARefusal)
{
    showList();
    tap("Evening");
    type("scene_name", "Night");
    gateway.server.faults.fail("Scene_EditScene");
    tap("save_btn");
    // The limit of two seconds tells a refusal apart from silence, which would be reported much
    // later.
    waitFor("The scene could not be saved, please try again.", 2s);
    EXPECT_EQ(app->messagePopup()->title(), "Error");
    tap("OK");
    EXPECT_EQ(textOf("scene_name"), "Night");
    EXPECT_EQ(scene().name, "Evening");
}

// Neither the save nor the lists read at once get their answers in time: the list read once the gateway
// is heard from shows the save, which closes the editor and withdraws what was said of the silence.
TEST_P(ScenesJourney, ASceneSavedInASilenceLeavesOnceTheGatewayIsHeardAgain)
{
    showList();
    tap("Evening");
    type("scene_name", "Night");
    const Milliseconds frozenAt = Clock::elapsed();
    gateway.server.freeze();
    tap("save_btn");
    waitFor(AwaitedAnswer::text());
    EXPECT_TRUE(sees("scene_name"));
    // Brings the silence to 27 s in total, whatever the wait above has used up: had the message
    // come after 20 s, the clock would move on by 7 s.
    clock.advance(27s - (Clock::elapsed() - frozenAt));
    gateway.server.thaw();

    // Nothing is tapped after the thaw, so the editor and the message have to go by themselves.
    waitUntilGone("scene_name", 5s);
    EXPECT_FALSE(app->messagePopup()->isOpen());
    EXPECT_EQ(scene().name, "Night");
    if (!isTablet())
        rest();
    EXPECT_TRUE(sees("Night"));
    EXPECT_FALSE(sees("Evening"));
}

// Beside the editor, the list follows the list that brings the rename, which is no news of an update that
// didn't happen.
TEST_P(ScenesJourney, AnAppliedRenameIsNotToldAsNoUpdate)
{
    showList();
    // Brings up the genuine text and waits until it is gone, so that a sighting after the rename
    // can't be a leftover.
    comeBackTo("scenes_tab");
    waitFor("No items updated", 1s);
    waitUntilGone("No items updated", 2s);
    tap("Evening");
    type("scene_name", "Night");
    tap("save_btn");
    // The text lasts briefly, so it is watched for right after the tap. The result is checked
    // last, when the rename is known to have arrived; before that, its absence would prove
    // nothing.
    const bool told = showsWithin("No items updated", 3s);
    finishRequests();
    EXPECT_EQ(scene().name, "Night");
    EXPECT_TRUE(sees("Night"));
    EXPECT_FALSE(told);
}

TEST_P(ScenesJourney, TellsWhatTheCacheGaveAndClearsAListThatEmptied)
{
    showList();
    comeBackTo("scenes_tab");
    EXPECT_TRUE(sees("Evening"));
    waitFor("No items updated", 200ms);
    waitUntilGone("No items updated", 2s);
    EXPECT_THAT(sent("Scene_GetScenes"), IsEmpty());

    // A stale list is shown while the gateway is asked again, and gives way to what the gateway holds.
    comeBackTo("scenes_tab", [this] {
        // At 241 s the cached list is too old to stand by itself but still good enough to show.
        // The delayed answer keeps it in view long enough to be seen.
        clock.advance(241s);
        gateway.home.scenes.clear();
        gateway.server.faults.delay("Scene_GetScenes", 1s);
    });
    EXPECT_TRUE(sees("Evening"));
    waitFor("Items updated", 200ms);
    waitFor("No scenes yet", 1s);
    expectEmpty();
    EXPECT_FALSE(sees("Evening"));
    EXPECT_THAT(sent("Scene_GetScenes"), ElementsAre(IsEmpty()));
}

TEST_P(ScenesJourney, WithoutAConnectionTheWorkStays)
{
    showList();
    tap("Evening");
    type("scene_name", "Night");
    communications().closeConnection();
    tap("save_btn");
    expectMessage("Not connected", "Nothing was saved. Please connect to a Gateway.");
    EXPECT_EQ(textOf("scene_name"), "Night");
}

TEST_P(ScenesJourney, EditorsWaitForListsThatAreLate)
{
    startConnected();
    CacheManager::Instance().clearAll();
    // Fails each reading until the faults are cleared, so the editor can't fill itself from a
    // retry and has to give up waiting. Save stays disabled, as a new scene's name and number
    // depend on the list.
    gateway.server.faults.fail("Scene_GetScenes", sim::ALWAYS);
    open<EditSceneView>();
    waitFor("Loading Scene...");
    waitFor(BoundedWait::NO_ANSWER);
    EXPECT_FALSE(isEnabled("save_btn"));
    gateway.server.faults.clear();
    communications().getScenes(true);
    rest();
    // "Evening" carries no number of its own, so the proposed names start at 1.
    EXPECT_EQ(textOf("scene_name"), "New Scene 1");

    // With the cache emptied, the member editor opens before its devices are known and the first
    // save has nothing to store. Once the list arrives it selects the lamp and its first state,
    // and the same tap succeeds.
    CacheManager::Instance().clearAll();
    tap("New responder");
    tap("save_btn");
    expectMessage("Warning", "Please select a device and a state.");
    rest();
    tap("save_btn");
    EXPECT_TRUE(sees("Lamp: Turn On"));
}

// A new scene's editor and its new members' editors, as the app filled them in, have nothing to ask about.
TEST_P(ScenesJourney, UntouchedNewFormsLeaveWithoutAsking)
{
    showList();
    addScene();
    for (const char *row : {"New responder", "New controller"}) {
        tap(row);
        EXPECT_TRUE(sees("save_btn"));
        press(Qt::Key_Escape);
        EXPECT_FALSE(app->messagePopup()->isOpen()) << row << ": " << app->messagePopup()->message();
        EXPECT_TRUE(sees("scene_name")) << row;
    }

    // No device is listed yet.
    CacheManager::Instance().clearAll();
    tap("New responder");
    EXPECT_TRUE(sees("No suitable device is available."));
    press(Qt::Key_Escape);
    EXPECT_FALSE(app->messagePopup()->isOpen()) << app->messagePopup()->message();
    EXPECT_EQ(textOf("scene_name"), "New Scene 1");
    press(Qt::Key_Escape);
    EXPECT_FALSE(app->messagePopup()->isOpen()) << app->messagePopup()->message();
    EXPECT_FALSE(sees("scene_name"));
}

TEST_P(ScenesJourney, WithoutAGatewayLeadsToTheGatewayList)
{
    start();
    // Closes whatever the start has put up, so the message expected below is the scene list's own.
    MessagePopup::close();
    open<ScenesView>();
    expectMessage("Not connected", "Please connect to a Gateway.");
    EXPECT_TRUE((isTablet() ? app->menuActiveView() : app->contentActiveView())->inherits("SettingsView"));
}

// Parameterized tests run only where their suite is instantiated, so a new fixture needs such a
// line of its own.
IN_BOTH_LAYOUTS(ScenesJourney);

/// Only the tablet shows the list beside the editor.
class SceneMembersJourney : public ScenesJourney
{};

// The scene's row brings its editor forward: a member editor without changes goes, and one with changes
// stays on top of it, still working for it.
TEST_P(SceneMembersJourney, AMemberEditorGoesWithItsSceneOrKeepsWorkingForIt)
{
    showList();
    tap("Evening");
    // Left unsaved on purpose: when the scene's row brings the editor forward, it must still hold
    // this name and not load the stored one.
    type("scene_name", "Night");
    tap("Dimmer: Set Dimmer to 40%");
    EXPECT_TRUE(sees("sel_dev_states"));
    tap("scenes_list > Evening");
    EXPECT_EQ(textOf("scene_name"), "Night");
    save();
    EXPECT_FALSE(sees("sel_dev_states"));
    EXPECT_FALSE(sees("scene_name"));
    EXPECT_EQ(scene().name, "Night");

    tap("scenes_list > Night");
    tap("Dimmer: Set Dimmer to 40%");
    // The change makes the difference to the first half: the member editor now stays open, and its
    // save must still reach the scene editor beneath it.
    slide("component_holder", 1);
    tap("scenes_list > Night");
    ASSERT_TRUE(sees("sel_dev_states"));
    tap("save_btn");
    EXPECT_TRUE(sees("Dimmer: Set Dimmer to 100%"));
    save();
    EXPECT_FALSE(sees("scene_name"));
    // value(1) gives a default member when the list is too short, so a lost responder fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(scene().responders.value(1), (sim::SceneResponder{DIMMER, 1, {0, 8, 1, 255}}));
}

IN_LAYOUT(SceneMembersJourney, Tablet);

// Has a fixture of its own because it starts from the sample home, without the three devices and
// the scene that ScenesJourney adds.
class SampleScenesJourney : public AutomationJourney
{};

TEST_P(SampleScenesJourney, MovieNightSetsTheLivingRoom)
{
    startInSampleHome();
    tap("scenes_tab");
    rest();
    tap("Movie night > activate_button");
    rest();
    screenshot("scenes");
    // Levels run up to 255, so 51 is 20% and 102 is 40%.
    EXPECT_EQ(gateway.device<sim::Dimmer>("Ceiling light").level(), 51);
    EXPECT_EQ(gateway.device<sim::InsteonSwitch>("Wall sconces").level(), 102);
    EXPECT_FALSE(gateway.device<sim::Switch>("Floor lamp").isOn());

    tap("Movie night");
    screenshot("scene");
    tap("Floor lamp: Turn Off");
    press(Qt::Key_Escape);
    // Opens the second responder directly with an empty scene, for the picture. It needs the first
    // scene of the list to have at least two responders.
    open<EditSceneResponderView>(zScene(), communications().getScenes()->first().ResponderArray[1]);
    screenshot("scene-responder-ramp");
}

IN_BOTH_LAYOUTS(SampleScenesJourney);

} // namespace

/*
 * Checks how a controller fills its lists of devices, areas, scenes and wizards from a simulated
 * gateway, and how it keeps them right through edits, refusals and silence. A test prepares
 * `gateway`, queues faults if it needs them, calls the controller, and lets simulated time pass
 * with `run` or `clock.advance`. Results are read from the shared `lists`, from the gateway's
 * request log and from event logs made by `listen`, which must exist before the action they watch.
 * Many tests end by comparing the lists with a fresh reading, which also catches wrong fields that
 * no single expectation names.
 */
#include "qkFramework/ControllerFixture.h"
#include "qkFramework/Controllers/ListWalk.h"

namespace {

// A home with two records of each kind. The ids do not overlap between kinds (areas from 30,
// scenes from 40, wizards from 50, conditions from 60, effects from 70), so an id sent for the
// wrong kind finds no record.
class Lists : public ControllerFixture
{
protected:
    void SetUp() override
    {
        // The name holds characters that have a meaning in JSON and in XML. Both device walks must
        // bring it back unchanged.
        gateway.addDevice({.address = 0x1A, .model = "QK-Switch", .name = "Lamp }} & <co>"});
        gateway.addDevice({.address = 0x2B, .model = "QK-Switch", .name = "Fan"});
        gateway.home.areas = {{.id = 30, .name = "Hall", .nodes = {0x1A, 0x2B}}, {.id = 31, .name = "Attic"}};
        // Both scenes have the number 7, so only the id tells them apart. An edit that looked a
        // scene up by number could hit the wrong one.
        gateway.home.scenes = {{.id = 40, .name = "Dusk", .number = 7},
                               {.id = 41, .name = "Dawn", .number = 7}};
        gateway.home.wizards = {{.id = 50,
                                 .name = "Night",
                                 .conditions = {{.id = 60, .name = "Late"}, {.id = 61, .name = "Dark"}}},
                                {.id = 51, .name = "Day", .effects = {{.id = 70, .name = "Off"}}}};
        ControllerFixture::SetUp();
    }

    // Leaves 0x2B at index 0 and 0x1A at index 1 of `lists.devices`, the order that tests indexing
    // the list rely on. The request log is emptied last, so a test then sees only the requests it
    // causes itself.
    void readAll()
    {
        controller->GetDevices();
        controller->GetAreas();
        controller->GetScenes();
        controller->GetActions();
        run();
        gateway.server.forgetRequests();
    }

    /// What the replies made of the lists must be what a fresh reading gives. The devices come in the order
    /// of the walk that read them last, which `readDevices` makes again.
    void expectListsMatchGateway(void (VelluneController::*readDevices)() = &VelluneController::GetDevices)
    {
        // Moving the lists out leaves empty ones behind, so the second reading cannot pass by
        // leaving old records in place. Afterwards `lists` holds the fresh reading.
        const GatewayLists kept = std::exchange(lists, {});
        readAll();
        // `readAll` has just read the devices with `GetDevices`, giving 0x2B, 0x1A. If the kept
        // list came from `GetDevicesList`, its order is 0x1A, 0x2B, and the comparison would fail
        // without this second walk.
        std::invoke(readDevices, controller);
        run();
        EXPECT_EQ(kept.devices, lists.devices);
        EXPECT_EQ(kept.areas, lists.areas);
        EXPECT_EQ(kept.scenes, lists.scenes);
        EXPECT_EQ(kept.actions, lists.actions);
    }

    /// Starts one of every kind of edit, without waiting in between.
    void editEverything()
    {
        // Index 1 is 0x1A. Index 0, used two calls further down, is 0x2B, the same device that
        // then leaves the network.
        Device lamp = lists.devices[1];
        lamp.deviceName = "Light";
        controller->saveDeviceInfo(lamp);
        controller->RemoveNodeFromArea(lists.areas[0], lists.devices[0]);
        controller->LeaveNetwork(false, 0x2B);
        controller->EditArea({.areaID = 31, .areaName = "Loft", .picName = "loft.png"});
        // For an area that exists already, this adds the node and leaves the name alone: none is
        // given here, yet the area is still expected to be called "Loft" afterwards.
        controller->SaveArea({.areaID = 31, .nodes = {0x1A}});

        zScene dawn = lists.scenes[1];
        dawn.scnName = "Sunrise";
        controller->SaveScene(dawn);
        controller->RemoveScene(lists.scenes[0]);

        // `night` is a copy, so changing it does not touch `lists`; what the tests find there
        // later has to come from the replies. The copy also carries its changes from call to call:
        // the offset of 900 is still set when the condition is switched off.
        Action night = lists.actions[0];
        night.actionName = "Evening";
        night.actionActive = false;
        night.conditionList[0].offsetTime = 900;
        controller->EditAction(night);
        controller->SetActionState(night);
        controller->SetConditionData(night, night.conditionList[0]);
        night.conditionList[0].active = false;
        controller->SetConditionState(night, night.conditionList[0]);
        controller->removeCondition(night, night.conditionList[1]);

        Action day = lists.actions[1];
        day.effectList[0].methodArgs = {0x20, 0xFF};
        controller->SetEffectData(day, day.effectList[0]);
        day.effectList[0].effectEnable = false;
        controller->SetEffectState(day, day.effectList[0]);
    }
};

using EmptyHome = ControllerFixture;

// A walk asked for while one is under way is made once that one has ended, however often it is asked for.
TEST_F(EmptyHome, EachListIsDoneWithItsFirstReplyAndWalkedAgainIfAskedMeanwhile)
{
    using Ids = std::function<QList<int>(const GatewayLists &)>;
    // Device addresses are quint32 while the other ids are int. Converting them lets all cases
    // share one signature.
    const Ids devices = [](const GatewayLists &read) {
        const QList<quint32> addresses = each(read.devices, &Device::deviceAddress);
        return QList<int>(addresses.begin(), addresses.end());
    };
    const struct
    {
        void (VelluneController::*walk)();
        QStringList methods;
        Event<> changed;
        Ids ids;
        // Cases that leave this out expect an empty list.
        QList<int> expected;
    } cases[] = {
        {&VelluneController::GetDevices,
         {"Sys_GetUnusedCtrlList", "Node_GetNumNodes"},
         ObjectEvent::DEVICE_LIST_CHANGED,
         devices,
         {12}},
        {&VelluneController::GetDevicesList,
         {"Node_GetAllNodesJson"},
         ObjectEvent::DEVICE_LIST_CHANGED,
         devices},
        {&VelluneController::GetAreas,
         {"Areas_GetAreas"},
         ObjectEvent::AREA_LIST_CHANGED,
         [](const GatewayLists &read) { return each(read.areas, &Area::areaID); }},
        {&VelluneController::GetScenes,
         {"Scene_GetScenes"},
         ObjectEvent::SCENE_LIST_CHANGED,
         [](const GatewayLists &read) { return each(read.scenes, &zScene::scnID); }},
        {&VelluneController::GetActions,
         {"Action_GetActions"},
         ObjectEvent::ACTION_LIST_CHANGED,
         [](const GatewayLists &read) { return each(read.actions, &Action::actionID); }},
    };
    // The list of all nodes in one reply leaves these out.
    gateway.settings.radio.unusedControllers = {12};
    for (const auto &[walk, methods, changed, ids, expected] : cases) {
        SCOPED_TRACE(methods.last().toStdString());
        // Each list starts with a record 5 that the gateway does not have. A walk that kept old
        // records, or never finished, would leave it there.
        lists = {.devices = {Device{.deviceAddress = 5}},
                 .areas = {{.areaID = 5}},
                 .scenes = {{.scnID = 5}},
                 .actions = {{.actionID = 5}}};
        gateway.server.forgetRequests();
        const auto changes = listen(changed);
        // Three requests make two walks: the first starts at once, and the other two share the one
        // that follows. Hence the methods appear twice and there are two changes, not three.
        for (int asked = 0; asked < 3; ++asked)
            std::invoke(walk, controller);
        run();
        EXPECT_EQ(gateway.server.methods(), methods + methods);
        EXPECT_EQ(changes.count(), 2);
        EXPECT_EQ(ids(lists), expected);
    }
}

TEST_F(Lists, TheDeviceWalkRunsBackwardsAndEndsWithTheControllers)
{
    const auto changes = listen(ObjectEvent::DEVICE_LIST_CHANGED);
    gateway.settings.radio.unusedControllers = {12};
    controller->GetDevices();
    run();
    // The controllers are read first although they end up last in the list. The count of nodes
    // then leads to one `Node_GetNode` for each of the two devices.
    EXPECT_THAT(gateway.server.methods(),
                ElementsAre("Sys_GetUnusedCtrlList", "Node_GetNumNodes", "Node_GetNode", "Node_GetNode"));
    EXPECT_THAT(each(lists.devices, &Device::deviceAddress), ElementsAre(0x2B, 0x1A, 12));
    EXPECT_THAT(each(lists.devices, &Device::deviceName),
                ElementsAre("Fan", "Lamp }} & <co>", "My Gateway "));
    EXPECT_EQ(lists.devices[2], (Device{.deviceAddress = 12,
                                        .deviceIEEEAddress = "",
                                        .userDescriptor = CoordinatorDescriptors().gateway,
                                        .modelId = "",
                                        .devicePicture = "",
                                        .deviceCategory = "",
                                        .deviceName = "My Gateway "}));
    // Comparing QStrings with == does not tell a null one from an empty one, so the comparison
    // above cannot settle this and it needs its own check.
    EXPECT_FALSE(lists.devices[2].modelId.isNull()) << "An absent model id marks a node not read yet";
    EXPECT_EQ(changes.count(), 1);

    controller->GetDevicesList();
    run();
    // The list read in one reply replaces the walked one: the order is now forwards, and
    // controller 12 is gone.
    EXPECT_THAT(each(lists.devices, &Device::deviceName), ElementsAre("Lamp }} & <co>", "Fan"));
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(Lists, TheWizardWalkReadsEachWizardWithItsItems)
{
    const auto changes = listen(ObjectEvent::ACTION_LIST_CHANGED);
    gateway.firmware.repeatsArguments = false;
    controller->GetActions();
    run();
    // Each wizard is read to its end before the next begins: wizard 50 and its two conditions,
    // then wizard 51 and its effect, which makes six requests with the one for the list.
    EXPECT_THAT(gateway.server.methods(),
                ElementsAre("Action_GetActions", "Action_GetAction", "Action_GetActionCondition",
                            "Action_GetActionCondition", "Action_GetAction", "Action_GetActionEffect"));
    ASSERT_THAT(each(lists.actions, &Action::actionName), ElementsAre("Night", "Day"));
    EXPECT_THAT(each(lists.actions[0].conditionList, &Condition::conditionName), ElementsAre("Late", "Dark"));
    EXPECT_THAT(each(lists.actions[1].effectList, &Effect::effectName), ElementsAre("Off"));
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(Lists, AWizardWalkHoldsOffOthersForItsOwnTenSeconds)
{
    controller->GetActions();
    clock.advance(8s);
    // Two wizards at 6 s each stretch the second walk from second 8 to about second 20. The
    // request at second 12 comes more than ten seconds after the first walk began but only 4 s
    // into the second, so it must not start a third; the count at second 19 shows that it did not.
    faults.delay("Action_GetAction", 6s, {.times = 2});
    controller->GetActions();
    clock.advance(4s);
    controller->GetActions();
    clock.advance(7s);
    EXPECT_EQ(gateway.server.requests("Action_GetActions").size(), 2);

    const auto changes = listen(ObjectEvent::ACTION_LIST_CHANGED);
    // At second 19 the second walk is 11 s old and past its ten, so this request starts a new one,
    // though the last delayed reply is still due. Only one change follows, so the overtaken walk
    // and the waiting request add none of their own.
    controller->GetActions();
    clock.advance(5s);
    EXPECT_EQ(gateway.server.requests("Action_GetActions").size(), 3);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_THAT(each(lists.actions, &Action::actionName), ElementsAre("Night", "Day"));
}

// The list stays as it was, and the walk is made again by itself: a little later after a refusal (an error,
// or a status without the record), and after a silence only once the gateway answers again.
TEST_F(Lists, AFailedWalkKeepsTheListAndIsMadeAgain)
{
    const struct
    {
        void (VelluneController::*walk)();
        const char *method;
        Event<> changed;
    } cases[] = {
        {&VelluneController::GetDevices, "Node_GetNode", ObjectEvent::DEVICE_LIST_CHANGED},
        {&VelluneController::GetDevicesList, "Node_GetAllNodesJson", ObjectEvent::DEVICE_LIST_CHANGED},
        {&VelluneController::GetAreas, "Areas_GetArea", ObjectEvent::AREA_LIST_CHANGED},
        {&VelluneController::GetScenes, "Scene_GetScenes", ObjectEvent::SCENE_LIST_CHANGED},
        {&VelluneController::GetActions, "Action_GetActionEffect", ObjectEvent::ACTION_LIST_CHANGED},
    };
    for (const auto &[walk, method, changed] : cases) {
        SCOPED_TRACE(method);
        readAll();
        const auto changes = listen(changed);
        const auto failures = listen(ObjectEvent::REQUEST_FAILED);
        // Faults queue up per method, and each is used by one request: the first attempt meets the
        // error, the second gets a bare status, and the third succeeds.
        faults.fail(method);
        faults.answer(method, {"1"});
        std::invoke(walk, controller);
        run();
        for (int refusal = 1; refusal <= 2; ++refusal) {
            EXPECT_TRUE(changes.isEmpty());
            // This QStringList constructor makes `refusal` copies of the method's name, so one
            // failure is expected in the first round and two in the second.
            EXPECT_EQ(failures.all(), QStringList(refusal, method));
            clock.advance(ListWalk::RETRY_AFTER_REFUSAL);
        }
        EXPECT_EQ(changes.count(), 1);

        faults.drop(method);
        std::invoke(walk, controller);
        clock.advance(11s);
        gateway.server.forgetRequests();
        // No request goes out for a whole minute, so after a silence it is not a timer that brings
        // the walk back.
        clock.advance(1min);
        EXPECT_THAT(gateway.server.methods(), IsEmpty());
        EXPECT_EQ(changes.count(), 1);
        // Any answered request will do: this one has nothing to do with the list, yet its reply
        // sets the pending walk going and brings the second change.
        controller->getFWVersion();
        run();
        EXPECT_EQ(changes.count(), 2);
        // The two device walks give opposite orders, so the comparison has to repeat the one under
        // test. For the other lists the default fits, since `readAll` read the devices with it.
        const bool readsDevices = changed.type == ObjectEvent::DEVICE_LIST_CHANGED.type;
        expectListsMatchGateway(readsDevices ? walk : &VelluneController::GetDevices);
    }
}

// An edit that met silence may yet have been made, late, with nothing left to read the list again: the
// editor that sent it may be gone. The list is walked again once the gateway answers again.
TEST_F(Lists, AnEditThatMetSilenceIsReadAgainOnceTheGatewayAnswersAgain)
{
    // The cases run in turn on one gateway and each leaves its edit behind, so their order
    // matters: area 31 is renamed and filled before it is removed, and 0x2B goes into a new area
    // before it leaves the network.
    const struct
    {
        const char *method;
        // Edits are functions because they look into `lists` when they run. `readAll` renews the
        // lists before each case, so records copied while building the table would be out of date.
        std::function<void()> edit;
    } cases[] = {
        {"Areas_EditArea",
         [this] { controller->EditArea({.areaID = 31, .areaName = "Loft", .picName = "loft.png"}); }},
        {"Areas_AddNode", [this] { controller->SaveArea({.areaID = 31, .nodes = {0x1A}}); }},
        {"Areas_RemoveArea", [this] { controller->RemoveArea(lists.areas[1]); }},
        {"Areas_AddArea",
         [this] { controller->SaveArea({.areaID = UNSAVED_ID, .areaName = "Shed", .nodes = {0x2B}}); }},
        {"Scene_EditScene",
         [this] {
             zScene dawn = lists.scenes[1];
             dawn.scnName = "Sunrise";
             controller->SaveScene(dawn);
         }},
        {"Scene_AddScene", [this] { controller->SaveScene({.scnID = UNSAVED_ID, .scnName = "Noon"}); }},
        {"Action_AddAction",
         [this] { controller->SaveAction({.actionID = UNSAVED_ID, .actionName = "Noon"}); }},
        {"Action_AddEffect",
         [this] {
             controller->SaveAction({.actionID = 50, .effectList = {Effect{.effectID = UNSAVED_ID}}});
         }},
        {"Action_EnableDisableCondition",
         [this] {
             Condition late = lists.actions[0].conditionList[0];
             late.active = false;
             controller->SetConditionState(lists.actions[0], late);
         }},
        {"Node_SetNodeInfo",
         [this] {
             Device fan = lists.devices[1];
             fan.deviceName = "Breeze";
             controller->saveDeviceInfo(fan);
         }},
        {"Node_LeaveNetwork",
         [this] {
             // As the device's editor does: out of its area first.
             const Device fan = *std::ranges::find(lists.devices, 0x2B, &Device::deviceAddress);
             controller->RemoveNodeFromArea(lists.areas[0], fan);
             controller->LeaveNetwork(false, fan.deviceAddress);
         }},
    };
    for (const auto &[method, edit] : cases) {
        SCOPED_TRACE(method);
        readAll();
        faults.delay(method, 15s);
        edit();
        clock.advance(15s);
        run();
        expectListsMatchGateway();
    }
}

TEST_F(Lists, EditsDuringAWalkAreNotLost)
{
    readAll();
    controller->GetAreas();
    controller->RemoveArea(lists.areas[0]);
    controller->SaveArea({.areaID = UNSAVED_ID, .areaName = "Shed", .nodes = {0x2B}});
    // This changes the gateway directly, so the controller can learn of "Roof" only by reading the
    // area.
    gateway.home.areas.find(31)->name = "Roof";
    run();
    // Each part has another source: "Roof" comes from the walk, "Shed" from the save made during
    // it, and the missing "Hall" from the removal. A walk that simply replaced the list with what
    // it had collected could lose the last two.
    EXPECT_THAT(each(lists.areas, &Area::areaName), ElementsAre("Roof", "Shed"));
    expectListsMatchGateway();
}

TEST_F(Lists, OverlappingEditsEachActOnTheirOwnRecord)
{
    readAll();
    editEverything();
    run();
    EXPECT_THAT(each(lists.devices, &Device::deviceName), ElementsAre("Light"));
    // Area 30 has lost 0x2B and kept 0x1A, while area 31 has its new name and picture from one
    // edit and its node from another.
    EXPECT_EQ(lists.areas, (QList<Area>{{30, "Hall", "", {0x1A}}, {31, "Loft", "loft.png", {0x1A}}}));
    EXPECT_THAT(each(lists.scenes, &zScene::scnName), ElementsAre("Sunrise"));
    EXPECT_THAT(each(lists.actions[0].conditionList, &Condition::offsetTime), ElementsAre(900));
    expectListsMatchGateway();

    // Both edits are sent before either is answered. Removing wizard 50 moves wizard 51 from index
    // 1 to index 0, so the effect's reply must find its wizard by id and not by position.
    controller->removeEffect(lists.actions[1], lists.actions[1].effectList[0]);
    controller->RemoveAction(lists.actions[0]);
    run();
    ASSERT_EQ(lists.actions.size(), 1);
    EXPECT_THAT(lists.actions[0].effectList, IsEmpty());
    expectListsMatchGateway();
}

TEST_F(Lists, RefusedEditsChangeNothingButAreAnnounced)
{
    readAll();
    for (const char *method :
         {"Node_SetNodeInfo", "Node_LeaveNetwork", "Areas_RemoveNode", "Areas_EditArea", "Areas_AddNode",
          "Areas_AddArea", "Scene_EditScene", "Scene_RemoveScene", "Scene_AddScene", "Action_SetActionName",
          "Action_EnableDisableAction", "Action_SetConditionData", "Action_EnableDisableCondition",
          "Action_RemoveCondition", "Action_SetEffectData", "Action_EnableDisableEffect", "Action_AddAction",
          "Action_AddEffect"}) {
        // Two faults wait for each method, a refusal and then a failure. The two rounds below
        // repeat the same edits to use up both.
        faults.refuse(method);
        faults.fail(method);
    }
    for (int round = 0; round < 2; ++round) {
        const auto devices = listen(ObjectEvent::DEVICE_LIST_CHANGED);
        const auto areas = listen(ObjectEvent::AREA_LIST_CHANGED);
        const auto scenes = listen(ObjectEvent::SCENE_LIST_CHANGED);
        const auto actions = listen(ObjectEvent::ACTION_LIST_CHANGED);
        const auto scenesAdded = listen(ObjectEvent::SCENE_ADDED);
        const auto actionsAdded = listen(ObjectEvent::ACTION_ADDED);
        editEverything();
        controller->SaveArea({.areaID = UNSAVED_ID});
        controller->SaveScene({.scnID = UNSAVED_ID});
        controller->SaveAction({.actionID = UNSAVED_ID});
        // Wizard 50 exists and only its effect is unsaved, so this reaches `Action_AddEffect`
        // rather than `Action_AddAction`.
        controller->SaveAction({.actionID = 50, .effectList = {Effect{.effectID = UNSAVED_ID}}});
        run();
        // Changes are announced although nothing changed. For the wizards, the 9 are the seven
        // edits in `editEverything` plus the two saves here; for the scenes, the 3 are a rename, a
        // removal and a save.
        EXPECT_THAT(QList({devices.count(), areas.count(), scenes.count(), actions.count()}),
                    ElementsAre(2, 5, 3, 9));
        EXPECT_EQ(scenesAdded.count() + actionsAdded.count(), 0);
        expectListsMatchGateway();
    }
}

TEST_F(Lists, NewRecordsSurviveTheRoundTrip)
{
    readAll();
    const auto scenesAdded = listen(ObjectEvent::SCENE_ADDED);
    const auto actionsAdded = listen(ObjectEvent::ACTION_ADDED);
    const auto actionChanges = listen(ObjectEvent::ACTION_LIST_CHANGED);
    // The values are given by position and must follow the order of the struct's fields. Most of
    // them differ, so a field that is dropped or swapped on the way shows up in the comparison at
    // the end.
    const Condition condition{UNSAVED_ID,    0,    1,  0,    "Warm", 0x1A, 11, 0x402, 17, {0x29, 0xFF}, 12, 2,
                              1'700'000'000, 3600, 96, true, 3};
    const Effect effect{UNSAVED_ID, "Blow", true, 18, 0x2B, 10, 0x202, 26, {1, 0xA0}, 45};
    controller->SaveArea({UNSAVED_ID, "Shed", "shed.png", {0x2B, 0x1A}});
    controller->SaveScene({UNSAVED_ID,
                           "Film",
                           "film.png",
                           true,
                           20,
                           300,
                           17,
                           {{0x1A, 11, 0x106, 0}},
                           {{0x1A, 10, 0, {0, 6, 1, 1}}, {0x2B, 12, 1, {0, 0xFE}}}});
    // The same effect is passed twice on purpose: both must be stored as records of their own,
    // which the size of 2 below confirms.
    controller->SaveAction({UNSAVED_ID, "Cool", "cool.png", true, false, {condition}, {effect, effect}});
    controller->SaveAction({UNSAVED_ID, "Bare", "", false, true});
    run();

    EXPECT_THAT(scenesAdded.all(), ElementsAre(42));
    EXPECT_THAT(actionsAdded.all(), ElementsAre(53));
    EXPECT_EQ(actionChanges.count(), 2);
    EXPECT_THAT(lists.areas.last().nodes, ElementsAre(0x2B, 0x1A));
    // The new wizard follows 50 and 51, at index 2. `value` gives a default record if there is
    // none, so a missing wizard fails this expectation instead of reading past the end.
    EXPECT_EQ(lists.actions.value(2).effectList.size(), 2);
    expectListsMatchGateway();
}

TEST_F(Lists, ASingleFetchRefreshesJustItsOwnRecord)
{
    readAll();
    const auto deviceChanges = listen(ObjectEvent::DEVICE_LIST_CHANGED);
    // Everything up to the fetches is changed in the gateway only, so the fetches are the
    // controller's one way to find out.
    gateway.addDevice({.address = 9, .model = "QK-Switch"});
    gateway.home.areas.find(31)->name = "Roof";
    gateway.home.scenes.find(41)->name = "Noon";
    gateway.home.wizards.find(50)->name = "Midnight";
    gateway.home.wizards.find(50)->conditions.find(61)->name = "Black";
    gateway.home.wizards.find(51)->effects.find(70)->delay = 30;
    controller->getNode(9);
    controller->getNode(0x1A);
    controller->getArea(31);
    controller->GetScene(41);
    controller->getCondition(61, 50);
    controller->getAction(50);
    controller->getEffect(70, 51);
    run();
    // Two nodes were fetched but one change is expected: 0x1A is in the list, while 9 is not and
    // must not be added by a fetch.
    EXPECT_EQ(deviceChanges.count(), 1);
    // Without this the fresh reading would find device 9, which the kept list lacks, and the
    // comparison would fail.
    gateway.removeDevice(9);
    expectListsMatchGateway();
}

// Neither waits for the other: what the fetch reads goes into the walk's draft as well.
TEST_F(Lists, ASceneFetchAndAWalkGoOutTogetherAndAFailedOneHoldsNothingUp)
{
    readAll();
    const auto changes = listen(ObjectEvent::SCENE_LIST_CHANGED);
    controller->GetScenes();
    gateway.home.scenes.find(40)->name = "Dusk";
    controller->GetScene(40);
    run();
    // The walk's read of that scene joins the fetch that waits still, and both take its reply.
    EXPECT_THAT(gateway.server.methods(), ElementsAre("Scene_GetScenes", "Scene_GetScene", "Scene_GetScene"));
    // One change comes from the single fetch and one from the walk, even though they shared a
    // reply.
    EXPECT_EQ(changes.count(), 2);
    EXPECT_THAT(each(lists.scenes, &zScene::scnName), ElementsAre("Dusk", "Dawn"));

    gateway.server.forgetRequests();
    // One request is dropped, which is the fetch of scene 41 as it goes out first. The fetch of
    // scene 40 behind it is still answered, so the count rises by just one, to 3.
    faults.drop("Scene_GetScene");
    controller->GetScene(41);
    controller->GetScene(40);
    clock.advance(11s);
    EXPECT_EQ(changes.count(), 3);
    gateway.home.scenes.find(40)->name = "Dark";
    controller->GetScenes();
    run();
    // The first two are the single fetches, including the one that met silence. The walk then
    // reads both scenes again, so the earlier failure does not keep scene 41 out of it.
    EXPECT_THAT(gateway.server.methods(), ElementsAre("Scene_GetScene", "Scene_GetScene", "Scene_GetScenes",
                                                      "Scene_GetScene", "Scene_GetScene"));
    EXPECT_EQ(changes.count(), 4);
    EXPECT_THAT(each(lists.scenes, &zScene::scnName), ElementsAre("Dark", "Dawn"));
}

TEST_F(Lists, UnsavedRecordsAreNotRemovedFromTheGateway)
{
    // A record with `UNSAVED_ID` is one the gateway has no id for yet, so there is nothing to
    // remove there and no request may go out.
    controller->RemoveArea({.areaID = UNSAVED_ID});
    controller->RemoveNodeFromArea({.areaID = UNSAVED_ID}, {});
    controller->RemoveAction({.actionID = UNSAVED_ID});
    run();
    EXPECT_THAT(gateway.server.methods(), IsEmpty());
}

TEST_F(Lists, ANewControllerKeepsThemUnlessToldToClear)
{
    readAll();
    // `lists` belongs to the fixture and not to the controller, so a new controller finds the
    // areas that the previous one read.
    makeController();
    EXPECT_EQ(controller->AreaList().size(), 2);

    // Constructing it is enough to empty the shared lists: no time passes and no request is
    // answered before the check.
    const VelluneController fresh(lists, "127.0.0.1", gateway.port(), 10, {.clear = true});
    EXPECT_EQ(lists.devices.size() + lists.areas.size() + lists.scenes.size() + lists.actions.size(), 0);
}

TEST_F(Lists, OnlyAnAcceptedFactoryResetEmptiesThem)
{
    readAll();
    logIn();
    const auto statuses = listen(ObjectEvent::SYS_FACTORY_RESET_ARRIVED);
    const auto removals = listen(ObjectEvent::NODE_REMOVED);
    std::vector<std::string_view> changes;
    // One log for all four events, so that their order can be checked too. `changed` is captured
    // by value because the loop variable is gone by the time the handlers run.
    for (const Event<> changed : {ObjectEvent::SCENE_LIST_CHANGED, ObjectEvent::ACTION_LIST_CHANGED,
                                  ObjectEvent::AREA_LIST_CHANGED, ObjectEvent::DEVICE_LIST_CHANGED})
        controller->subscribe(changed, &gateway, [&changes, changed] { changes.push_back(changed.type); });
    // The first reset gets the refusal and the second the unreadable answer, which the statuses
    // further down show as 1 and `UNREADABLE_STATUS`.
    faults.refuse("Sys_FactoryReset");
    faults.answer("Sys_FactoryReset", {""});
    controller->FactoryReset();
    controller->FactoryReset();
    // An accepted reset announces the removal within about two seconds. Waiting three shows that
    // the failed ones have not merely put it off.
    clock.advance(3s);
    EXPECT_EQ(controller->AreaList().size(), 2);
    EXPECT_TRUE(removals.isEmpty());
    // Each failed reset still announces all four lists, in this order, although their contents
    // stay. Two resets make eight entries.
    const std::vector<std::string_view> eachReset{"SceneListChanged", "ActionListChanged", "AreaListChanged",
                                                  "DeviceListChanged"};
    std::vector<std::string_view> bothResets = eachReset;
    bothResets.insert(bothResets.end(), eachReset.begin(), eachReset.end());
    EXPECT_EQ(changes, bothResets);

    faults.answer("Sys_FactoryReset", {"0"});
    controller->FactoryReset();
    run();
    EXPECT_THAT(statuses.all(), ElementsAre(1, UNREADABLE_STATUS, 0));
    // The lists are empty as soon as the reset is accepted, while `NODE_REMOVED` comes later and
    // carries no address, since it stands for no single device.
    EXPECT_EQ(lists.devices.size() + lists.areas.size() + lists.scenes.size() + lists.actions.size(), 0);
    EXPECT_TRUE(removals.isEmpty());
    clock.advance(2s);
    EXPECT_THAT(removals.all(), ElementsAre(std::nullopt));
}

} // namespace

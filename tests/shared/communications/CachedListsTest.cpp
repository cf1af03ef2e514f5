#include "fixtures/CoreFixture.h"
#include "shared/controllers/CacheManager.h"

using namespace testing;

namespace {

using Events = VelluneCommunicationEvent;

template<typename Record, typename Value>
QList<Value> column(const QList<Record> &records, Value Record::*field)
{
    QList<Value> values;
    for (const Record &record : records)
        values.append(record.*field);
    return values;
}

class CachedListsTest : public CoreTest
{
protected:
    CachedListsTest()
    {
        gateway.addDevice({.address = 26, .model = "QK-Switch", .name = "Lamp"});
        gateway.addDevice({.address = 27, .model = "QK-Dimmer", .name = "Spots"});
        gateway.home.areas.add({.id = 30, .name = "Hall", .picture = "hall.jpg", .nodes = {26}});
        gateway.home.scenes.add({.id = 31, .name = "Evening", .picture = "default.jpg"});
        gateway.home.wizards.add({.id = 32,
                                  .name = "Dusk",
                                  .conditions = {{.id = 33, .name = "Dark", .endpoint = sim::NOT_CHOSEN}},
                                  .effects = {{.id = 34, .name = "On", .address = 26, .cluster = 6}}});
    }

    void connect()
    {
        connectToGateway();
        gateway.server.forgetRequests();
    }

    /// The methods that have reached the gateway since the last call.
    QStringList traffic()
    {
        finishRequests();
        const QStringList methods = gateway.server.methods();
        gateway.server.forgetRequests();
        return methods;
    }

    ::Action loadWizard()
    {
        app.getActions(true);
        traffic();
        return actions.last().at(0);
    }

    CommunicationsController &app = communications();
    EventLog<QList<Area>> areas{app, Events::ON_GET_AREAS_SUCCEEDED};
    EventLog<QList<Device>> devices{app, Events::ON_GET_DEVICES_SUCCEEDED};
    EventLog<QList<::Action>> actions{app, Events::ON_GET_ACTIONS_SUCCEEDED};
    EventLog<QList<zScene>> scenes{app, Events::ON_GET_SCENES_SUCCEEDED};
};

TEST_F(CachedListsTest, BeforeAnyAttemptOnlyAreasAndDevicesComplain)
{
    const EventLog complaints(app, Events::NO_CONNECTION_CONFIGURED);
    EXPECT_EQ(app.getAreas(), std::nullopt);
    EXPECT_EQ(app.getDevices(), std::nullopt);
    EXPECT_EQ(app.getActions(), std::nullopt);
    EXPECT_EQ(app.getScenes(), std::nullopt);
    EXPECT_FALSE(app.setDeviceParameters(26, {}));
    EXPECT_EQ(complaints.count(), 2);
}

TEST_F(CachedListsTest, ListsAreAskedForAgainOnlyWhenStale)
{
    connect();
    app.getActions();
    app.getScenes();
    EXPECT_TRUE(app.GettingActions());
    traffic();
    EXPECT_FALSE(app.GettingActions());

    clock.advance(230s);
    EXPECT_EQ(app.getAreas(), areas.last());
    EXPECT_EQ(app.getDevices(), devices.last());
    EXPECT_EQ(app.getActions(), actions.last());
    EXPECT_EQ(app.getScenes(), scenes.last());
    EXPECT_THAT(traffic(), IsEmpty());

    clock.advance(20s);
    app.getAreas();
    app.getActions();
    EXPECT_THAT(app.getScenes(), Optional(SizeIs(1)));
    EXPECT_THAT(traffic(), UnorderedElementsAre("Scene_GetScenes", "Scene_GetScene", "Node_GetAllNodesJson"));

    clock.advance(240s);
    EXPECT_THAT(app.getAreas(), Optional(SizeIs(2)));
    EXPECT_EQ(app.getActions(), std::nullopt);
    EXPECT_THAT(traffic(), IsSupersetOf({"Areas_GetAreas", "Action_GetActions"}));
}

TEST_F(CachedListsTest, AFailedWizardWalkIsReportedAndEnds)
{
    connect();
    const EventLog failures(app, Events::REQUEST_FAILED);
    gateway.server.faults.fail("Action_GetActionEffect");
    app.getActions();
    traffic();

    EXPECT_THAT(failures.all(), ElementsAre("Action_GetActionEffect"));
    EXPECT_FALSE(app.GettingActions());
    EXPECT_TRUE(actions.isEmpty());
    EXPECT_EQ(loadWizard().actionName, "Dusk");
}

TEST_F(CachedListsTest, TheLocalAreaComesFirstAndIsNamedPerGateway)
{
    connect();
    Area local = areas.last().first();
    EXPECT_EQ(local, (Area{Area::LOCAL_ID, "All Devices", "default.jpg"}));

    local.areaName = "Everything";
    local.picName = "null";
    app.saveOrUpdate(local);
    EXPECT_THAT(traffic(), IsEmpty());
    app.getAreas();
    traffic();
    EXPECT_THAT(column(areas.last(), &Area::areaName), ElementsAre("Everything", "Hall"));
    EXPECT_EQ(areas.last().first().picName, "default.jpg");

    gateway.firmware.type = "Vellune Meridel";
    connect();
    EXPECT_EQ(areas.last().first().areaName, "All Devices");
}

TEST_F(CachedListsTest, OnlyUnnamedDevicesAreNamed)
{
    const struct
    {
        Device listed;
        const char *name;
        const char *picture;
    } cases[] = {
        {{.deviceIEEEAddress = "00124B0000AB12cd", .modelId = " QK-Switch "},
         "Quenlith Switch : 12CD",
         "switch.png"},
        {{.deviceIEEEAddress = "5", .modelId = "QK-Switch", .devicePicture = "own.png"},
         "Quenlith Switch : 0005",
         "own.png"},
        {{.modelId = "QK-Switch", .devicePicture = "default.png", .deviceName = "Lamp"},
         "Lamp",
         "switch.png"},
        {{.modelId = "Odd", .devicePicture = "default.png", .deviceName = "Mine"}, "Mine", "default.png"},
        {{.userDescriptor = "Box", .modelId = "Odd"}, "Device (Odd)", ""},
        {{.userDescriptor = "Box", .modelId = ""}, "Device (Box)", ""},
        {{.modelId = ""}, "Unknown Device", ""},
    };
    for (const auto &[listed, name, picture] : cases) {
        const Device named = app.filterDevicesPerArea({listed}, std::nullopt).at(0);
        EXPECT_EQ(named.deviceName, name);
        EXPECT_EQ(named.devicePicture, picture);
        EXPECT_EQ(named.modelId, listed.modelId.trimmed());
    }
}

TEST_F(CachedListsTest, AnEmptyModelIdIsUnknownButAMissingOneIsLeftAlone)
{
    connect();
    gateway.server.faults.answer("Node_GetAllNodesJson", {"0", R"([{"id":1,"model":""},{"id":2}])"});
    EXPECT_THAT(column(loadDevices(), &Device::deviceName), ElementsAre("Unknown Device", ""));
}

TEST_F(CachedListsTest, AnotherGatewayIsNeverShownWithTheLastOnesDevices)
{
    connect();
    loadDevices();
    sim::Gateway other;
    other.addDevice({.address = 90, .model = "QK-Switch"});
    other.server.faults.fail("Node_GetAllNodesJson", sim::ALWAYS);
    Connection connection = gatewayConnection();
    connection.LocalPort = other.port();
    addConnection(connection);
    connect();

    app.getDevices();
    app.remove(Device{.deviceAddress = 90});
    clock.advance(5s);
    EXPECT_THAT(devices.last(), IsEmpty());
}

TEST_F(CachedListsTest, AWizardListIsAnnouncedOnlyWithEveryWizardRead)
{
    connect();
    ::Action wizard = loadWizard();
    gateway.home.wizards.add({.id = 40, .name = "Dawn"});
    gateway.home.wizards.add({.id = 41, .name = ""});
    actions.clear();
    app.getActions(true);
    app.changeActionState(wizard, false);
    traffic();

    for (const QList<::Action> &list : actions.all())
        EXPECT_THAT(column(list, &::Action::actionName),
                    AnyOf(ElementsAre("Dusk"), ElementsAre("Dusk", "Dawn", "")));
    EXPECT_THAT(actions.last(), SizeIs(3));
    clock.advance(10s);
    EXPECT_THAT(traffic(), IsEmpty()) << "an empty name is a name, and is not asked for again";
}

TEST_F(CachedListsTest, AnAreaGivesItsDevicesInTheOrderOfItsNodes)
{
    connect();
    loadDevices();

    const auto names = [&](const Area &area) {
        return column(app.getDevices(area).value(), &Device::deviceName);
    };
    EXPECT_THAT(names({.areaID = 30, .nodes = {27, 99, 26, 27}}), ElementsAre("Spots", "Lamp", "Spots"));
    EXPECT_THAT(names({.areaID = 30}), IsEmpty());
    EXPECT_THAT(names({.areaID = Area::LOCAL_ID}), SizeIs(app.getDevicesCount()));
    EXPECT_EQ(app.getDevice(27).value().deviceName, "Spots");
    EXPECT_EQ(app.getDevice(99), std::nullopt);
}

TEST_F(CachedListsTest, AnEditIsReadBackAlone)
{
    connect();
    Area hall = areas.last().at(1);
    hall.areaName = "Lobby";
    app.saveOrUpdate(hall);
    EXPECT_THAT(traffic(), ElementsAre("Areas_EditArea", "Areas_GetArea"));
    EXPECT_EQ(app.getAreas().value().at(1), hall);

    app.addDeviceToArea({.deviceAddress = 27}, hall);
    EXPECT_THAT(traffic(), ElementsAre("Areas_AddNode", "Areas_GetArea"));
    EXPECT_THAT(hall.nodes, ElementsAre(26, 27));
    EXPECT_EQ(areas.last().at(1), hall);

    ::Action wizard = loadWizard();
    app.changeActionState(wizard, false);
    EXPECT_THAT(traffic(), IsSupersetOf({"Action_EnableDisableAction", "Action_GetAction"}));
    EXPECT_FALSE(actions.last().at(0).actionActive);

    Effect effect = wizard.effectList.at(0);
    effect.delayTime = 90;
    app.saveOrUpdate(effect, wizard);
    EXPECT_THAT(traffic(), ElementsAre("Action_SetEffectData", "Action_GetActionEffect"));
    EXPECT_EQ(app.getActions().value().at(0).effectList.at(0).delayTime, 90);
}

TEST_F(CachedListsTest, OldFirmwareIsWalkedAndNeverAskedForOneItem)
{
    gateway.firmware.version = OLD_FIRMWARE;
    connect();
    EXPECT_THAT(column(loadDevices(), &Device::deviceName), UnorderedElementsAre("Lamp", "Spots"));
    EXPECT_THAT(traffic(), Not(Contains("Node_GetAllNodesJson")));

    app.saveOrUpdate(areas.last().at(1));
    EXPECT_TRUE(CacheManager::Instance().oldObject(CommunicationsController::AREAS_KEY));
    EXPECT_THAT(traffic(), ElementsAre("Areas_EditArea"));

    app.saveOrUpdate(loadWizard());
    EXPECT_TRUE(CacheManager::Instance().oldObject(CommunicationsController::ACTIONS_KEY));
    EXPECT_THAT(traffic(), ElementsAre("Action_SetActionName"));
}

TEST_F(CachedListsTest, ANewItemIsAddedWithoutItsSiblings)
{
    connect();
    const ::Action wizard = loadWizard();
    app.saveOrUpdate(Condition{.conditionID = UNSAVED_ID, .conditionName = "Late"}, wizard);
    app.saveOrUpdate(Effect{.effectID = UNSAVED_ID, .effectName = "Off", .deviceAddress = 26}, wizard);

    EXPECT_THAT(traffic(), ElementsAre("Action_AddCondition", "Action_AddEffect"));
    EXPECT_THAT(column(actions.last().at(0).conditionList, &Condition::conditionName),
                ElementsAre("Dark", "Late"));
    EXPECT_THAT(column(actions.last().at(0).effectList, &Effect::effectName), ElementsAre("On", "Off"));
}

TEST_F(CachedListsTest, NewWizardsAndScenesAreAnnouncedWithTheirIds)
{
    connect();
    const EventLog addedWizards(app, Events::ON_ADD_ACTION_SUCCEEDED);
    const EventLog addedScenes(app, Events::ON_ADD_SCENE_SUCCEEDED);
    app.saveOrUpdate(::Action{.actionID = UNSAVED_ID, .actionName = "Dawn"});
    app.saveOrUpdate(zScene{.scnID = UNSAVED_ID, .scnName = "Film"});
    traffic();

    EXPECT_THAT(addedWizards.all(), ElementsAre(gateway.home.wizards.ids().at(1)));
    EXPECT_THAT(addedScenes.all(), ElementsAre(gateway.home.scenes.ids().at(1)));
}

TEST_F(CachedListsTest, AStoredConditionWithoutAnEndpointCanBeRemoved)
{
    connect();
    const ::Action wizard = loadWizard();
    ASSERT_EQ(wizard.conditionList.at(0).endPoint, UNSET);
    app.remove(Condition{.conditionID = UNSAVED_ID}, wizard);
    app.remove(wizard.conditionList.at(0), wizard);

    EXPECT_THAT(traffic(), ElementsAre("Action_RemoveCondition"));
    EXPECT_THAT(actions.last().at(0).conditionList, IsEmpty());
}

TEST_F(CachedListsTest, ARemovalIsFollowedByAFreshList)
{
    connect();
    app.remove(Device{.deviceAddress = 26}, areas.last().at(1));
    app.remove(::Action{.actionID = 32});
    app.remove(zScene{.scnID = 31});
    EXPECT_THAT(traffic().first(4), ElementsAre("Areas_RemoveNode", "Node_LeaveNetwork",
                                                "Action_RemoveAction", "Scene_RemoveScene"));

    clock.advance(1s);
    EXPECT_THAT(traffic(), IsSupersetOf({"Node_GetAllNodesJson", "Action_GetActions", "Scene_GetScenes"}));
    EXPECT_THAT(column(devices.last(), &Device::deviceName), ElementsAre("Spots"));
    EXPECT_THAT(actions.last(), IsEmpty());
    EXPECT_THAT(scenes.last(), IsEmpty());
}

TEST_F(CachedListsTest, ADeviceThatLeavesToRejoinIsListedAgain)
{
    connect();
    const Device lamp = loadDevices().at(0);
    traffic();
    app.leaveNetworkAndRejoin(lamp);
    EXPECT_TRUE(CacheManager::Instance().oldObject(CommunicationsController::AREAS_KEY));
    EXPECT_EQ(app.getDevicesCount(), 0);
    finishRequests();
    EXPECT_THAT(sent("Node_LeaveNetwork"), ElementsAre(ElementsAre("1", "26")));
    EXPECT_THAT(traffic().first(3),
                ElementsAre("Node_LeaveNetwork", "Areas_GetAreas", "Node_GetAllNodesJson"));
    EXPECT_EQ(app.getDevice(26), std::nullopt);

    clock.advance(sim::Gateway::JOIN_TIME);
    traffic();
    EXPECT_NE(app.getDevice(26), std::nullopt);
}

TEST_F(CachedListsTest, OnlyTheNextNewNodeGoesIntoTheAreaOfAManualAddition)
{
    connect();
    const EventLog nodes(app, Events::ON_NEW_NODE_ADDED);
    const Area hall = areas.last().at(1);
    EXPECT_FALSE(app.addDeviceManually("Bulb", "", "TCP Lighting", {{"ip", "a,b"}}, hall));
    EXPECT_THAT(traffic(), IsEmpty());

    EXPECT_TRUE(app.addDeviceManually("Bulb", "", "TCP Lighting", {{"ip", "10.0.0.7"}}, hall));
    traffic();
    const quint16 bulb = gateway.device(QString("Bulb")).node.address;
    gateway.join({.address = 77, .model = "QK-Switch"});
    traffic();
    EXPECT_THAT(gateway.home.areas.find(30)->nodes, ElementsAre(26, bulb));
    EXPECT_EQ(app.getDevicesCount(), 4);

    gateway.removeDevice(77);
    traffic();
    EXPECT_THAT(nodes.all(), ElementsAre(bulb, 77, std::nullopt));
    EXPECT_EQ(app.getDevicesCount(), 3);
}

TEST_F(CachedListsTest, AFactoryResetEmptiesTheListsAndReadsTheDevicesAgain)
{
    connect();
    loadDevices();
    const EventLog nodes(app, Events::ON_NEW_NODE_ADDED);
    app.factoryReset();
    EXPECT_EQ(app.CachedPIN(), std::nullopt);
    traffic();
    EXPECT_THAT(column(areas.last(), &Area::areaID), ElementsAre(Area::LOCAL_ID));
    EXPECT_EQ(app.getDevicesCount(), 0);

    clock.advance(2s);
    EXPECT_THAT(traffic(), ElementsAre("Node_GetAllNodesJson", "Areas_GetAreas"));
    EXPECT_THAT(nodes.all(), ElementsAre(std::nullopt));
}

TEST_F(CachedListsTest, SendsClusterCommandsExceptToTheUnsetAddress)
{
    connect();
    app.sendCluster({.deviceAddress = UNSET});
    app.identifyDevice(26);
    app.stopIdentifyDevice(26);
    finishRequests();

    EXPECT_THAT(sent("Node_ClusterCommand"), ElementsAre(ElementsAre("2", "26", "1", "3", "0", "[4,176]"),
                                                         ElementsAre("2", "26", "1", "3", "0", "[0,0]")));
}

} // namespace

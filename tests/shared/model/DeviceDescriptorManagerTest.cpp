#include "fixtures/DeviceFixture.h"
#include "shared/controllers/PersistenceController.h"
#include "shared/devices/Dev_IOLinc.h"
#include "shared/devices/Dev_IPCamera.h"
#include "shared/devices/Dev_Messenger.h"
#include "shared/devices/Dev_PLM.h"
#include "simulator/devices/zigbee/Switch.h"
#include "support/EventLog.h"

using testing::ElementsAre;

namespace {

constexpr auto SWITCH = "QK-Switch";

class DeviceModelTest : public DeviceFixture
{
protected:
    static DeviceDescriptorManager &manager() { return DeviceDescriptorManager::Instance(); }

    template<typename Class = ExtendedDevice>
    std::shared_ptr<Class> extend(const QString &model)
    {
        return std::dynamic_pointer_cast<Class>(
            manager().extendDevice(Device{.deviceAddress = ++m_address, .modelId = model}));
    }

private:
    quint32 m_address = 1000;
};

TEST_F(DeviceModelTest, KeepsADeviceUntilItsRecordChanges)
{
    Device record{.deviceAddress = 7, .modelId = SWITCH};
    const auto first = manager().extendDevice(record);
    EXPECT_EQ(first->devicePicture, "switch.png");
    first->startIdentifyTimer();
    EXPECT_EQ(manager().extendDevice(record), first);

    record.deviceName = "Porch";
    EXPECT_NE(manager().extendDevice(record), first);
}

TEST_F(DeviceModelTest, AReplacedDeviceWorksUntilItsLastHolderLetsGo)
{
    const quint16 address = simulated(SWITCH).node.address;
    connectToGateway();
    auto held = manager().extendDevice(Device{.deviceAddress = address, .modelId = SWITCH});
    Device renamed = *held;
    renamed.deviceName = "Porch";
    const auto replacement = manager().extendDevice(renamed);
    ComponentTemplate &lamp = *held->component("Switch");
    lamp.updateValue({.value = "on_val"});

    const std::weak_ptr watch = held;
    lamp.subscribe(ComponentTemplate::CLUSTER_DATA_ARRIVED, &lamp, [&held] { held.reset(); });
    clock.advance(2s);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(replacement->component("Switch")->getProcessedValue(), true);
}

TEST_F(DeviceModelTest, FallsBackOnTheUserDescriptorAndThenOnAPlainDevice)
{
    const auto described =
        manager().extendDevice(Device{.deviceAddress = 1, .userDescriptor = SWITCH, .modelId = "Other"});
    EXPECT_THAT(described->ComponentsNameArray(), ElementsAre("Switch"));

    const Device nameless{.deviceAddress = 1234};
    const auto unknown = manager().extendDevice(nameless);
    EXPECT_EQ(unknown->deviceName, "Unknown device:1234");
    EXPECT_TRUE(unknown->IsUnknownDevice());
    EXPECT_NE(manager().extendDevice(nameless), unknown);
    EXPECT_FALSE(extend("Other")->IsUnknownDevice());
}

TEST_F(DeviceModelTest, AListedDeviceWithoutANameIsNamedAfterItsModel)
{
    gateway.addDevice({.address = 5, .model = SWITCH, .ieee = 0x00124B000000BEEF});
    connectToGateway();
    EXPECT_EQ(communications().filterDevicesPerArea(loadDevices(), std::nullopt).last().deviceName,
              "Quenlith Switch : BEEF");
}

TEST_F(DeviceModelTest, DevicesOfOneModelShareItsValueLists)
{
    const auto listOf = [](const ExtendedDevice &dimmer) {
        return dimmer.component("Dimmer")->processor()->getHelperData()->array.constData();
    };
    EXPECT_EQ(listOf(*extend("QK-Dimmer")), listOf(*extend("QK-Dimmer")));
}

TEST_F(DeviceModelTest, ABadEntryDropsOnlyItself)
{
    defineModel(
        "M", components("<ComponentTemplate name='Bad' type='Tmpl_Nothing' include_in='effect' "
                        "manuf_spec='false' display_timeout='false' group='9'/>"
                        + componentXml(
                            "Good", "<ValueProcessor name='Bad' type='Nothing'/>" + QString(SWITCH_PROCESSOR),
                            "include_in='effect'")));
    const auto built = extend("M");
    ASSERT_THAT(built->ComponentsNameArray(), ElementsAre("Good"));
    EXPECT_EQ(built->component("Good")->DefaultValueProcessorName(), "Switch");
    EXPECT_TRUE(built->component("Good")->ManufSpec());
    EXPECT_TRUE(built->DisplayTimeout());
    EXPECT_EQ(built->NumGroups(), 1);
    EXPECT_EQ(built->EffectsComponentsCount(), 2);
}

TEST_F(DeviceModelTest, ReadsTheAttributesOfComponents)
{
    defineModel("M", components(componentXml("C", {}, "include_in='custom,custom2'")
                                + componentXml("A", {}, "manuf_spec='FALSE' display_timeout='no' group='2'")
                                + componentXml("B", {}, "manuf_spec='true' include_in='custom device'")));
    const auto built = extend("M");
    EXPECT_TRUE(built->component("C")->ManufSpec());
    EXPECT_FALSE(built->component("B")->ManufSpec()) << "it follows A in the document";
    EXPECT_THAT(built->componentsIn(&Inclusion::custom), ElementsAre(built->component("B")));
    EXPECT_FALSE(built->DisplayTimeout());
    EXPECT_FALSE(built->HasEffectComponents());
    EXPECT_EQ(built->NumGroups(), 2);
}

TEST_F(DeviceModelTest, RestoresTheGroupUnlessTheModelLacksIt)
{
    defineModel("M", components(componentXml("A", {}, "group='2'")));
    manager().extendDevice(Device{.deviceAddress = 7, .modelId = "M"})->setCurrentGroup(2);
    EXPECT_EQ(
        manager().extendDevice(Device{.deviceAddress = 7, .modelId = "M", .deviceName = "B"})->CurrentGroup(),
        2);
    PersistenceController::Instance().save("group_7", 3);
    EXPECT_EQ(manager().extendDevice(Device{.deviceAddress = 7, .modelId = "M"})->CurrentGroup(), 1);
}

TEST_F(DeviceModelTest, RegistersEachHistoryOnceIn2000Seconds)
{
    defineModel(SWITCH, components(componentXml(
                            "Switch", "<ValueProcessor type='SwitchValueProcessor' cluster_id='6'><reports>"
                                      "<history attribute_id='0'/><history attribute_id='16'/>"
                                      "</reports></ValueProcessor>")));
    Device record = device(SWITCH);
    const auto registrationsAfter = [&](Milliseconds wait) {
        clock.advance(wait);
        record.deviceName += "+";
        manager().extendDevice(record);
        clock.advance(1s);
        return gateway.server.requests("Node_RegNodeHistory").size();
    };
    EXPECT_EQ(registrationsAfter(1990s), 2);
    EXPECT_EQ(registrationsAfter(20s), 4);
    EXPECT_EQ(gateway.home.histories.last(), (sim::HistorySource{quint16(record.deviceAddress), 1, 6, 16}));
}

TEST_F(DeviceModelTest, FindsOnlyRegisteredViews)
{
    for (const char *name : {"Dev_DimmerView", "Setup"})
        manager().registerView(name, [](const DeviceViewData &) { return std::make_unique<QObject>(); });
    defineModel("Known", "<ConfigurationView>Setup</ConfigurationView>");
    defineModel("Unknown", "<ConfigurationView>Nothing</ConfigurationView>");
    defineModel("Router", "<ConfigurationView>Setup</ConfigurationView>", "Dev_Router");

    EXPECT_TRUE(manager().getViewDefinition(*extend("QK-Dimmer")));
    EXPECT_FALSE(manager().getViewDefinition(*extend(SWITCH)));
    EXPECT_TRUE(manager().getConfigurationViewDefinition(*extend("Known")));
    EXPECT_EQ(extend("Unknown")->ConfigurationViewName(), std::nullopt);
    EXPECT_EQ(extend("Router")->ConfigurationViewName(), std::nullopt);
}

TEST_F(DeviceModelTest, OnlyTheGatewaysOwnRadioIsTheMainCoordinator)
{
    const auto coordinator = extend<Dev_Coordinator>("Vellune Gateway");
    ASSERT_TRUE(coordinator);
    ASSERT_TRUE(extend<Dev_PLM>("Vellune PLM"));
    EXPECT_EQ(manager().MainCoordinatorDeviceAddress(), coordinator->deviceAddress);
}

TEST_F(DeviceModelTest, AnotherGatewaysCoordinatorIsNotTheMainOne)
{
    const quint32 own = device("Vellune Coordinator").deviceAddress;
    ASSERT_NE(own, 0);
    CommunicationsController::Instance().getDevices();
    finishRequests();

    ASSERT_TRUE(extend<Dev_Coordinator>("Vellune Gateway"));
    EXPECT_EQ(manager().MainCoordinatorDeviceAddress(), own);
}

TEST_F(DeviceModelTest, CountsDownAnIdentify)
{
    const auto lamp = extend(SWITCH);
    const EventLog ticks(*lamp, ExtendedDevice::IDENTIFY_TICK);
    const EventLog ends(*lamp, ExtendedDevice::IDENTIFY_ENDED);
    lamp->startIdentifyTimer();
    clock.advance(119s);
    EXPECT_EQ(lamp->identifyTime, 1);
    EXPECT_TRUE(lamp->identifyTimerInitiated);
    clock.advance(10s);
    EXPECT_FALSE(lamp->identifyTimerInitiated);
    EXPECT_EQ(ticks.count(), 120);
    EXPECT_EQ(ends.count(), 1);
}

TEST_F(DeviceModelTest, AsksForVersionsAndKeepsThemTwoMinutes)
{
    ExtendedDevice &lamp = device(SWITCH);
    simulated<sim::Switch>(SWITCH).setReporting(false);
    simulated<sim::Switch>(SWITCH).set(sim::Switch::APPLICATION_VERSION, 42);
    const EventLog versions(lamp, ExtendedDevice::DEV_VERSION_ARRIVED);

    lamp.removeListeners();
    lamp.requestVersionInfo();
    clock.advance(1s);
    EXPECT_EQ(versions.last().s_version, 42);
    EXPECT_EQ(lamp.cachedVersion(ExtendedDevice::DEV_VERSION_ARRIVED), versions.last());
    EXPECT_EQ(lamp.cachedVersion(ExtendedDevice::DEV_FILE_VERSION_ARRIVED), std::nullopt);
    clock.advance(120s);
    EXPECT_EQ(lamp.cachedVersion(ExtendedDevice::DEV_VERSION_ARRIVED), std::nullopt);

    lamp.Params["BasicEP"] = "9";
    lamp.requestFileVersionInfo();
    clock.advance(1s);
    EXPECT_THAT(takeFrames(SWITCH), ElementsAre("1/0 82 00: 01 00 01", "9/25 B2 00: 01 00 02"));
}

TEST_F(DeviceModelTest, ACoordinatorTellsItsVersionByPing)
{
    ExtendedDevice &coordinator = device("Vellune Coordinator");
    const EventLog versions(coordinator, ExtendedDevice::DEV_VERSION_ARRIVED);
    CommunicationsController::Instance().getControllerEmailSettings();
    coordinator.requestVersionInfo();
    coordinator.requestVersionInfo();
    clock.advance(1s);
    EXPECT_EQ(versions.count(), 1);
    EXPECT_GT(versions.last().s_version, 0);
}

TEST_F(DeviceModelTest, TheMessengerLearnsTheMailSettings)
{
    defineModel("Mail", {}, "Dev_Messenger");
    gateway.settings.mail.server = "mail.example";
    auto &messenger = dynamic_cast<Dev_Messenger &>(device("Mail"));
    const EventLog answers(messenger, Dev_Messenger::MAIL_SETTINGS_INFO_ARRIVED);
    EXPECT_EQ(messenger.getInitialState(), std::nullopt);
    clock.advance(1s);
    EXPECT_EQ(answers.count(), 1);
    EXPECT_EQ(messenger.Server(), "mail.example");

    const auto another = extend<Dev_Messenger>("Mail");
    EXPECT_TRUE(another->getInitialState());
    EXPECT_EQ(another->Server(), "mail.example");
}

TEST_F(DeviceModelTest, ALoadControllerKeepsItsGroupWhileBothLoadsAreOn)
{
    defineModel(
        "M", components(componentXml("Load 1", SWITCH_PROCESSOR) + componentXml("Load 2", SWITCH_PROCESSOR)),
        "Dev_KRT");
    const auto controller = extend("M");
    const ClusterObject on{.clusterID = 6, .cmdID = 10, .payload = {0, 0, 0x10, 1}};
    controller->component("Load 1")->processClusterResponse(on);
    EXPECT_TRUE(controller->nextGroupAvailable());
    controller->component("Load 2")->processClusterResponse(on);
    EXPECT_FALSE(controller->nextGroupAvailable());
}

TEST_F(DeviceModelTest, DeviceClassesReadCountsAndParameters)
{
    defineModel("Bare", {}, "Dev_IOLinc");
    defineModel("Inputs", "<DeviceData><digital_inputs>2</digital_inputs></DeviceData>", "Dev_IOLinc");
    defineModel("Camera", {}, "Dev_IPCamera");
    EXPECT_EQ(extend<Dev_IOLinc>("Bare")->getOutputsCount(), 1);
    EXPECT_EQ(extend<Dev_IOLinc>("Inputs")->getInputsCount(), 2);
    EXPECT_EQ(extend<Dev_IOLinc>("Inputs")->getOutputsCount(), 0);

    const auto camera = extend<Dev_IPCamera>("Camera");
    camera->Params = {{"port", "8080"}, {"upside_down", "1"}};
    EXPECT_EQ(camera->Port(), 8080);
    EXPECT_TRUE(camera->UpsideDown());
    camera->Params = {{"port", "65616"}};
    EXPECT_EQ(camera->Port(), 0);
}

} // namespace

#include "fixtures/CoreFixture.h"
#include "shared/controllers/DeviceDescriptorManager.h"
#include "shared/devices/DeviceClasses.h"
#include "shared/processors/ProcessorRegistry.h"
#include "simulator/SampleHome.h"

namespace {

using testing::IsSupersetOf;
using testing::UnorderedElementsAreArray;

/// Published model references use these names, so none may go missing.
const QStringList PROCESSORS{
    "ActivePowerValueProcessor",
    "CalibrationValueProcessor",
    "CurrentValueProcessor",
    "CustomEndpointSceneControllerValueProcessor",
    "DeviceVersionInfoValueProcessor",
    "DimmerConfigurationValueProcessor",
    "DimmerValueProcessor",
    "DoorLockValueProcessor",
    "DoorWindowSensorValueProcessor",
    "EVInfoValueProcessor",
    "EVStatusValueProcessor",
    "EventParticipationValueProcessor",
    "FanLincStateValueProcessor",
    "HueDimmerValueProcessor",
    "HumidityValueProcessor",
    "IOLinc_InputValueProcessor",
    "IOLinc_OutputValueProcessor",
    "IPCameraValueProcessor",
    "InsLeakSensorValueProcessor",
    "InsMotionSensorValueProcessor",
    "InsOpenCloseSensorValueProcessor",
    "InsPowerValueProcessor",
    "InsThermostatFanValueProcessor",
    "InsThermostatStateValueProcessor",
    "InsThermostatTemperatureValueProcessor",
    "Ins_BottomOutletProcessor",
    "Ins_DimmerValueProcessor",
    "Ins_SetPointValueProcessor",
    "Ins_SwitchValueProcessor",
    "MessengerValueProcessor",
    "MotionSensorValueProcessor",
    "Pluvix16ValueProcessor",
    "PowerValueProcessor",
    "QKFloraValueProcessor",
    "QKIOValueProcessor",
    "QKIO_ConfigurationValueProcessor",
    "QKIO_IOConfigurationValueProcessor",
    "QKIO_InputValueProcessor",
    "QKIO_OutputValueProcessor",
    "QKIO_X10ConfigurationValueProcessor",
    "SceneActivateValueProcessor",
    "SceneDeactivateValueProcessor",
    "SceneSwitchValueProcessor",
    "SummationValueProcessor",
    "SwitchValueProcessor",
    "TCPLightDimmerValueProcessor",
    "TCPLightSwitchValueProcessor",
    "TemperatureValueProcessor",
    "ThermostatFanValueProcessor",
    "ThermostatStateValueProcessor",
    "ThermostatTemperatureValueProcessor",
    "UtilityMeter_MessagesValueProcessor",
    "UtilityMeter_PowerValueProcessor",
    "UtilityMeter_PriceValueProcessor",
    "WaterSensorValueProcessor",
    "WifiSwitchValueProcessor",
    "X10DimmerValueProcessor",
    "X10RelayValueProcessor",
    "Zig_IAS_WarningDevice_Processor",
    "Zig_SetPointValueProcessor",
};

/// The built-in model reference against the classes that it names and the simulator that stands in for it.
class ModelReferenceTest : public CoreTest
{
protected:
    const ModelDictionary &models = DeviceDescriptorManager::Instance().ModelReference();
};

TEST_F(ModelReferenceTest, NamesEveryProcessorAndNoOther)
{
    EXPECT_THAT(ProcessorRegistry::types(), UnorderedElementsAreArray(PROCESSORS));

    // The base of the I/O module's processors decodes nothing, so a model has no use for it alone.
    QSet<QString> used{"QKIOValueProcessor"};
    for (const ModelRecord &model : models) {
        for (const XmlElement &processor : model.components.descendants("ValueProcessor"))
            used.insert(processor.attribute("type"));
    }
    EXPECT_THAT(used.values(), UnorderedElementsAreArray(PROCESSORS));
}

TEST_F(ModelReferenceTest, NamesEveryDeviceClass)
{
    QStringList used;
    for (const ModelRecord &model : models)
        used.append(model.device_class);
    EXPECT_THAT(DeviceClasses::names(), testing::SizeIs(15));
    EXPECT_THAT(used, IsSupersetOf(DeviceClasses::names()));
}

TEST_F(ModelReferenceTest, EveryModelIsInTheSampleHome)
{
    // Another name for the sample's main coordinator.
    QSet<QString> simulated{"Vellune Gateway"};
    sim::installSampleHome(gateway);
    for (const sim::Device *device : gateway.devices())
        simulated.insert(device->node.model);
    EXPECT_THAT(simulated.values(), UnorderedElementsAreArray(models.keys()));
}

} // namespace

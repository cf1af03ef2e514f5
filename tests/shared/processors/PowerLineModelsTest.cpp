#include "fixtures/DeviceFixture.h"
#include "shared/processors/zigbee/Zig_SetPointValueProcessor.h"
#include "simulator/devices/insteon/BatterySensor.h"
#include "simulator/devices/insteon/DualOutlet.h"
#include "simulator/devices/insteon/FanController.h"
#include "simulator/devices/insteon/InsteonMeter.h"
#include "simulator/devices/insteon/InsteonThermostat.h"
#include "simulator/devices/insteon/IoLinc.h"
#include "simulator/devices/x10/X10LampModule.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto THERMOSTAT = "Insteon Thermostat";

class PowerLineModelsTest : public DeviceFixture
{
protected:
    /// Reads the device as its row in a list does.
    void showRow(const QString &model)
    {
        for (const ComponentTemplate *each : device(model).Components()) {
            if (each->QuickDisplay())
                each->ChildGraphicComponent().initializeState(TestControl::DEVICE_STATE);
        }
        finishRequests();
    }

    QVariant valueOf(const QString &model, const QString &name)
    {
        return component(model, name).getProcessedValue();
    }
};

TEST_F(PowerLineModelsTest, Switch)
{
    ComponentTemplate &relay = component("Insteon Switch", "Switch");
    auto &load = simulated<sim::InsteonSwitch>("Insteon Switch");
    EXPECT_EQ(read(relay), false);
    change(relay, {"on_val"});
    EXPECT_TRUE(load.isOn());
    EXPECT_EQ(relay.getProcessedValue(), true);

    load.press(false);
    finishRequests();
    EXPECT_EQ(relay.getProcessedValue(), false);
}

TEST_F(PowerLineModelsTest, Dimmer)
{
    ComponentTemplate &dimmer = component("Insteon Dimmer", "Dimmer");
    auto &light = simulated<sim::InsteonDimmer>("Insteon Dimmer");
    light.setLevel(0x80);
    EXPECT_EQ(read(dimmer), 51);
    change(dimmer, {37});
    EXPECT_EQ(light.level(), 0x5E);
    EXPECT_EQ(dimmer.getProcessedValue(), 37);
}

TEST_F(PowerLineModelsTest, DualOutlet)
{
    constexpr auto MODEL = "Insteon Dual Outlet";
    auto &outlet = simulated<sim::DualOutlet>(MODEL);
    outlet.setLevel(255);
    showRow(MODEL);
    EXPECT_EQ(valueOf(MODEL, "Socket 1"), true);
    EXPECT_EQ(valueOf(MODEL, "Socket 2"), false);

    change(component(MODEL, "Socket 2"), {"on_val"});
    change(component(MODEL, "Socket 1"), {"off_val"});
    EXPECT_FALSE(outlet.isOn());
    EXPECT_TRUE(outlet.isBottomOn());
    EXPECT_EQ(valueOf(MODEL, "Socket 1"), false);
    EXPECT_EQ(valueOf(MODEL, "Socket 2"), true);
}

TEST_F(PowerLineModelsTest, IoLinc)
{
    constexpr auto MODEL = "Insteon IO Linc";
    simulated<sim::IoLinc>(MODEL).setInputClosed(true);
    showRow(MODEL);
    ComponentTemplate &output = component(MODEL, "Output");
    EXPECT_EQ(output.Description(), "Output Off ");

    change(output, {true}, {.auto_request_initial_state = false});
    EXPECT_TRUE(simulated<sim::IoLinc>(MODEL).isOn());
    EXPECT_EQ(output.Description(), "Output On ");
    EXPECT_EQ(component(MODEL, "Input").Description(), "Input Closed ");
}

TEST_F(PowerLineModelsTest, FanAndMeter)
{
    ComponentTemplate &fan = component("Insteon Fan", "Fan");
    for (const ValueRange range = fan.getHelperData().value(); const auto &speed : range.array) {
        change(fan, {speed.key});
        EXPECT_EQ(simulated<sim::FanController>("Insteon Fan").speed(), speed.key.toInt());
        EXPECT_EQ(fan.getProcessedValue(), speed.key);
    }

    simulated<sim::InsteonMeter>("Insteon Meter").setReading(1234, 70000);
    showRow("Insteon Meter");
    EXPECT_EQ(component("Insteon Meter", "Meter").Description(), "70.0000 kWh / 1.2340 kW ");
}

TEST_F(PowerLineModelsTest, ASensorIsNeverAskedAndItsLastWordIsKept)
{
    for (const char *model : {"Insteon Open/Close Sensor", "Insteon Motion Sensor", "Insteon Leak Sensor"}) {
        SCOPED_TRACE(model);
        ComponentTemplate &sensor = component(model, "Sensor");
        EXPECT_TRUE(read(sensor).isValid());
        EXPECT_EQ(flagOf(sensor.getProcessedValue()), std::nullopt);

        for (const bool tripped : {true, false}) {
            simulated<sim::BatterySensor>(model).setTripped(tripped);
            finishRequests();
            read(sensor, {.skip_cache = true});
            EXPECT_EQ(flagOf(read(sensor)), tripped);
        }
        EXPECT_THAT(takeFrames(model), IsEmpty());
    }
}

TEST_F(PowerLineModelsTest, TheThermostatShowsAndChangesTheSetPointOfItsMode)
{
    auto &thermostat = simulated<sim::InsteonThermostat>(THERMOSTAT);
    showRow(THERMOSTAT);
    EXPECT_EQ(valueOf(THERMOSTAT, "Fan"), 8);
    EXPECT_EQ(valueOf(THERMOSTAT, "Mode"), 4);
    EXPECT_EQ(held<SetPoint>(valueOf(THERMOSTAT, "Set Point")), SetPoint::heating(68));

    change(component(THERMOSTAT, "Mode"), {5});
    EXPECT_EQ(held<SetPoint>(valueOf(THERMOSTAT, "Set Point")), SetPoint::cooling(76));

    change(component(THERMOSTAT, "Set Point"), {.value = 74, .context = "cooling"});
    change(component(THERMOSTAT, "Fan"), {7});
    EXPECT_EQ(thermostat.coolingSetPoint(), 74);
    EXPECT_EQ(thermostat.heatingSetPoint(), 68);
    EXPECT_TRUE(thermostat.isFanOn());
    EXPECT_EQ(valueOf(THERMOSTAT, "Fan"), 7);
    EXPECT_EQ(valueOf(THERMOSTAT, "Room Temperature"), "70.5");
    EXPECT_EQ(held<SetPoint>(valueOf(THERMOSTAT, "Set Point")), SetPoint::cooling(74));
}

TEST_F(PowerLineModelsTest, AThermostatThatIsOffShowsItsTemperatureAndCanBeTurnedOn)
{
    auto &thermostat = simulated<sim::InsteonThermostat>(THERMOSTAT);
    thermostat.setMode(sim::InsteonThermostat::Mode::Off);
    thermostat.setTemperature(55);
    showRow(THERMOSTAT);
    EXPECT_EQ(valueOf(THERMOSTAT, "Room Temperature"), "55");
    EXPECT_EQ(valueOf(THERMOSTAT, "Set Point"), QVariant());

    change(component(THERMOSTAT, "Mode"), {4});
    EXPECT_EQ(thermostat.mode(), sim::InsteonThermostat::Mode::Heat);
    EXPECT_EQ(valueOf(THERMOSTAT, "Mode"), 4);
    EXPECT_EQ(held<SetPoint>(valueOf(THERMOSTAT, "Set Point")), SetPoint::heating(68));
}

TEST_F(PowerLineModelsTest, X10Modules)
{
    ComponentTemplate &relay = component("X10 Switch", "Switch");
    auto &appliance = simulated<sim::X10Module>("X10 Switch");
    EXPECT_EQ(read(relay), false);
    change(relay, {"on_val"});
    EXPECT_TRUE(appliance.isOn());
    EXPECT_EQ(relay.getProcessedValue(), true);
    EXPECT_THAT(takeFrames("X10 Switch"), ElementsAre("1/0 02 00: 02"));

    appliance.hearRemote(sim::X10Module::Off);
    finishRequests();
    EXPECT_EQ(relay.getProcessedValue(), false);

    ComponentTemplate &dimmer = component("X10 Dimmer", "Dimmer");
    for (const char *step : {"dim", "dim", "bright"})
        change(dimmer, {step});
    EXPECT_EQ(simulated<sim::X10LampModule>("X10 Dimmer").brightness(), sim::X10LampModule::BRIGHTEST - 1);
    EXPECT_TRUE(dimmer.getProcessedValue().isValid());
}

TEST_F(PowerLineModelsTest, ModulesAddedByHandJoinWithAWorkingModel)
{
    connectToGateway();
    communications().addDevice("Hall", "1A.2B.3C", 1, "default.png", ModuleKind::Insteon);
    communications().addDevice("Desk", "A2", 0, "default.png", ModuleKind::X10Dimmer);
    finishRequests();
    loadDevices();

    const auto extended = [&](const char *name) {
        const Device record = communications().getDevice(gateway.device(name).node.address).value();
        return DeviceDescriptorManager::Instance().extendDevice(record);
    };
    const auto hall = extended("Hall");
    ASSERT_TRUE(hall->component("Dimmer"));
    change(*hall->component("Dimmer"), {100});
    EXPECT_EQ(gateway.device<sim::InsteonDimmer>("Hall").level(), 255);

    const auto desk = extended("Desk");
    ASSERT_TRUE(desk->component("Dimmer"));
    const Effect dim = desk->component("Dimmer")->processor()->updateEffect({"dim_val"}, {}).value();
    EXPECT_THAT(dim.methodArgs, ElementsAre(4, 0x64));
    EXPECT_EQ(desk->getEffectSummary(dim), "Dim Dimmer of Desk");
}

} // namespace

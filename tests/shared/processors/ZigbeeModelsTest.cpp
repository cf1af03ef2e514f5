/*
 * Runs whole devices end to end, with components and rules on one side and simulated devices
 * behind a gateway on the other. A test finds a device by its model name, reads it, changes it or
 * fires an effect, and compares the simulator's state with the value the component then holds.
 * Time and traffic are driven by the fixture's clock, so a change made directly on a simulated
 * device is checked after clock.settle. Tests that expect silence first call takeFrames to discard
 * earlier traffic.
 */
#include "fixtures/RuleFixture.h"
#include "platform/Digest.h"
#include "shared/processors/zigbee/DimmerConfigurationValueProcessor.h"
#include "shared/processors/zigbee/Zig_IAS_WarningDevice_Processor.h"
#include "shared/processors/zigbee/Zig_SetPointValueProcessor.h"
#include "simulator/devices/zigbee/ClimateSensors.h"
#include "simulator/devices/zigbee/ConfigurableDimmer.h"
#include "simulator/devices/zigbee/DoorLock.h"
#include "simulator/devices/zigbee/Keypad.h"
#include "simulator/devices/zigbee/SceneButton.h"
#include "simulator/devices/zigbee/Siren.h"
#include "simulator/devices/zigbee/Thermostat.h"

namespace {

/// Each ZigBee model of the built-in reference against its simulated device.
using ZigbeeModelsTest = RuleFixture;

TEST_F(ZigbeeModelsTest, TheLockOpensOnlyOnceThePinIsGiven)
{
    gateway.settings.pinDigest = sha1Text(u"1234");
    ComponentTemplate &lock = component("QK-Lock", "Lock");
    auto &bolt = simulated<sim::DoorLock>("QK-Lock");
    EXPECT_EQ(read(lock), false);

    // Without the pin the update is refused and returns false. Requests are finished before the
    // bolt is checked, or a frame still on its way would go unnoticed.
    EXPECT_FALSE(lock.updateValue({"on_val"}));
    finishRequests();
    EXPECT_TRUE(bolt.isLocked());

    // With pin_block off the same value goes through; a processed value of true means unlocked.
    change(lock, {"on_val"}, {.pin_block = false});
    EXPECT_FALSE(bolt.isLocked());
    EXPECT_EQ(lock.getProcessedValue(), true);

    fire(chooseEffect(device("QK-Lock"), "Lock"));
    EXPECT_TRUE(bolt.isLocked());
    EXPECT_EQ(lock.getProcessedValue(), false);
}

TEST_F(ZigbeeModelsTest, ClimateSensorsAreReadAndReport)
{
    ComponentTemplate &temperature = component("QK-Temperature", "Temperature");
    ComponentTemplate &humidity = component("QK-Humidity", "Humidity");
    EXPECT_EQ(read(temperature), "65");
    EXPECT_EQ(read(humidity), "45.5");

    // -2000 is -20°C, so -4°F, and 8000 is 80%. No read follows, so the new values have to arrive
    // through the devices' own reports.
    simulated<sim::ZigBeeDevice>("QK-Temperature").set(sim::TemperatureSensor::TEMPERATURE, -2000);
    simulated<sim::ZigBeeDevice>("QK-Humidity").set(sim::HumiditySensor::HUMIDITY, 8000);
    clock.settle();
    EXPECT_EQ(temperature.Description(), "Temp: -4°F ");
    EXPECT_EQ(humidity.Description(), "Hum: 80% ");
}

TEST_F(ZigbeeModelsTest, SecurityZonesAreHeardButNeverAsked)
{
    for (const QString model : {"QK-Contact", "QK-Motion", "QK-Leak", "QK-Smoke", "QK-Panic", "QK-Siren"}) {
        SCOPED_TRACE(model.toStdString());
        ComponentTemplate &sensor = *device(model).Components().first();
        // Empties the record, so that the check after the read sees the read's frames alone.
        takeFrames(model);
        EXPECT_EQ(read(sensor), QVariant());
        EXPECT_THAT(takeFrames(model), testing::IsEmpty());
        EXPECT_FALSE(device(model).DisplayTimeout());

        // Both bits are set at once: the alarm shows in the flag, while the low battery decides
        // the description.
        simulated<sim::ZoneSensor>(model).setStatus(sim::ZoneSensor::Alarm1 | sim::ZoneSensor::LowBattery);
        clock.settle();
        EXPECT_EQ(flagOf(sensor.getProcessedValue()), true);
        EXPECT_EQ(sensor.Description(), "Low Battery ");
    }
}

TEST_F(ZigbeeModelsTest, AnEffectSoundsTheSirenForItsDuration)
{
    ExtendedDevice &siren = device("QK-Siren");
    const Effect alarm =
        chooseEffect(siren, "Start Fire Alarm Siren", {QVariant::fromValue(WarningDuration{300})});
    EXPECT_EQ(siren.getEffectSummary(alarm), "Start Warning: Fire QK-Siren");

    fire(alarm);
    // One second before the end the siren must still sound with warning 2, fire; at 300 seconds
    // the flag must drop. Advancing in two steps pins the duration to the second.
    clock.advance(299s);
    EXPECT_EQ(simulated<sim::Siren>("QK-Siren").warning(), 2);
    EXPECT_EQ(flagOf(siren.component("Siren")->getProcessedValue()), true);
    clock.advance(1s);
    EXPECT_EQ(flagOf(siren.component("Siren")->getProcessedValue()), false);
}

TEST_F(ZigbeeModelsTest, AThermostatShowsAndChangesTheSetPointOfItsMode)
{
    for (const QString model : {"QK-Thermostat", "IP Thermostat"}) {
        SCOPED_TRACE(model.toStdString());
        ComponentTemplate &mode = component(model, "Mode");
        ComponentTemplate &setPoint = component(model, "Set Point");
        ComponentTemplate &fan = component(model, "Fan");
        const auto &thermostat = simulated<sim::Thermostat>(model);
        // Fetches the set point anew on each call, so it reflects the latest change.
        const auto shown = [&] { return held<SetPoint>(setPoint.getProcessedValue()); };

        // The two checks after this make no read of their own: a thermostat temperature read asks
        // for the mode and both set points in the same frame.
        EXPECT_EQ(read(component(model, "Temperature")), "71");
        EXPECT_EQ(mode.getProcessedValue(), 4);
        EXPECT_EQ(shown(), SetPoint::heating(68));

        change(mode, {3});
        EXPECT_EQ(shown(), SetPoint::cooling(79));
        // 77°F is 25°C, which the simulator holds as 2500.
        change(setPoint, {.value = 77, .context = "cooling"});
        EXPECT_EQ(thermostat.value(sim::Thermostat::COOLING_SET_POINT), 2500);
        EXPECT_EQ(shown(), SetPoint::cooling(77));

        // Off has no set point to show. A set point then written without a context goes to the
        // heating side and switches the mode to 4 with it.
        change(mode, {0});
        EXPECT_EQ(shown(), SetPoint());
        change(setPoint, {70});
        EXPECT_EQ(mode.getProcessedValue(), 4);
        EXPECT_EQ(shown(), SetPoint::heating(70));

        EXPECT_EQ(read(fan), 5);
        change(fan, {4});
        EXPECT_EQ(thermostat.value(sim::Thermostat::FAN_MODE), sim::Thermostat::FanOn);
        EXPECT_EQ(fan.getProcessedValue(), 4);
    }
}

TEST_F(ZigbeeModelsTest, EachThermostatRuleIsClaimedByOneComponent)
{
    ExtendedDevice &thermostat = device("QK-Thermostat");
    const ControlValue above75{75, Comparison::STATE_GREATER};
    // The first row names the tuple type and the shorter rows convert to it. One choice ends in a
    // blank, as the offered entry does, and is trimmed for the last comparison.
    for (const auto &[choice, value, sentence] :
         {std::tuple{"Temperature is", above75, "Temperature is greater than 75°F"},
          {"Cooling set point is", above75, "cooling set point is greater than 75°F"},
          {"Heating set point is", above75, "heating set point is greater than 75°F"},
          {"Thermostat mode is cool", {3}, "Thermostat mode is: cool"},
          {"Fan mode is on ", {4}, "Fan mode is: on "}}) {
        const Condition condition = chooseCondition(thermostat, QString(' ') + choice, value);
        EXPECT_EQ(thermostat.getConditionSummary(condition), QString("When  QK-Thermostat: ") + sentence);
        // The list must hold exactly one active entry. A second one would mean that another
        // processor also claims the rule, for instance a set point taking the temperature's
        // condition.
        EXPECT_EQ(activeNames(thermostat.getConditionStates(condition)),
                  QStringList{QString(choice).trimmed()});
    }

    const Effect cool = chooseEffect(thermostat, "Change Cooling set point to ", {77});
    EXPECT_EQ(thermostat.getEffectSummary(cool), "Change cooling set point to 77°F QK-Thermostat");
    EXPECT_EQ(activeNames(thermostat.getEffectStates(cool)), QStringList{"Change Cooling set point to"});
    // The effect writes the mode along with the set point, so firing it must leave the thermostat
    // in cool.
    fire(cool);
    EXPECT_EQ(simulated<sim::Thermostat>("QK-Thermostat").value(sim::Thermostat::MODE),
              sim::Thermostat::Cool);
}

TEST_F(ZigbeeModelsTest, AConfiguredDimmerComesOnAtItsOnLevel)
{
    ComponentTemplate &settings = component("QK-Dimmer Plus", "Settings");
    ComponentTemplate &dimmer = component("QK-Dimmer Plus", "Dimmer");
    EXPECT_EQ(held<DimmerConfiguration>(read(settings)), (DimmerConfiguration{100, {{0, 0, 2}}}));

    // The parts are changed one at a time, because a configuration holding both sends just the
    // level. The part left empty must keep its present setting.
    change(settings, {QVariant::fromValue(DimmerConfiguration{.on_level = 40})});
    change(settings, {QVariant::fromValue(DimmerConfiguration{.transition = {{0, 1, 30}}})});
    EXPECT_EQ(held<DimmerConfiguration>(settings.getProcessedValue()),
              (DimmerConfiguration{40, {{0, 1, 30}}}));

    // on_val names no level, so the dimmer comes on at its configured one: 40% of 255 is 102,
    // which reads back as 40.
    change(dimmer, {"on_val"}, {.value_processor_name = "Switch"});
    EXPECT_EQ(simulated<sim::Dimmer>("QK-Dimmer Plus").level(), 102);
    EXPECT_EQ(dimmer.getProcessedValue(), 40);
}

TEST_F(ZigbeeModelsTest, SceneDevices)
{
    ComponentTemplate &activate = component("Vellune Scene", "Activate");
    // This true is a fixed local answer and does not tell whether the scene is active; the checks
    // below ask the simulator for that.
    EXPECT_EQ(read(activate), true);
    change(activate, {1});
    EXPECT_TRUE(simulated<sim::SceneButton>("Vellune Scene").isActive());
    change(component("Vellune Scene", "Deactivate"), {0});
    EXPECT_FALSE(simulated<sim::SceneButton>("Vellune Scene").isActive());

    ComponentTemplate &sceneSwitch = component("QK-Scene Switch", "Switch");
    change(sceneSwitch, {"on_val"});
    EXPECT_EQ(sceneSwitch.getProcessedValue(), true);
    fire(chooseEffect(device("QK-Scene Switch"), "Turn Off Switch"));
    EXPECT_EQ(sceneSwitch.getProcessedValue(), false);

    ExtendedDevice &keypad = device("QK-Keypad");
    simulated<sim::Keypad>("QK-Keypad").press(1);
    clock.settle();
    EXPECT_EQ(keypad.component("Buttons")->getProcessedValue(), false);
    // The target comes from an offered entry and is fed back as a controller, so its endpoint and
    // cluster must lead to the same button's name.
    const SceneTarget third = stateNamed(keypad.getSceneControllerStates({}), " Button 3").scene;
    EXPECT_EQ(
        keypad.getSceneControllerSummary({keypad.deviceAddress, quint32(third.ep), quint32(third.cluster)}),
        " QK-Keypad: Button 3");
}

TEST_F(ZigbeeModelsTest, ARepeaterIsAskedForItsVersionAndACameraForNothing)
{
    EXPECT_EQ(held<VersionInfo>(read(component("QK-Repeater", "Version"))), VersionInfo{0x1C});

    ComponentTemplate &camera = component("IP Camera", "Camera");
    takeFrames("IP Camera");
    change(camera, {"on_val"});
    EXPECT_THAT(takeFrames("IP Camera"), testing::IsEmpty());
}

} // namespace

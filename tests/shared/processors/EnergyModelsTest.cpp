/*
 * Drives the built-in energy models end to end: a test puts a simulated device into a state, reads
 * or changes a component of the matching model, and checks the text and value shown as well as the
 * effect on the device. Time matters, since energy adds up and stored answers age as the clock is
 * advanced, while settle() lets pushed values arrive. Frame layouts are mostly left to
 * EnergyProcessorTest; here the processors of one model work together.
 */
#include "fixtures/RuleFixture.h"
#include "shared/processors/energy/CalibrationValueProcessor.h"
#include "shared/processors/energy/Confirmation.h"
#include "shared/processors/energy/UtilityMeter_MessagesValueProcessor.h"
#include "simulator/devices/energy/EvCharger.h"
#include "simulator/devices/energy/LoadController.h"
#include "simulator/devices/energy/MeteringPlug.h"
#include "simulator/devices/energy/UtilityMeter.h"
#include "support/LocaleOverride.h"

namespace {

using testing::ElementsAre;

/// Each energy model of the built-in reference against its simulated device.
class EnergyModelsTest : public RuleFixture
{
    // The expected texts contain separators such as those in 12,345.7, which depend on the locale.
    LocaleOverride m_locale{"en_US"};
};

TEST_F(EnergyModelsTest, APlugShowsWhatItsApplianceDraws)
{
    auto &plug = simulated<sim::MeteringPlug>("QK-Plug");
    // The arguments are watts and watt-hours: 1500 gives 1.50 kW, 12,300 gives 12.3 kWh, and 12.5
    // A is 1500 W at 120 V.
    plug.run(1500, 12'300);
    ComponentTemplate &power = component("QK-Plug", "Power");
    read(power);
    EXPECT_EQ(power.Description(), "12.3 kWh / 1.50 kW / 12.5 A ");

    // Four minutes at 1500 W add 0.1 kWh, which takes the total from 12.3 to 12.4. Switching off
    // then clears power and current but keeps the energy.
    clock.advance(4min);
    change(component("QK-Plug", "Switch"), {"off_val"});
    EXPECT_FALSE(plug.isOn());
    // The earlier reading must not answer here, as it still shows the plug drawing power.
    read(power, {.skip_cache = true});
    EXPECT_EQ(power.Description(), "12.4 kWh / 0 kW / 0.0 A ");

    ExtendedDevice &extended = device("QK-Plug");
    const Condition condition =
        chooseCondition(extended, "Current Summation", {20, Comparison::STATE_GREATER});
    EXPECT_EQ(extended.getConditionSummary(condition),
              "When  QK-Plug: Current Summation is greater than 20 kWh");
    EXPECT_THAT(activeNames(extended.getConditionStates(condition)), ElementsAre("Current Summation"));
}

TEST_F(EnergyModelsTest, AProPlugShowsWatts)
{
    ComponentTemplate &power = component("QK-Plug Pro", "Power");
    read(power);
    EXPECT_EQ(power.Description(), "0 kWh  0 Watts ");
    // No read follows this change, so the new text has to come from what the plug sends by itself.
    // A negative draw keeps its sign.
    simulated<sim::MeteringPlug>("QK-Plug Pro").run(-95, 700);
    clock.settle();
    EXPECT_EQ(power.Description(), "0.7 kWh  -95 Watts ");
    EXPECT_THAT(sent("Node_RegNodeHistory"), testing::SizeIs(2));
}

TEST_F(EnergyModelsTest, AUtilityMeterPassesOnUsagePriceAndMessages)
{
    constexpr auto MODEL = "QK-Utility Meter";
    // One empty Confirmation serves both price and messages; each processor fills in the
    // identifiers of what it last received.
    const ControlValue confirm{QVariant::fromValue(Confirmation())};
    auto &meter = simulated<sim::UtilityMeter>(MODEL);

    ComponentTemplate &power = component(MODEL, "Power");
    read(power);
    EXPECT_EQ(power.Description() + power.Description2(), "Usage: 12,345.7 kWh 1.50 ");

    ComponentTemplate &price = component(MODEL, "Price");
    EXPECT_EQ(read(price), "12.34");
    // The price is in hundredths of a cent, so 3050 is shown as 30.50¢.
    meter.publishPrice(3050);
    clock.settle();
    EXPECT_EQ(price.Description(), "Price: 30.50¢/kWh ");
    change(price, confirm);
    EXPECT_TRUE(meter.isPriceAcknowledged());

    ComponentTemplate &messages = component(MODEL, "Messages");
    EXPECT_EQ(held<UtilityMessage>(read(messages)), UtilityMessage{"No messages"});
    meter.showMessage("Peak at 4", true);
    clock.settle();
    EXPECT_EQ(held<UtilityMessage>(read(messages)), (UtilityMessage{"Peak at 4", true, "Confirm message"}));
    // Without the automatic read after the change, the value checked below has to come from the
    // confirmation itself.
    change(messages, confirm, {.auto_request_initial_state = false});
    EXPECT_FALSE(meter.hasMessage());
    EXPECT_EQ(held<UtilityMessage>(messages.getProcessedValue()), UtilityMessage{"No messages"});
}

TEST_F(EnergyModelsTest, ALoadControllerSwitchesItsLoadsOrSetsTheirSpeed)
{
    constexpr auto MODEL = "QK-Load Controller";
    change(component(MODEL, "Load 1"), {"on_val"});
    // Speed and loads are two views of one state: load 1 alone reads as 128, and a speed of 255
    // leaves load 1 off and load 2 on.
    EXPECT_EQ(read(component(MODEL, "Speed")), 128);
    EXPECT_TRUE(device(MODEL).nextGroupAvailable());
    change(component(MODEL, "Load 2"), {"on_val"});
    EXPECT_FALSE(device(MODEL).nextGroupAvailable());

    change(component(MODEL, "Speed"), {255});
    EXPECT_EQ(read(component(MODEL, "Load 1")), false);
    EXPECT_EQ(read(component(MODEL, "Load 2")), true);

    ComponentTemplate &page = component(MODEL, "Z_Calibration");
    // The context selects the field to write. Only the third one takes 1.15; the other four are
    // what the device already held.
    change(page, {.value = 1.15, .context = "low_high"});
    EXPECT_EQ(held<Calibration>(page.getProcessedValue()), (Calibration{12.5, 120, 1.15, 4.5, 128}));
}

TEST_F(EnergyModelsTest, ALoadThatOptedOutStaysOnDuringAnEvent)
{
    // The first pair fixes the element type, so the second can be a plain braced list.
    for (const auto &[model, name] : {std::pair{"QK-Load Switch", "Z_Event participation"},
                                      {"QK-Load Controller", "Y_Event participation"}}) {
        auto &load = simulated<sim::LoadController>(model);
        ComponentTemplate &participation = component(model, name);
        EXPECT_EQ(read(participation), true);
        change(component(model, "Load 1"), {"on_val"});
        // Opting out has to come before the event starts for the load to be seen staying on
        // through it.
        change(participation, {"off_val"});

        load.setEventInProgress(true);
        EXPECT_TRUE(load.isOn());
        EXPECT_EQ(read(participation, {.skip_cache = true}), false);
        EXPECT_EQ(participation.Description() + participation.Description3(), "DRE in Progress Opted Out ");
    }
}

TEST_F(EnergyModelsTest, AChargerIsStartedAndStopped)
{
    auto &station = simulated<sim::EvCharger>("QK-EV Charger");
    station.setState(sim::EvCharger::Plugged);
    ComponentTemplate &charger = component("QK-EV Charger", "Charger");
    EXPECT_EQ(read(charger), false);

    change(charger, {"on_val"});
    clock.advance(1min);
    EXPECT_EQ(charger.getProcessedValue(), true);
    EXPECT_EQ(charger.Description() + charger.Description3(), "12.6200 kWh Charging ");
    change(charger, {"off_val"});
    EXPECT_EQ(station.state(), sim::EvCharger::Plugged);
}

TEST_F(EnergyModelsTest, AChargerTellsItsWholeIdentityEachTimeAndTakesNewFirmware)
{
    constexpr auto MODEL = "QK-EV Charger";
    ComponentTemplate &information = component(MODEL, "Information");
    // The first pass needs three frames. In the second the numbers come from the store, and only
    // the two requests for texts go out.
    for (const int frames : {3, 2}) {
        // The status shares the cluster, and its reply must not pass for a cached identity.
        read(component(MODEL, "Charger"));
        takeFrames(MODEL);
        // A QVariantMap keeps its keys sorted, so this order says nothing about the order of the
        // replies.
        EXPECT_THAT(read(information).toMap().keys(),
                    ElementsAre("Charger ID", "Firmware version", "Hardware version", "Location",
                                "Manufacturer", "Model", "Serial"));
        EXPECT_THAT(takeFrames(MODEL), testing::SizeIs(frames));
        information.removed();
        clock.advance(1min);
    }

    ExtendedDevice &charger = device(MODEL);
    charger.DownloadChargerNewImage(1);
    charger.evseForceUpdate();
    charger.requestChargerVersionInfo();
    finishRequests();
    EXPECT_EQ(charger.Version().value().charger_version, "2.4.1 Image 101");
    EXPECT_EQ(simulated<sim::EvCharger>(MODEL).forcedUpdates(), 1);
}

} // namespace

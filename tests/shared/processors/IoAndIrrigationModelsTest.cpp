/*
 * Runs component models against simulated devices on a test clock and compares the device's
 * memory, the frames sent and the decoded values. `read` and `change` see a request through, while
 * calls made directly on a component just start one, so that several can overlap. `takeFrames`
 * empties the record of sent frames, so the next check sees new ones. Advancing `clock` runs down
 * both the patience for lost replies and the zone timers.
 */
#include "fixtures/DeviceFixture.h"
#include "shared/processors/io/QKIO_ConfigurationValueProcessor.h"
#include "shared/processors/io/QKIO_IOConfigurationValueProcessor.h"
#include "shared/processors/io/QKIO_OutputValueProcessor.h"
#include "shared/processors/irrigation/Irrigation.h"
#include "simulator/devices/io/IoModule.h"
#include "simulator/devices/irrigation/Flora.h"
#include "simulator/devices/irrigation/Pluvix.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Items = QKIO_IOConfigurationValueProcessor;

// The three components are views of one module and share its memory, so an access by one can get
// in the way of another's.
class IoModelTest : public DeviceFixture
{
protected:
    sim::IoModule &module = simulated<sim::IoModule>("QKIO");
    ComponentTemplate &io = component("QKIO", "IO");
    ComponentTemplate &settings = component("QKIO", "IO Settings");
    ComponentTemplate &configuration = component("QKIO", "Module");
};

TEST_F(IoModelTest, FollowsInputsAndSwitchesRelays)
{
    module.configuration = 0;
    // Bits count from 0 and the texts from 1: input 1 shows as 2, and relay mask 08 as output 4.
    // Switching on relay 0 later adds bit 0 and gives 09.
    module.setInput(1, true);
    module.setRelays(0x08);
    read(io);
    EXPECT_EQ(io.Description(), "Inputs ON: 2 Outputs ON: 4 ");

    takeFrames("QKIO");
    read(io);
    EXPECT_THAT(takeFrames("QKIO"), IsEmpty()) << "both are cached";

    change(io, {QVariant::fromValue(RelaySwitch{0, true})}, {"Output", false});
    EXPECT_EQ(module.relays(), 0x09);
    change(configuration, {.value = true, .context = "EnableBx"});
    EXPECT_TRUE(configuration.getProcessedValue().value<ModuleFlags>()["EnableBx"]);

    module.setInput(5, true);
    finishRequests();
    EXPECT_EQ(io.Description(), "Inputs ON: 2,6 Outputs ON: 1,4 ");
}

TEST_F(IoModelTest, ComponentsShareTheMemoryWithoutMixingItUp)
{
    module.setRelays(0x03);
    module.memory[sim::IoModule::IgnoreOnToOff] = 0x21;
    module.memory[sim::IoModule::OutputTimers + 1] = 45;
    // Copied after the setup, so it differs from the start by the three writes alone: house E is
    // 4, setting bit 1 turns 21 into 23, and 1F goes to the group of zone 1. Comparing the whole
    // memory also catches a byte written elsewhere.
    auto expected = module.memory;
    expected[sim::IoModule::House] = 4;
    expected[sim::IoModule::IgnoreOnToOff] = 0x23;
    expected[sim::IoModule::Groups + 1] = 0x1F;

    // These requests are started without waiting for one another, so their memory accesses
    // overlap; the `change` at the end sees them through.
    settings.requestInitialState({.data = Items::request(Items::SYNC_REQ, 1)});
    configuration.updateValue({"E"}, {"ConfigurationX10"});
    io.requestInitialState({.skip_cache = true});
    settings.updateValue({QVariant::fromValue(IoSettingChange{Items::IGNORE_ON_OFF, 1, true})});
    change(settings, {QVariant::fromValue(IoSettingChange{Items::GROUP, 1, "1F"})});

    EXPECT_EQ(module.memory, expected);
    EXPECT_EQ(configuration.getProcessedValue("ConfigurationX10"), QVariant("E"));
    EXPECT_THAT(io.getProcessedValue("Output").value<QList<bool>>(), ElementsAre(true, true, false, false));

    const auto zone = read(settings, {.data = Items::request(Items::OUTPUT_TIMER, 1)}).value<IoSettings>();
    EXPECT_EQ(zone.group, "1F");
    EXPECT_EQ(zone.ignore_on_to_off, true);
    EXPECT_EQ(zone.on_to_off_cmd1, "13");
    EXPECT_EQ(zone.output_timer, "45");
}

TEST_F(IoModelTest, ALostPeekIsRepeatedBeforeItsPoke)
{
    auto expected = module.memory;
    expected[sim::IoModule::House] = 2;
    read(io);

    module.setMuted(true);
    change(configuration, {"C"}, {"ConfigurationX10", false});
    module.setMuted(false);
    // After one patience the module, no longer muted, gets the peek again, and the poke can follow
    // its answer.
    clock.advance(ModuleMemory::PATIENCE);
    finishRequests();
    EXPECT_EQ(module.memory, expected);
}

TEST_F(IoModelTest, WhatWaitsForAPokeGoesOutWhenItsPeekIsNeverAnswered)
{
    read(io);
    module.setMuted(true);
    change(configuration, {"C"}, {"ConfigurationX10", false});
    change(io, {QVariant::fromValue(RelaySwitch{0, true})}, {"Output", false});
    // Drops what went out earlier, so the relay command found below must have left after the wait.
    // 45 00 switches on relay 0.
    takeFrames("QKIO");
    clock.advance(ModuleMemory::PATIENCE * ModuleMemory::ATTEMPTS);
    const QStringList frames = takeFrames("QKIO");
    EXPECT_TRUE(std::ranges::any_of(frames, [](const QString &frame) { return frame.endsWith(": 45 00"); }))
        << frames.join(", ").toStdString();
}

// TEST_P runs once per model name, while the TEST_F tests have no parameter and name their model
// themselves. `open` must come first, because `irrigation` is null until then.
class IrrigationModelTest : public DeviceFixture, public testing::WithParamInterface<const char *>
{
protected:
    IrrigationState state() const { return irrigation->getProcessedValue().value<IrrigationState>(); }

    void open(const char *model)
    {
        irrigation = &component(model, "Irrigation");
        read(*irrigation);
    }

    void turn(const char *context, int id, bool on)
    {
        change(*irrigation, {.value = QVariant::fromValue(IrrigationSwitch{id, on}), .context = context});
    }

    ComponentTemplate *irrigation = nullptr;
};

TEST_P(IrrigationModelTest, RunsZonesAndProgramsByTheirTimers)
{
    open(GetParam());
    EXPECT_TRUE(state().value.startsWith("All Zones OFF"));
    EXPECT_EQ(state().timers, QList<int>(device(GetParam()).customCount("zones_count"), 10));

    turn("zone", 3, true);
    EXPECT_THAT(state().zonesOn, ElementsAre(3));
    turn("zone", 3, false);
    EXPECT_THAT(state().zonesOn, IsEmpty());

    read(*irrigation, {.data = {"zone_timers", 2}});
    // Indexes 1 and 3 are zones 2 and 4. With one minute each and 0 elsewhere, program 2 runs zone
    // 2, then zone 4, then ends; zones with 0 minutes are skipped.
    QList<int> minutes(state().timers.size(), 0);
    minutes[1] = minutes[3] = 1;
    change(*irrigation, {.value = QVariant::fromValue(minutes), .context = "zone_timers"});
    EXPECT_EQ(state().timers, minutes);

    turn("program", 2, true);
    for (const QList<int> &zones : {QList<int>{2}, QList<int>{4}, QList<int>{}}) {
        EXPECT_EQ(state().zonesOn, zones);
        EXPECT_EQ(state().program == 2, !zones.isEmpty());
        clock.advance(1min);
        finishRequests();
    }
}

INSTANTIATE_TEST_SUITE_P(Models, IrrigationModelTest, testing::Values("Pluvix16", "Pluvix4", "QKFlora"));

TEST_F(IrrigationModelTest, PluvixHasABudgetAndPumpZones)
{
    open("Pluvix16");
    turn("pump_control", 16, true);
    change(*irrigation, {.value = 50, .context = "percent"});
    turn("zone", 1, true);
    // The 50 percent budget halves zone 1's 10 minutes to 5:00, so after these seconds the
    // remaining time starts with 4:4. Pump zone 16, bit 15 of the mask, runs along with zone 1.
    clock.advance(10s);

    EXPECT_EQ(simulated<sim::Pluvix>("Pluvix16").pumps, 0x8000u);
    EXPECT_TRUE(state().pump_zones.value(15));
    EXPECT_EQ(irrigation->Description(), "Active zones:1,16 ");
    EXPECT_TRUE(irrigation->Description2().startsWith("4:4")) << irrigation->Description2();
}

TEST_F(IrrigationModelTest, FloraHasSettingsAMeterAndAHouse)
{
    auto &flora = simulated<sim::Flora>("QKFlora");
    flora.gallons = 300;
    open("QKFlora");
    change(*irrigation, {.value = true, .context = "rain"}, {.auto_request_initial_state = false});
    takeFrames("QKFlora");
    irrigation->updateValue({.value = "p", .context = "writex10"}, {.auto_request_initial_state = false});
    read(*irrigation, {.data = {"configuration"}});
    // The read's frames wait until the poke has followed its peek.
    const QStringList frames = takeFrames("QKFlora");
    // `indexOf` gives -1 when the poke is missing, and demanding more than 0 also keeps the index
    // before it valid. 29 0F writes 15, house P, from the lower-case "p".
    const qsizetype poke = frames.indexOf("1/0 00 00: 29 0F");
    ASSERT_GT(poke, 0) << frames.join(", ").toStdString();
    EXPECT_EQ(frames[poke - 1], "1/0 00 00: 2B 28") << frames.join(", ").toStdString();
    EXPECT_EQ(flora.memory[sim::Flora::HOUSE_ADDRESS], 15);
    EXPECT_EQ(state().config, (FloraSettings{true, false, true, true, 300, "P"}));

    change(*irrigation, {.context = "resetmeter"});
    turn("program", 1, true);
    change(*irrigation, {.context = "fast_forward"});
    EXPECT_EQ(state().value, "Zone 2 Running on Program 1, Gallons: 0");
}

} // namespace

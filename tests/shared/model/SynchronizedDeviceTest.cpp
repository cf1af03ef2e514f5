/*
 * Runs a simulated dimmer whose model marks its components as synchronized, so that they are read
 * one after another instead of all at once. A test typically calls load() to start the reads and
 * move the clock, then compares the frames the device received with the expected chain. The turn
 * passes on once a component has its values, and until then a report reaches that component alone.
 * Lost answers, cached values, reads after the chain has ended and forced loads are covered too.
 */
#include "fixtures/DeviceFixture.h"
#include "simulator/devices/zigbee/Dimmer.h"
#include "support/EventLog.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto MODEL = "QK-Dimmer";
constexpr auto READ_SWITCH = "1/6 92 00: 01 00 00";
constexpr auto READ_LEVEL = "1/8 92 00: 01 00 00";

/// Read in the order B (level and switch), C (switch), a (level).
class SynchronizedDeviceTest : public DeviceFixture
{
protected:
    SynchronizedDeviceTest()
    {
        // B keeps its level for 600 and a for 25, so the 120 s waited in the cache test outlast
        // the entry of a but not that of B.
        const QString level = "<ValueProcessor name='%1' type='DimmerValueProcessor' cluster_id='8' "
                              "cache_time='%2'><data type='MinMax'/></ValueProcessor>";
        const QString relay = "<ValueProcessor name='Relay' type='SwitchValueProcessor' cluster_id='6'/>";
        defineModel(MODEL, "<DeviceData><Synchronized/></DeviceData>"
                               + components(componentXml("a", level.arg("Last", "25"))
                                            + componentXml("B", level.arg("First", "600") + SWITCH_PROCESSOR)
                                            + componentXml("C", relay)));
        for (ComponentTemplate *each : device(MODEL).Components())
            each->subscribe(ComponentTemplate::CLUSTER_RESPONSE_TIMEOUT, each, [this] { ++timeouts; });
        // With reporting off, a changed level gets to a component by a read, so the frames account
        // for the values.
        simulated<sim::Dimmer>(MODEL).setReporting(false);
    }

    /// As the device's row does it.
    void load(bool force = false)
    {
        for (const ComponentTemplate *each : device(MODEL).Components())
            each->ChildGraphicComponent().initializeState(TestControl::DEVICE_STATE, force);
        clock.advance(1s);
    }

    bool isComplete()
    {
        return std::ranges::all_of(device(MODEL).Components(), &ComponentTemplate::hasAllValues);
    }

    int timeouts = 0;
};

TEST_F(SynchronizedDeviceTest, ReadsEachComponentOnceInNameOrder)
{
    // The order is case-sensitive: capitals come before small letters, which puts a last.
    EXPECT_THAT(device(MODEL).ComponentsNameArray(), ElementsAre("B", "C", "a"));
    load();
    EXPECT_THAT(takeFrames(MODEL), ElementsAre(READ_LEVEL, READ_SWITCH, READ_SWITCH, READ_LEVEL));
    EXPECT_TRUE(isComplete());
    EXPECT_EQ(device(MODEL).CurrentSynchronizedComponent(), nullptr);

    load();
    EXPECT_THAT(takeFrames(MODEL), IsEmpty());
}

TEST_F(SynchronizedDeviceTest, OnlyTheCursorHearsReports)
{
    simulated(MODEL).setMuted(true);
    load();
    // B has sent both of its reads; C and a stay silent because B is still without an answer.
    EXPECT_THAT(takeFrames(MODEL), ElementsAre(READ_LEVEL, READ_SWITCH));

    simulated(MODEL).setMuted(false);
    simulated<sim::Dimmer>(MODEL).report(sim::Dimmer::LEVEL);
    clock.advance(1s);
    // B and a both hold a level, but only B has its turn, so a must stay without a value.
    EXPECT_EQ(component(MODEL, "B").getProcessedValue(), 0);
    EXPECT_EQ(component(MODEL, "a").getProcessedValue(), QVariant());
    EXPECT_THAT(takeFrames(MODEL), IsEmpty()) << "the read under way is not restarted";

    clock.advance(15s);
    EXPECT_TRUE(isComplete()) << "the lost answer is asked for again";
}

TEST_F(SynchronizedDeviceTest, CacheHitsNeitherRestartAReadNorLeaveRetriesBehind)
{
    load();
    takeFrames(MODEL);
    device(MODEL).resetSync();
    load();
    EXPECT_TRUE(isComplete());
    // Long enough for a retry or timeout left over from the cached reads to show itself.
    clock.advance(120s);
    EXPECT_THAT(takeFrames(MODEL), IsEmpty());

    // Only the first processor's entry is still fresh.
    device(MODEL).resetSync();
    load();
    EXPECT_THAT(takeFrames(MODEL), ElementsAre(READ_SWITCH, READ_SWITCH, READ_LEVEL));
    EXPECT_EQ(timeouts, 0);
}

TEST_F(SynchronizedDeviceTest, AReadBackIsHeardAfterTheChainHasEnded)
{
    load();
    ComponentTemplate &relay = component(MODEL, "C");
    change(relay, {.value = "on_val"});
    EXPECT_EQ(relay.getProcessedValue(), true);
    // Had the answer to the read-back been missed, the wait would end in a timeout and raise the
    // count.
    clock.advance(120s);
    EXPECT_EQ(timeouts, 0);
}

TEST_F(SynchronizedDeviceTest, RefreshingAllComponentsAtOnceStillReadsThemInTurn)
{
    load();
    takeFrames(MODEL);
    simulated<sim::Dimmer>(MODEL).setLevel(77);
    // Here the requests skip load() and arrive together, yet the frames must come out in the same
    // order as in a normal chain.
    for (ComponentTemplate *each : device(MODEL).Components())
        each->requestInitialState({.skip_cache = true});
    clock.advance(1s);
    EXPECT_THAT(takeFrames(MODEL), ElementsAre(READ_LEVEL, READ_SWITCH, READ_SWITCH, READ_LEVEL));
    EXPECT_EQ(component(MODEL, "a").getProcessedValue(), 77);
}

TEST_F(SynchronizedDeviceTest, AForcedLoadReadsEveryComponentFromTheDevice)
{
    load();
    takeFrames(MODEL);
    simulated<sim::Dimmer>(MODEL).setLevel(77);
    load(true);
    EXPECT_THAT(takeFrames(MODEL), ElementsAre(READ_LEVEL, READ_SWITCH, READ_SWITCH, READ_LEVEL));
    EXPECT_TRUE(isComplete());
    EXPECT_EQ(component(MODEL, "a").getProcessedValue(), 77);
}

} // namespace

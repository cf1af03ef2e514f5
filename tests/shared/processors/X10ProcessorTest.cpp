#include "shared/processors/ProcessorTest.h"

using testing::ElementsAre;

namespace {

using X10ProcessorTest = ProcessorTest;

TEST_F(X10ProcessorTest, TheRelayReadsAsItWasLastCommanded)
{
    ValueProcessor &relay = make("X10RelayValueProcessor", 0);
    EXPECT_EQ(read(relay), "none");
    EXPECT_EQ(change(relay, {"on_val"}), "02 00: 02");
    expectReplies(relay, {{0, "02", true}, {0, "05", true}, {0, "04", {}}, {0, "", {}}, {0, "03", false}});
    read(relay);
    EXPECT_EQ(change(relay, {"toggle_val"}), "02 00: 03");
    read(relay);
    EXPECT_THAT(component.localValues, ElementsAre(false, true, false));
}

TEST_F(X10ProcessorTest, TheDimmerStepsAndAnswersEveryFrame)
{
    ValueProcessor &dimmer = make("X10DimmerValueProcessor", 0);
    EXPECT_EQ(change(dimmer, {"dim_val"}), "02 00:");
    expectReplies(dimmer, {{0, "", false}});
    EXPECT_EQ(change(dimmer, {"dim"}), "02 00: 04");
    EXPECT_EQ(change(dimmer, {"bright"}), "02 00: 05");
    expectReplies(dimmer, {{0, "", true}, {0, "03", true}});
}

// A lamp module that is off comes on at a step, so its switch, a component of its own, reads as on after
// one, and the dimmer's read tells it.
TEST_F(X10ProcessorTest, AStepTurnsTheLampOnForItsSwitchToo)
{
    ValueProcessor &lamp = make("X10RelayValueProcessor", 0, {}, "Switch");
    ValueProcessor &dimmer = make("X10DimmerValueProcessor", 0, {}, "Dimmer");
    using Steps = QList<std::pair<const char *, bool>>;
    for (const auto &[step, on] :
         Steps{{"bright", true}, {"off_val", false}, {"dim", true}, {"dim_val", true}, {"off_val", false}}) {
        SCOPED_TRACE(step);
        ValueProcessor &sender = QString(step) == "off_val" ? lamp : dimmer;
        change(sender, {step});
        component.localValues.clear();
        read(dimmer);
        EXPECT_THAT(component.localValues, ElementsAre(on, on)) << "the switch's, then the dimmer's";
    }
}

TEST_F(X10ProcessorTest, RulesCarryTheHouseCode)
{
    component.device.deviceIEEEAddress = "000000000000006E";
    component.device.EffectsComponentsCount = 2;
    const ValueProcessor &relay = make("X10RelayValueProcessor", 6);
    const ValueProcessor &dimmer = make("X10DimmerValueProcessor", 6);

    using Cases = QList<std::tuple<const ValueProcessor *, QVariant, QString, QString, QString>>;
    for (const auto &[processor, value, stored, choices, sentence] :
         Cases{{&relay, "on_val", "00: 62 80", "*Is On|Is Off", " is On"},
               {&relay, {}, "00: 63 80", "Is On|*Is Off", " is Off"},
               {&dimmer, "dim_val", "00: 64 80", "*Is Dimmed|Is Brightened", " is Dimmed"},
               {&dimmer, {}, "00: 65 80", "Is Dimmed|*Is Brightened", " is Brightened"}}) {
        const Condition condition = processor->updateCondition({value}, {}).value();
        EXPECT_EQ(wire(condition), stored);
        EXPECT_EQ(names(processor->getConditionStates(condition)), choices);
        EXPECT_EQ(processor->getConditionSummary(condition), (Summary{sentence, true}));
    }
    EXPECT_EQ(relay.getConditionSummary(conditionOf(relay, "A2 80")).text, "");

    for (const auto &[processor, value, stored, choices, sentence] :
         Cases{{&relay, {}, "00 00: 02 62", "*Turn On|Turn Off", "Turn On Porch of"},
               {&relay, "toggle_val", "00 00: 03 63", "Turn On|*Turn Off", "Turn Off Porch of"},
               {&dimmer, {}, "00 00: 04 64", "*Dim|Bright", "Dim Porch of"},
               {&dimmer, "bright_val", "00 00: 05 65", "Dim|*Bright", "Bright Porch of"}}) {
        const Effect effect = processor->updateEffect({value}, {}).value();
        EXPECT_EQ(wire(effect), stored);
        EXPECT_EQ(effect.clusterID, 0u);
        EXPECT_EQ(names(processor->getEffectStates(effect)), choices);
        EXPECT_EQ(processor->getEffectSummary(effect), (Summary{sentence, true}));
    }
}

} // namespace

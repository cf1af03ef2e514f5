/*
 * Checks how dimmers turn percents into level bytes and back, in frames, conditions, effects and
 * scene members. Most tests build a processor through percents, choosing type and step, while
 * levels is one with named raw values and no percent conversion. A level byte runs to 255 and a
 * percent to 100, so the way there and back loses a little, and many expected values follow from
 * how each type rounds. The plain dimmer, the Hue light and the TCP light each have their own
 * frames.
 */
#include "shared/processors/ProcessorTest.h"

namespace {

constexpr auto GREATER = Comparison::STATE_GREATER;

class LevelProcessorTest : public ProcessorTest
{
protected:
    // The step is the grid on which percents are shown and effects are stored; with 1, values are
    // cut down to the whole percent.
    ValueProcessor &percents(const char *type = "DimmerValueProcessor", int step = 1)
    {
        return make(type, 8,
                    "<data type='Range' convert='true' dimmer='true'><max>100</max><format>%</format><step>"
                        + QByteArray::number(step) + "</step></data>",
                    "Level");
    }

    ValueProcessor &levels =
        make("DimmerValueProcessor", 8, "<data type='Array'><item key='0x80'>Low</item></data>", "Level");
};

TEST_F(LevelProcessorTest, DimmerFramesAndReplies)
{
    ValueProcessor &dimmer = percents();
    EXPECT_EQ(prepare(dimmer), "none");
    EXPECT_EQ(read(dimmer), "92 00: 01 00 00");
    // The fraction goes first: 50.9 becomes 50, and 50 * 255 / 100 is 127.5, cut to 7F. Scaling
    // before cutting would give 81. The next line clamps 140 to 100.
    EXPECT_EQ(change(dimmer, {50.9}), "12 04: 7F FF FF");
    EXPECT_EQ(change(dimmer, {140}), "12 04: FF FF FF");
    EXPECT_EQ(change(levels, {"0x80"}), "12 04: 80 FF FF");

    expectNoValueWhenCutOff(dimmer, 1, "00 00 00 20 7F");
    // 80 is 128, which is 50.2% and gives 50; 7F is 127, which is 49.8% and gives 49. When a reply
    // holds two records for the level, the later one counts. Another data type or command gives no
    // value.
    expectReplies(dimmer, {{10, "00 00 20 FF", 100},
                           {10, "00 00 20 80", 50},
                           {1, "00 00 00 20 00 00 00 00 20 7F", 49},
                           {1, "00 00 00 21 00 7F", {}},
                           {4, "00 00 00 20 7F", {}}});
    // The replies without a value have left the last good level in place.
    EXPECT_EQ(dimmer.Description2(), "49%");
    EXPECT_EQ(dimmer.AdditionalData(), (DisplayHints{.glow_color = 0xFFFF00, .glow_strength = 0.49}));

    // The same 7F gives 50 here, since 49.8 goes to the nearest step of 5. Without conversion the
    // raw 127 stays.
    expectReplies(percents("DimmerValueProcessor", 5), {{10, "00 00 20 7F", 50}});
    expectReplies(levels, {{10, "00 00 20 7F", 127}});
    EXPECT_EQ(levels.AdditionalData(), std::nullopt);
}

TEST_F(LevelProcessorTest, DimmerConditions)
{
    const ValueProcessor &dimmer = percents();
    const Condition half = dimmer.updateCondition({50, GREATER}, {}).value();
    EXPECT_EQ(half, conditionOf(dimmer, "20 7F", 2));
    // The condition was built from 50, but its stored 7F reads back as 49.
    EXPECT_EQ(dimmer.getConditionSummary(half), (Summary{"Level is Greater than 49%", true}));
    EXPECT_EQ(names(dimmer.getConditionStates(half)), "*Value is");
    EXPECT_EQ(wire(dimmer.updateCondition({100}, half)), "02: 20 FF");
    EXPECT_EQ(wire(dimmer.updateCondition({}, half)), "03: 20 00");
    EXPECT_EQ(levels.getConditionSummary(conditionOf(levels, "20 80")).text, "Level is Less than Low");
}

TEST_F(LevelProcessorTest, DimmerEffectsAndScenesStepTheLevel)
{
    const ValueProcessor &dimmer = percents("DimmerValueProcessor", 5);
    const Effect half = dimmer.updateEffect({50}, {}).value();
    // With a step of 5 the level 127 is lowered to a multiple of 5, 125 or 7D, which still reads
    // as 50%.
    EXPECT_EQ(half, effectOf(dimmer, 18, 4, "7D FF FF"));
    EXPECT_EQ(dimmer.getEffectSummary(half), (Summary{"Change Level to 50% on", true}));
    // 255 is no multiple of 20 and would drop to 240, but full stays full.
    EXPECT_EQ(wire(percents("DimmerValueProcessor", 20).updateEffect({100}, {})), "12 04: FF FF FF");

    const scnResponder full = dimmer.updateSceneResponder({100}, responderOf("")).value();
    // A scene member holds the cluster, a length of one and the level. The one for cluster 0006
    // below is no level, so its choice is not active.
    EXPECT_EQ(full, responderOf("00 08 01 FF"));
    EXPECT_EQ(dimmer.getSceneResponderSummary(full), (Summary{"Set Dimmer to 100%", true}));
    EXPECT_EQ(names(dimmer.getSceneResponderStates(responderOf("00 06 01 01"))), "Level");
}

// Opens and saves each whole percent for each type. Since a byte may read back as a lower percent,
// an editor that saved what it shows could shift the level a little each time.
TEST_F(LevelProcessorTest, OpeningAndSavingChangesNoStoredLevel)
{
    for (const char *type : {"DimmerValueProcessor", "HueDimmerValueProcessor",
                             "TCPLightDimmerValueProcessor", "Ins_DimmerValueProcessor"}) {
        const ValueProcessor &light = percents(type);
        for (int percent = 0; percent <= 100; ++percent) {
            SCOPED_TRACE(testing::Message() << type << " at " << percent);
            const Condition condition = light.updateCondition({percent, GREATER}, {}).value();
            EXPECT_EQ(light.updateCondition(light.getConditionStates(condition)[0].data, condition),
                      condition);
            const Effect effect = light.updateEffect({percent}, {}).value();
            // An effect may belong to another choice, such as turning off at 0 on the Hue light,
            // and then there is no level to save again.
            if (const StateEntry entry = light.getEffectStates(effect)[0]; entry.active) {
                EXPECT_EQ(wire(light.updateEffect(entry.data, effect)), wire(effect));
            }
            // A type that gives no scene member is passed over.
            if (const auto member = light.updateSceneResponder({percent}, responderOf(""))) {
                EXPECT_EQ(light.updateSceneResponder(light.getSceneResponderStates(*member)[0].data, *member),
                          member);
            }
        }
    }
}

TEST_F(LevelProcessorTest, HueLight)
{
    ValueProcessor &hue = percents("HueDimmerValueProcessor");
    EXPECT_EQ(read(hue), "00 00:");
    // Cleared first, so that the check after the change proves that the change set it.
    component.turn = false;
    EXPECT_EQ(change(hue, {50}), "00 01: 01 7F");
    EXPECT_TRUE(component.turn);
    EXPECT_EQ(change(hue, {0}), "00 01: 00 00");
    // This light rounds up when it gives a value: 128 is 50.2% and gives 51. A light that is on
    // must also send its level, or there is no value.
    expectReplies(hue, {{0, "01 80", 51}, {0, "00", 0}, {0, "01", {}}, {1, "01 80", {}}});

    EXPECT_EQ(wire(hue.updateEffect({0}, {})), "00 00: 13 00");
    EXPECT_EQ(wire(hue.updateEffect({50}, {})), "00 00: 11 7F");
    // The sentence cuts 49.8 down to 49, while the value for the same byte, in the last line, is
    // 50.
    EXPECT_EQ(hue.getEffectSummary(effectOf(hue, 0, 0, "11 7F")), (Summary{"Change Level to 49% on", true}));
    EXPECT_EQ(wire(hue.updateCondition({100, GREATER}, {})), "02: 11 FF");
    // Full level is not active here although a condition can be built with it.
    EXPECT_FALSE(hue.getStateFromCondition(conditionOf(hue, "11 FF")).active);
    EXPECT_EQ(hue.getStateFromCondition(conditionOf(hue, "11 7F")).value, 50);
}

TEST_F(LevelProcessorTest, TcpLight)
{
    ValueProcessor &light = percents("TCPLightDimmerValueProcessor");
    EXPECT_EQ(read(light), "00 00:");
    // Percents go out unscaled: 64 is 100, where the other lights send FF.
    EXPECT_EQ(change(light, {100}), "00 01: 64");
    EXPECT_EQ(wire(light.updateEffect({100}, {})), "02 00: 64 FF FF");
    EXPECT_EQ(light.getStateFromEffect(effectOf(light, 2, 0, "64 FF FF")).value, 100);

    expectNoValueWhenCutOff(light, 10, "00 00 01 28");
    EXPECT_EQ(light.Description2(), "40%");
    expectReplies(light, {{0, "00 00 FF 32", 50}, {1, "00 00 01 28", {}}});
    EXPECT_EQ(light.Description2(), "X");
}

} // namespace

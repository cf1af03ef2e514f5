#include "shared/processors/ProcessorTest.h"

namespace {

class SwitchProcessorTest : public ProcessorTest
{
protected:
    ValueProcessor &plain = make("SwitchValueProcessor", 6);
    ValueProcessor &wifi = make("WifiSwitchValueProcessor", 6);
    ValueProcessor &scene = make("SceneSwitchValueProcessor", 6);
};

TEST_F(SwitchProcessorTest, FramesAndReplies)
{
    for (ValueProcessor *processor : {&plain, &wifi, &scene}) {
        EXPECT_EQ(prepare(*processor), "none");
        EXPECT_EQ(read(*processor), "92 00: 01 00 00");
        EXPECT_EQ(change(*processor, {"on_val"}), "12 01:");
        EXPECT_EQ(change(*processor, {"off_val"}), "12 00:");
        EXPECT_EQ(change(*processor, {"toggle_val"}), "12 00:");
        expectReplies(*processor, {{1, "00 00 00 10 01", true},
                                   {10, "00 00 10 00", false},
                                   {1, "00 00 86", {}},
                                   {1, "00 00 00 10 02", {}},
                                   {11, "00 00 00 01 01", {}}});
        expectNoValueWhenCutOff(*processor, 1, "00 00 00 10 00");
    }
}

TEST_F(SwitchProcessorTest, Conditions)
{
    const Condition on = plain.updateCondition({"on_val"}, {}).value();
    EXPECT_EQ(on, conditionOf(plain, "10 01"));
    EXPECT_EQ(wire(plain.updateCondition({}, on)), "00: 10 00");
    EXPECT_EQ(plain.updateCondition({"toggle_val"}, on), on);
    EXPECT_EQ(names(plain.getConditionStates(on)), "*Is On|Is Off");
    EXPECT_EQ(names(plain.getConditionStates(conditionOf(plain, "10 02"))), "Is On|Is Off");
    EXPECT_EQ(plain.getConditionSummary(on), (Summary{" is On", true}));

    component.device.ConditionComponentsCount = 2;
    EXPECT_EQ(plain.getConditionSummary(conditionOf(plain, "10 00")).text, " Porch is Off");
}

TEST_F(SwitchProcessorTest, Effects)
{
    const Effect old{.methodArgs = {9}};
    EXPECT_EQ(plain.updateEffect({}, old), effectOf(plain, 18, 1));
    EXPECT_EQ(wire(plain.updateEffect({"off_val"}, old)), "12 00:");
    EXPECT_EQ(wire(plain.updateEffect({"toggle_val"}, old)), "12 02:");
    EXPECT_EQ(wire(scene.updateEffect({"toggle_val"}, old)), "02 02: 09");

    EXPECT_EQ(names(plain.getEffectStates(effectOf(plain, 18, 2))), "Turn On|Turn Off|*Toggle");
    EXPECT_EQ(names(scene.getEffectStates(effectOf(scene, 2, 2))), "*Turn On|Turn Off");
    EXPECT_EQ(plain.getEffectSummary(effectOf(plain, 0, 1)).text, "");
    EXPECT_EQ(scene.getEffectSummary(effectOf(scene, 18, 1)).text, "");

    component.device.EffectsComponentsCount = 2;
    EXPECT_EQ(plain.getEffectSummary(effectOf(plain, 18, 0)), (Summary{"Turn Off Porch", true}));
}

TEST_F(SwitchProcessorTest, SceneMembers)
{
    const StateEntries keys = plain.getSceneControllerStates(controllerOf(3, 6));
    EXPECT_EQ(names(keys), "*Switch");
    EXPECT_EQ(keys[0].scene, (SceneTarget{3, 6}));
    EXPECT_FALSE(plain.getSceneControllerSummary(controllerOf(3, 8)).active);
    EXPECT_EQ(names(wifi.getSceneControllerStates(controllerOf(3, 6))), "*Value");

    const scnResponder toggle = responderOf("00 06 01 02");
    EXPECT_EQ(names(plain.getSceneResponderStates(toggle)), "Turn On|*Turn Off");
    EXPECT_EQ(names(wifi.getSceneResponderStates(toggle)), "Turn On|Turn Off|*Toggle");
    EXPECT_EQ(names(plain.getSceneResponderStates(responderOf("00 08 01 32"))), "Turn On|Turn Off");
    EXPECT_EQ(plain.getSceneResponderStates(toggle)[0].scene, (SceneTarget{3, 6, {0, 6, 1, 1}}));

    component.device.ConditionComponentsCount = 2;
    EXPECT_EQ(wifi.getSceneResponderSummary(toggle), (Summary{"Toggle Porch", true}));
}

} // namespace

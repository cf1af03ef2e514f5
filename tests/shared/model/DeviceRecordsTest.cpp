#include "fixtures/DeviceFixture.h"
#include "shared/ConditionTimeHelper.h"

using testing::ElementsAre;

namespace {

using DeviceRecordsTest = DeviceFixture;

constexpr auto SWITCH = "QK-Switch";
constexpr auto DIMMER = "QK-Dimmer";

/// The active ones are starred.
QStringList names(const QList<DeviceState> &states)
{
    QStringList result;
    for (const DeviceState &state : states)
        result << (state.active ? "*" : "") + state.name;
    return result;
}

TEST_F(DeviceRecordsTest, AConditionGoesToItsBytesAndBack)
{
    ExtendedDevice &lamp = device(SWITCH);
    const DeviceState choice = lamp.getConditionStates({.endPoint = UNSET, .clusterID = UNSET}).at(0);
    choice.component->setData(choice.data, choice.vp_name);

    const Condition condition = choice.component->InnerCondition().value();
    EXPECT_EQ(condition, (Condition{.deviceAddress = lamp.deviceAddress,
                                    .endPoint = 1,
                                    .clusterID = 6,
                                    .attributesValue = {0x10, 1}}));
    EXPECT_THAT(names(lamp.getConditionStates(condition)), ElementsAre("*Switch Is On", "Switch Is Off"));
    EXPECT_EQ(lamp.getConditionSummary(condition), "When  QK-Switch:  is On");
    EXPECT_TRUE(ConditionTimeHelper::buildSummary(condition).startsWith("When  QK-Switch:  is On "));
}

TEST_F(DeviceRecordsTest, AnEffectIsEditedThroughTheControl)
{
    ExtendedDevice &light = device(DIMMER);
    const DeviceState choice = light.getEffectStates({.endPoint = UNSET, .clusterID = UNSET}).at(0);
    ASSERT_TRUE(choice.display_component);
    TestControl &slider = control(*choice.component);
    slider.setCurrentState(TestControl::EFFECT_STATE);
    slider.storeEdited({.value = 100});
    EXPECT_EQ(slider.editedState().value().value, 100);

    Effect effect = slider.InnerEffect().value();
    EXPECT_EQ(effect.methodArgs, (Bytes{255, 255, 255}));
    EXPECT_EQ(names(light.getEffectStates(effect)).first(), "*Change Level");
    EXPECT_EQ(light.getEffectSummary(effect), "Change Level to 100% on QK-Dimmer");
    effect.delayTime = 90;
    EXPECT_EQ(light.getEffectSummary(effect), "After 1 minute 30 seconds, Change Level to 100% on QK-Dimmer");
}

TEST_F(DeviceRecordsTest, SceneMembersAreActiveOnTheirOwnDeviceOnly)
{
    ExtendedDevice &light = device(DIMMER);
    ComponentTemplate &dimmer = component(DIMMER, "Dimmer");
    scnResponder responder{.ResponderAddress = light.deviceAddress};
    dimmer.setInitialSceneResponderData(responder);
    dimmer.setSceneData({.value = 100});
    responder = dimmer.InnerSceneResponder().value();
    EXPECT_EQ(responder.ResponderExtField, (Bytes{0, 8, 1, 255}));
    EXPECT_EQ(light.getSceneResponderSummary(responder), " QK-Dimmer: Set Dimmer to 100%");
    EXPECT_THAT(names(light.getSceneResponderStates(responder)),
                ElementsAre("*Level", "Switch Turn On", "Switch Turn Off"));
    ++responder.ResponderAddress;
    EXPECT_FALSE(light.getSceneResponderStates(responder).at(0).active);

    const scnController controller{
        .ControllerAddress = light.deviceAddress, .ControllerEP = 1, .ControllerCluster = 6};
    EXPECT_THAT(names(light.getSceneControllerStates(controller)), ElementsAre("*Switch"));
    EXPECT_EQ(light.getSceneControllerSummary(controller), " QK-Dimmer: Switch");
}

TEST_F(DeviceRecordsTest, AProcessorThatCannotWriteARecordLeavesItAlone)
{
    ComponentTemplate &lamp = component(SWITCH, "Switch");
    const scnResponder responder{.ResponderEP = 1, .ResponderExtField = {0, 6, 1, 1}};
    lamp.setInitialSceneResponderData(responder);
    lamp.setSceneData({.value = "off_val"});
    lamp.setSceneData({.value = "off_val"}, "Nobody");
    EXPECT_EQ(lamp.InnerSceneResponder(), responder);
}

TEST_F(DeviceRecordsTest, ComponentsOfOneTypeAreToldApartByName)
{
    const QString screens = "include_in='effect,scene_controller'";
    defineModel(SWITCH, components(componentXml("Left", SWITCH_PROCESSOR, screens)
                                   + componentXml("Right", SWITCH_PROCESSOR, screens, 2)));
    ExtendedDevice &pair = device(SWITCH);
    const Effect effect{.effectMode = 18, .endPoint = 2, .clusterID = 6, .commandID = 1};
    EXPECT_THAT(names(pair.getEffectStates(effect)),
                ElementsAre("Turn On Switch:Left", "Turn Off Switch:Left", "Toggle Switch:Left",
                            "*Turn On Switch:Right", "Turn Off Switch:Right", "Toggle Switch:Right"));
    EXPECT_EQ(pair.getEffectSummary(effect), "Turn On Right QK-Switch");
    EXPECT_THAT(names(pair.getSceneControllerStates({})), ElementsAre("Switch", "Switch"));
}

} // namespace

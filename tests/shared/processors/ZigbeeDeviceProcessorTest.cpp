/*
 * Checks the frames, reply decoding and rule texts of the scene, keypad, lock, humidity, alarm
 * zone, siren and dimmer processors. Tests make processors by name and cluster, then run data both
 * ways: from a value to a frame, condition or effect, and from reply bytes or a stored rule back
 * to values and names. Replies are fed in sequence to the same processor, so an expected value may
 * include what an earlier reply left behind. In lists of names a star marks the entry that matches
 * the rule.
 */
#include "shared/processors/ProcessorTest.h"
#include "shared/processors/zigbee/DimmerConfigurationValueProcessor.h"
#include "shared/processors/zigbee/Zig_IAS_WarningDevice_Processor.h"

namespace {

using ZigbeeDeviceProcessorTest = ProcessorTest;

// The second flag is true while the battery is good, so a set low-battery bit is expected here as
// false.
QVariant reading(bool alarm, bool battery)
{
    return QVariant::fromValue(SensorReading{alarm, battery});
}

// The level is a percentage and the transition holds hours, minutes and seconds; an empty optional
// leaves that setting out.
QVariant configuration(std::optional<int> onLevel, std::optional<DimmerConfiguration::Transition> transition)
{
    return QVariant::fromValue(DimmerConfiguration{onLevel, transition});
}

TEST_F(ZigbeeDeviceProcessorTest, SceneButtonsSendFixedFramesAndReadLocally)
{
    ValueProcessor &activate = make("SceneActivateValueProcessor", 0);
    ValueProcessor &deactivate = make("SceneDeactivateValueProcessor", 5);
    EXPECT_EQ(read(activate), "none");
    // No frame goes out for the read; the processor hands a fixed true to the component instead.
    EXPECT_EQ(component.localValues, QVariantList{true});
    expectReplies(deactivate, {{0, "", false}});

    // The value makes no difference: off_val still activates and on_val still deactivates. The
    // frames go to clusters 1 and 0, not to the 0 and 5 passed to make.
    EXPECT_EQ(change(activate, {"off_val"}), "00 01:");
    EXPECT_EQ(change(deactivate, {"on_val"}), "00 00:");
    EXPECT_EQ(activate.buildCluster(ClusterActionEnum::CHANGE)->clusterID, 1u);
    EXPECT_EQ(deactivate.buildCluster(ClusterActionEnum::CHANGE)->clusterID, 0u);
}

TEST_F(ZigbeeDeviceProcessorTest, KeypadOffersAButtonForEachEndpoint)
{
    const ValueProcessor &keypad =
        make("CustomEndpointSceneControllerValueProcessor", 6,
             "<data><control name='Up' endpoint='3'/><control name='Down' endpoint='1'/></data>");
    // The controller's cluster 0 differs from the keypad's 6, yet Down is starred, so entries are
    // matched by endpoint. A scene target pairs the control's endpoint with the processor's
    // cluster.
    const StateEntries entries = keypad.getSceneControllerStates(controllerOf(1, 0));
    EXPECT_EQ(names(entries), "Up|*Down");
    EXPECT_EQ(entries[0].scene, (SceneTarget{3, 6}));
    EXPECT_EQ(keypad.getSceneControllerSummary(controllerOf(1, 6)), (Summary{"Down", true, true, true}));
    // Endpoint 2 has no control but is still claimed, with an empty text; endpoint 5 is not
    // claimed at all.
    EXPECT_EQ(keypad.getSceneControllerSummary(controllerOf(2, 6)), (Summary{"", true, true, true}));
    EXPECT_EQ(keypad.getSceneControllerSummary(controllerOf(5, 6)), Summary());
}

TEST_F(ZigbeeDeviceProcessorTest, LockFramesAndReplies)
{
    ValueProcessor &lock = make("DoorLockValueProcessor", 257);
    EXPECT_TRUE(lock.RequiresPIN());
    EXPECT_EQ(read(lock), "92 00: 01 00 00");
    EXPECT_EQ(change(lock, {"on_val"}), "12 01:");
    EXPECT_EQ(wire(lock.updateEffect({"on_val"}, {})), "12 01:");
    // Of the values tried, just the text on_val unlocks; the others, even true, 1 and an empty
    // value, lock.
    for (const QVariant &value : QVariantList{"off_val", "toggle_val", true, 1, {}}) {
        EXPECT_EQ(change(lock, {value}), "12 00:");
        EXPECT_EQ(wire(lock.updateEffect({value}, {})), "12 00:");
    }
    // State 2 is unlocked (true) and 1 is locked (false); 0 gives no value. In the fourth reply 03
    // is passed over and the first usable record, 02, wins over the later 01.
    expectReplies(lock, {{1, "00 00 00 30 02", true},
                         {1, "00 00 00 30 00", {}},
                         {10, "00 01 30 05 00 00 30 01", false},
                         {10, "00 00 30 03 00 00 30 02 00 00 30 01", true},
                         {1, "00 00 86", {}}});
    expectNoValueWhenCutOff(lock, 1, "00 00 00 30 01");
}

TEST_F(ZigbeeDeviceProcessorTest, LockRules)
{
    const ValueProcessor &lock = make("DoorLockValueProcessor", 257);
    EXPECT_EQ(lock.updateCondition({}, {}), conditionOf(lock, "30 01"));
    EXPECT_EQ(wire(lock.updateCondition({"on_val"}, {})), "00: 30 02");
    EXPECT_EQ(names(lock.getConditionStates(conditionOf(lock, "30 01"))), "Is Unlocked|*Is Locked");
    EXPECT_EQ(names(lock.getEffectStates(effectOf(lock, 18, 1))), "*Unlock|Lock");

    // With more than one component the texts have to name the one that is meant; conditions and
    // effects are counted separately.
    component.device.ConditionComponentsCount = component.device.EffectsComponentsCount = 2;
    EXPECT_EQ(lock.getConditionSummary(conditionOf(lock, "30 02")).text, " of Porch is Unlocked");
    EXPECT_EQ(lock.getEffectSummary(effectOf(lock, 18, 0)), (Summary{"Lock Porch of", true}));
}

TEST_F(ZigbeeDeviceProcessorTest, Humidity)
{
    ValueProcessor &humidity = make("HumidityValueProcessor", 1029);
    EXPECT_EQ(read(humidity), "82 00: 01 00 00");
    expectNoValueWhenCutOff(humidity, 1, "00 00 00 21 09 C4");
    // Values are hundredths of a percent, accepted as type 21 or 29: 11 D7 is 4567, so 45.67. The
    // two failed reads leave 45.5 in the description.
    expectReplies(humidity, {{1, "00 00 00 21 09 C4", "25"},
                             {10, "00 00 29 11 D7", "45.67"},
                             {10, "00 00 21 11 C6", "45.5"},
                             {1, "00 00 86", {}},
                             {1, "00 00 86 00 01 86", {}}});
    EXPECT_EQ(humidity.Description(), "Hum: 45.5%");

    EXPECT_EQ(wire(humidity.updateCondition({45, Comparison::STATE_GREATER}, {})), "02: 21 11 94");
    EXPECT_EQ(wire(humidity.updateCondition({"100"}, {})), "03: 21 27 10");
    // In floating point 2.3 * 100 falls just below 230, so the conversion must round; cutting
    // would send E5 instead of E6. 700 gives 70000, which is held at FF FF.
    EXPECT_EQ(wire(humidity.updateCondition({2.3}, {})), "03: 21 00 E6");
    EXPECT_EQ(wire(humidity.updateCondition({700}, {})), "03: 21 FF FF");
    EXPECT_EQ(humidity.getConditionSummary(conditionOf(humidity, "21 27 10")).text,
              " Humidity is less than 100%");

    // 00 73 is 1.15%, which times 100 also falls just short of 115. A rule that is opened and
    // saved unchanged must keep its bytes.
    const Condition odd = conditionOf(humidity, "21 00 73", 2);
    EXPECT_EQ(wire(humidity.updateCondition(humidity.getConditionStates(odd)[0].data, odd)), "02: 21 00 73");
}

TEST_F(ZigbeeDeviceProcessorTest, ZoneStatusReplies)
{
    for (const QString type : {"DoorWindowSensorValueProcessor", "MotionSensorValueProcessor",
                               "WaterSensorValueProcessor", "Zig_IAS_WarningDevice_Processor"}) {
        ValueProcessor &sensor = make(type, 1280);
        EXPECT_EQ(read(sensor), "none");
        EXPECT_EQ(change(sensor, {1}), "none");
        expectNoValueWhenCutOff(sensor, 1, "00 02 00 19 00 01");
        // Bit 0 is the first alarm, bit 1 the second and bit 3 the low battery. So 00 02 alarms
        // just the water sensor, and 00 09 is an alarm with a low battery. The replies after that
        // yield no value, so the description keeps saying Low Battery.
        expectReplies(sensor, {{0, "00 02 00", reading(type.startsWith("Water"), true)},
                               {1, "00 00 00 30 01 00 02 00 19 00 00", reading(false, true)},
                               {1, "00 09 00", reading(true, false)},
                               {1, "00 02 86", {}},
                               {10, "00 02 19 00 01", {}}});
        EXPECT_EQ(sensor.Description(), "Low Battery");
    }
}

TEST_F(ZigbeeDeviceProcessorTest, ZoneConditions)
{
    // Rows and loop both use these fields by position, so a change of order must be made in all
    // three places.
    struct Case
    {
        const char *type;
        QVariant value;
        const char *bytes;
        const char *entries;
        const char *sentence;
    };
    // In the door rows the first three bytes are the wanted state and the last three the mask, so
    // open and closed differ in the first half alone. An empty value means open; the motion value
    // 7 gives an empty rule that reads as idle.
    const QList<Case> cases{
        {"DoorWindowSensorValueProcessor", {}, "00 01 00 00 01 00", "*Is Open|Is Closed", " Porch is Open"},
        {"DoorWindowSensorValueProcessor", "0", "00 00 00 00 01 00", "Is Open|*Is Closed",
         " Porch is Closed"},
        {"MotionSensorValueProcessor", 1, "00 01 00 00 01 00", "*Detects Movement|Is Idle",
         " Porch detected Movement"},
        {"MotionSensorValueProcessor", 7, "", "Detects Movement|*Is Idle", " Porch is Idle"},
        {"WaterSensorValueProcessor",
         {},
         "00 01 00 00 01 00",
         "*Detects Leak on sensor 1|Detects Leak on sensor 2",
         " Porch Detects Leak on sensor 1"},
        {"WaterSensorValueProcessor", 2, "00 02 00 00 02 00",
         "Detects Leak on sensor 1|*Detects Leak on sensor 2", " Porch Detects Leak on sensor 2"},
        {"Zig_IAS_WarningDevice_Processor", 1, "1F 00 00 1F 00 00", "*: if Button Pressed",
         " Porch if Button Pressed"},
        {"Zig_IAS_WarningDevice_Processor", 0, "00 00 00 00 01 00", ": if Button Pressed",
         " Porch if Closed"},
    };
    component.device.ConditionComponentsCount = 2;
    for (const auto &[type, value, bytes, entries, sentence] : cases) {
        SCOPED_TRACE(sentence);
        const ValueProcessor &sensor = make(type, 1280);
        const Condition condition = sensor.updateCondition({value}, {}).value();
        EXPECT_EQ(condition, conditionOf(sensor, bytes, Condition::BIT_MASK));
        EXPECT_EQ(names(sensor.getConditionStates(condition)), entries);
        EXPECT_EQ(sensor.getConditionSummary(condition), (Summary{sentence, true}));
    }
}

TEST_F(ZigbeeDeviceProcessorTest, SirenEffectsKeepTheWarningAndTheDurationApart)
{
    const ValueProcessor &siren = make("Zig_IAS_WarningDevice_Processor", 1282);
    Effect effect;
    // Each step edits the effect left by the one before, so the order matters: the 90 seconds
    // survive the change to stop, and stop survives the next duration. 70000 is held at 65535, and
    // an empty value resets the warning to 1 and the duration to 3.
    for (const auto &[value, expected] : {std::pair<QVariant, const char *>{"fire_val", "12 00: 02"},
                                          {QVariant::fromValue(WarningDuration{90}), "12 00: 02 00 5A"},
                                          {"stop_val", "12 00: 00 00 5A"},
                                          {QVariant::fromValue(WarningDuration{70000}), "12 00: 00 FF FF"},
                                          {{}, "12 00: 01 00 03"}}) {
        effect = siren.updateEffect({value}, effect).value();
        EXPECT_EQ(wire(effect), expected);
    }

    EXPECT_EQ(siren.getStateFromEffect(effectOf(siren, 18, 0, "07 01 00")),
              (RecordState{.active = true, .value = "burglar_val", .detail = 256}));
    const Effect bell = effectOf(siren, 18, 0, "0F");
    // The payload ends after the warning byte, so the default duration of 3 seconds is reported.
    EXPECT_EQ(siren.getStateFromEffect(bell).detail, 3);
    EXPECT_EQ(siren.getEffectSummary(bell).text, "Start Warning: Door Bell");
    const StateEntries entries = siren.getEffectStates(bell);
    EXPECT_EQ(
        names(entries),
        "Stop Warning|Start Burglar Alarm|Start Fire Alarm|Start Emergency Alarm|*Start Doorbell Alarm");
    EXPECT_FALSE(entries[0].component);
    EXPECT_TRUE(entries[1].component);
}

TEST_F(ZigbeeDeviceProcessorTest, DimmerConfiguration)
{
    ValueProcessor &settings = make("DimmerConfigurationValueProcessor", 8,
                                    "<data type='Range'><max>100</max><step>5</step></data>");
    EXPECT_EQ(read(settings), "82 00: 02 00 10 00 11");
    // A change writes one attribute, and the level goes first: the one-second transition given
    // with it is not sent. 50% of 255 is 127.5, cut to 7F.
    EXPECT_EQ(change(settings, {configuration(50, {{0, 0, 1}})}), "92 02: 01 00 11 20 7F");
    // Transitions are sent in tenths of a second: 90 seconds is 900 or 03 84. 1:59:59 is 71990,
    // more than 16 bits hold, so FF FF goes out.
    EXPECT_EQ(change(settings, {configuration({}, {{0, 1, 30}})}), "92 02: 01 00 10 21 03 84");
    EXPECT_EQ(change(settings, {configuration({}, {{1, 59, 59}})}), "92 02: 01 00 10 21 FF FF");
    EXPECT_EQ(change(settings, {}), "none");

    // Each reply replaces its own part and keeps the other: the second sets the level to 50 and
    // keeps the minute from the first. FF FF is 6553.5 seconds, shown as 1:49:13.
    expectReplies(settings, {{1, "00 10 00 21 02 58 00 11 00 20 FF", configuration(100, {{0, 1, 0}})},
                             {1, "00 11 00 20 7F", configuration(50, {{0, 1, 0}})},
                             {1, "00 10 00 21 FF FF", configuration(50, {{1, 49, 13}})},
                             {10, "00 11 20 7F", {}}});
    expectNoValueWhenCutOff(settings, 1, "00 10 00 21 02 58");
}

} // namespace

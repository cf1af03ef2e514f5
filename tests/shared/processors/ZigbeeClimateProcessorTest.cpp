/*
 * Checks how the climate processors turn values into wire bytes and replies into shown values. The
 * fixture builds its processors on one component, so a test can feed a reply to one of them and
 * then inspect or preset the state they share, above all shared.active_state. Temperatures
 * normally travel as signed hundredths of a degree Celsius and are converted to the shown unit and
 * back. Records in replies under command 1 carry a status byte after the attribute id; those in
 * reports under command 10 do not.
 */
#include "shared/controllers/PersistenceController.h"
#include "shared/processors/ProcessorTest.h"
#include "shared/processors/zigbee/Zig_SetPointValueProcessor.h"

namespace {

constexpr auto GREATER = Comparison::STATE_GREATER;

// Four read records in one reply: 08 66 is 2150, so 21.5°C or 71°F; the mode is 3; the cooling set
// point 0A 28 is 26°C or 79°F; the heating set point 07 D0 is 20°C or 68°F.
constexpr auto COOL_REPLY = "00 00 00 29 08 66 00 1C 00 30 03 00 11 00 29 0A 28 00 12 00 29 07 D0";
constexpr auto READ_ALL = "92 00: 04 00 00 00 1C 00 11 00 12";

QVariant shown(const SetPoint &setPoint)
{
    return QVariant::fromValue(setPoint);
}

class ZigbeeClimateProcessorTest : public ProcessorTest
{
protected:
    // Goes into the settings singleton, so processors that already exist follow it from the next
    // call on.
    static void useCelsius() { PersistenceController::Instance().save("temp_type", "celsius"); }

    ValueProcessor &sensor =
        make("TemperatureValueProcessor", 1026, "<data type='Range'><min>50</min><max>90</max></data>");
    ValueProcessor &room = make("ThermostatTemperatureValueProcessor", 513);
    ValueProcessor &cooling = make("Zig_SetPointValueProcessor", 513, {}, "Cooling Set Point");
    ValueProcessor &heating = make("Zig_SetPointValueProcessor", 513, {}, "Heating Set Point");
    // Key 0 appears twice and the keys are not sorted. ModeRules relies on this: off must be
    // offered once, and the order of first appearance must be kept.
    ValueProcessor &mode = make("ThermostatStateValueProcessor", 513,
                                "<data type='Array'><item key='0'>off</item><item key='4'>heat</item>"
                                "<item key='0'>off</item><item key='1'>auto_thermostat</item></data>");
    ValueProcessor &fan =
        make("ThermostatFanValueProcessor", 514,
             "<data type='Array'><item key='4' type='int'>on_fan</item><item key='5'>auto_fan</item></data>");
};

TEST_F(ZigbeeClimateProcessorTest, SensorShowsTheUsersUnitAndTheThermostatFahrenheit)
{
    EXPECT_EQ(read(sensor), "92 00: 01 00 00");
    EXPECT_EQ(read(room), READ_ALL);
    expectNoValueWhenCutOff(sensor, 1, "00 00 00 29 08 66");
    expectNoValueWhenCutOff(room, 1, "00 00 00 29 08 66");
    expectReplies(sensor, {{1, "00 00 00 29 FF 38", "28"}, {10, "00 00 29 08 66", "71"}});
    EXPECT_EQ(sensor.Description(), "Temp: 71°F");

    useCelsius();
    expectReplies(sensor, {{10, "00 00 29 FF CE", "0"}, {10, "00 00 29 08 66", "22"}});
    EXPECT_EQ(sensor.Description(), "Temp: 22°C");
    // With a measure unit of F the raw number is hundredths of Fahrenheit: 1A 90 is 6800, so 68°F,
    // shown as 20°C.
    expectReplies(make("TemperatureValueProcessor", 1026, "<data><measure_unit>F</measure_unit></data>"),
                  {{10, "00 00 29 1A 90", "20"}});
    // The thermostat stays in Fahrenheit although the user chose Celsius. The last report has one
    // byte too many and yields no value, so the text below still says 71.
    expectReplies(room,
                  {{1, "00 00 00 29 FF 38", "28"}, {1, COOL_REPLY, "71"}, {10, "00 00 29 08 66 00", {}}});
    EXPECT_EQ(room.Description2() + room.Description3(), "71°F");
}

TEST_F(ZigbeeClimateProcessorTest, TemperatureConditions)
{
    EXPECT_EQ(sensor.updateCondition({70, GREATER}, {}), conditionOf(sensor, "29 08 3F", 2));
    EXPECT_EQ(wire(sensor.updateCondition({"-4"}, {})), "03: 29 F8 30");
    // An empty value falls back to the range's minimum: 50°F is 10°C, so 1000 or 03 E8. 9000°F
    // does not fit a signed 16-bit number and is held at 7F FF.
    EXPECT_EQ(wire(sensor.updateCondition({}, {})), "02: 29 03 E8");
    EXPECT_EQ(wire(sensor.updateCondition({9000}, {})), "03: 29 7F FF");
    EXPECT_EQ(wire(room.updateCondition({0, GREATER}, {})), "02: 00 00 29 F9 0E");
    EXPECT_EQ(sensor.getStateFromCondition(conditionOf(sensor, "")).value, 32);

    component.device.ConditionComponentsCount = 2;
    EXPECT_EQ(sensor.getConditionSummary(conditionOf(sensor, "29 08 3F", 2)).text,
              " of Porch Temperature is greater than 70°F");
    const Condition warm = conditionOf(room, "00 00 29 09 55", 3);
    EXPECT_EQ(room.getConditionSummary(warm), (Summary{"Temperature is less than 75°F", true}));
    EXPECT_EQ(names(room.getConditionStates(conditionOf(room, "00 11 29 09 55"))), "Temperature is");

    useCelsius();
    EXPECT_EQ(room.getConditionSummary(warm).text, "Temperature is less than 24°C");
    // The summary rounds 23.89°C to 24, but the state's data must stay precise enough to rebuild
    // 09 55; the shown 24 would give 09 60.
    EXPECT_EQ(wire(room.updateCondition(room.getConditionStates(warm)[0].data, warm)), wire(warm));
    EXPECT_EQ(wire(sensor.updateCondition({-5}, {})), "03: 29 FE 0C");
}

TEST_F(ZigbeeClimateProcessorTest, ModeIsSharedAndSurvivesAReplyWithoutOne)
{
    // A plain read sends nothing; one requested from an update fetches all four attributes at
    // once.
    EXPECT_EQ(read(mode), "none");
    EXPECT_EQ(read(mode, {.requested_from_update = true}), READ_ALL);
    EXPECT_EQ(change(mode, {"4"}), "92 02: 01 00 1C 30 04");
    EXPECT_EQ(change(mode, {}), "none");

    expectNoValueWhenCutOff(mode, 1, "00 00 00 29 08 66 00 1C 00 30 00");
    // The write response under command 4 carries no mode, so the 4 from the reply before it must
    // stay in the shared state.
    expectReplies(mode, {{1, COOL_REPLY, 3}, {1, "00 1C 00 30 04", 4}, {4, "00", {}}});
    EXPECT_EQ(component.shared.active_state, 4);
}

TEST_F(ZigbeeClimateProcessorTest, ModeRules)
{
    const Condition heat = mode.updateCondition({4}, {.operator_ = 2}).value();
    EXPECT_EQ(heat, conditionOf(mode, "00 1C 1E 04"));
    EXPECT_EQ(names(mode.getConditionStates(heat)),
              "Thermostat mode is off|*Thermostat mode is heat|Thermostat mode is auto ");
    EXPECT_EQ(mode.getConditionSummary(heat), (Summary{"Thermostat mode is: heat", true}));
    // Here 04 is the high byte of a temperature, so the attribute id must be checked before it can
    // count as heat.
    EXPECT_FALSE(mode.getStateFromCondition(conditionOf(mode, "00 00 29 04 00")).active);

    const StateEntry last = mode.getEffectStates({}).last();
    EXPECT_EQ(last.name, "Set Thermostat mode to: auto ");
    const Effect automatic = mode.updateEffect(last.data, {}).value();
    EXPECT_EQ(automatic, effectOf(mode, 146, 2, "01 00 1C 30 01"));
    EXPECT_EQ(mode.getEffectSummary(automatic), (Summary{"Set Thermostat mode to auto ", true}));
    // A heating set point effect writes the mode as well, yet the mode processor must not claim
    // it.
    EXPECT_EQ(mode.getEffectSummary(heating.updateEffect({68}, {}).value()), Summary());
}

TEST_F(ZigbeeClimateProcessorTest, Fan)
{
    EXPECT_EQ(read(fan), "92 00: 01 00 00");
    EXPECT_EQ(change(fan, {5}), "92 02: 01 00 00 30 05");
    // The 05 ending the write response sits where a read reply has its fan mode, so the command
    // must be checked too.
    expectReplies(fan, {{1, "00 00 00 30 05", 5},
                        {1, "00 00 86 00 01 00 00", {}},
                        {10, "00 00 30 04 00", {}},
                        {4, "01 02 03 04 05", {}}});
    expectNoValueWhenCutOff(fan, 1, "00 00 00 30 04");

    const Condition automatic = fan.updateCondition({5}, {}).value();
    EXPECT_EQ(wire(automatic), "00: 01 00 00 1E 05");
    EXPECT_EQ(fan.getConditionSummary(automatic), (Summary{"Fan mode is: auto ", true}));
    EXPECT_EQ(wire(fan.updateEffect({5}, {})), "92 02: 01 00 00 30 05");
    EXPECT_EQ(names(fan.getEffectStates({})), "*Set Fan mode to:on |Set Fan mode to:auto ");
}

TEST_F(ZigbeeClimateProcessorTest, SetPointFramesAndReplies)
{
    EXPECT_EQ(read(cooling), "none");
    EXPECT_EQ(read(cooling, {.requested_from_update = true}), READ_ALL);
    // The context outranks the processor's name: the heating processor writes the cooling side
    // here, with the matching mode in the same frame.
    EXPECT_EQ(change(heating, {.value = "70", .context = "cooling"}), "92 02: 02 00 1C 30 03 00 11 29 08 3F");
    EXPECT_EQ(change(cooling, {.value = 77, .context = "heating"}), "92 02: 02 00 1C 30 04 00 12 29 09 C4");
    // 31°F is -55.56 hundredths of a degree Celsius; the frame carries -55, cut toward zero. Rule
    // values are rounded instead: 75°F is 2388.9 and becomes 2389.
    EXPECT_EQ(change(cooling, {31}), "92 02: 02 00 1C 30 04 00 12 29 FF C9");
    EXPECT_EQ(change(cooling, {""}), "none");

    expectNoValueWhenCutOff(cooling, 1, "00 11 00 29 08 3F");
    expectReplies(cooling, {{1, COOL_REPLY, shown({"cooling", 1853951, 79})},
                            {1, "00 1C 00 30 00 00 11 00 29 0A 28", shown({})}});
    // With heat in the shared state, the mode 3 inside the reply loses and the heating value is
    // shown. A report goes by its attribute, so cooling 71 appears, while a read reply holding
    // just the cooling value yields nothing.
    component.shared.active_state = 4;
    expectReplies(cooling, {{1, COOL_REPLY, shown({"heating", 16597561, 68})},
                            {10, "00 11 29 08 66", shown(SetPoint::cooling(71))},
                            {1, "00 11 00 29 0A 28", {}}});
}

TEST_F(ZigbeeClimateProcessorTest, SetPointRulesBelongToTheSideOfTheName)
{
    const Condition warm = cooling.updateCondition({75, GREATER}, {}).value();
    EXPECT_EQ(warm, conditionOf(cooling, "00 11 29 09 55", 2));
    EXPECT_EQ(cooling.getConditionSummary(warm), (Summary{"cooling set point is greater than 75°F", true}));
    EXPECT_EQ(names(cooling.getConditionStates(warm)), "*Cooling set point is");
    // The other side's entry is not matched, but its data keeps the 75 and the operator; the
    // rebuilt rule differs in its attribute, 00 12 for 00 11.
    const StateEntries other = heating.getConditionStates(warm);
    EXPECT_EQ(names(other), "Heating set point is");
    EXPECT_EQ(wire(heating.updateCondition(other[0].data, warm)), "02: 00 12 29 09 55");

    const Effect heat = heating.updateEffect({68}, {}).value();
    EXPECT_EQ(heat, effectOf(heating, 146, 2, "02 00 1C 30 04 00 12 29 07 D0"));
    EXPECT_EQ(heating.getEffectSummary(heat), (Summary{"Change heating set point to 68°F", true}));
    EXPECT_EQ(names(heating.getEffectStates(heat)), "*Change Heating set point to");
    EXPECT_EQ(cooling.getEffectSummary(heat), Summary());
    EXPECT_EQ(wire(cooling.updateEffect(cooling.getEffectStates({})[0].data, {})),
              "92 02: 02 00 1C 30 03 00 11 29 00 00");
}

} // namespace

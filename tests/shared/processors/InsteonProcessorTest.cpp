/*
 * Runs the Insteon value processors on literal frames and compares what they send, decode, store
 * and word. `make` builds a processor by type name on the fixture's one `component`, so state left
 * there by one processor or loop pass is present for the next. Tables hold the cases, and a loop
 * takes each row through read and change, or through an update call and then the calls that turn
 * the stored form back into choices and a sentence. Frames are hexadecimal text, "none" stands for
 * nothing sent, and a `{}` result means that a reply gave no value.
 */
#include "shared/processors/ProcessorTest.h"
#include "shared/processors/insteon/InsOpenCloseSensorValueProcessor.h"
#include "shared/processors/insteon/InsPowerValueProcessor.h"
#include "shared/processors/insteon/RampRates.h"
#include "shared/processors/zigbee/Zig_SetPointValueProcessor.h"

namespace {

constexpr auto PERCENTS =
    "<data type='Range'><min>0</min><max>100</max><step>1</step><format>%</format></data>";
constexpr auto SPEEDS = "<data type='Array'><item key='0' type='int'>off</item>"
                        "<item key='254' type='int'>med</item><item key='255'>high</item></data>";
constexpr auto MODES = "<data type='Array'><item key='9' type='int'>off</item><item key='4'>heat</item>"
                       "<item key='5'>cool</item><item key='0'>off</item></data>";
constexpr auto FAN_SETTINGS =
    "<data type='Array'><item key='8'>auto_fan</item><item key='7'>on_fan</item></data>";

/// An extended message, filled up to its 16 bytes.
QString extended(QString start)
{
    // Two bytes stand before the colon and 16 after it, so a full message has 17 spaces. "00 01:
    // 11 FF 02" has 4, and 13 zero bytes are added.
    while (start.count(' ') < 17)
        start += " 00";
    return start;
}

QVariant listOf(bool state)
{
    return QVariant::fromValue(QList<bool>{state});
}

const QVariant TRIPPED = QVariant::fromValue(SensorReading{.value = true});
const QVariant AT_REST = QVariant::fromValue(SensorReading{.value = false});
const QVariant UNDECIDED = QVariant::fromValue(UndecidedReading());

using InsteonProcessorTest = ProcessorTest;

TEST_F(InsteonProcessorTest, BuildsReadsAndChanges)
{
    struct Case
    {
        const char *type;
        QString read;
        ControlValue value;
        QString change;
        bool takesTurn = true;
    };
    // Levels are percent times 2.55 with the fraction dropped: 50 gives 127.5, sent as 7F, and 1
    // is sent as 02. Zero becomes the off command 13, while a missing value keeps 11 with level
    // 00. Set points travel in half degrees, rounded and held within one byte: 71.3 gives 142.6
    // and so 143 (8F), 130 would give 260 and stops at FF, and -1 stops at 00. "cooling" selects
    // command 6C; a set point without a kind uses 6D, as "heating" does.
    const QList<Case> cases{
        {"Ins_SwitchValueProcessor", "02 00: 19 00", {"on_val"}, "02 00: 11 FF"},
        {"Ins_SwitchValueProcessor", "02 00: 19 00", {"toggle_val"}, "02 00: 13 00"},
        {"Ins_BottomOutletProcessor", "00 00: 19 01", {"on_val"}, extended("00 01: 11 FF 02")},
        {"Ins_BottomOutletProcessor", "00 00: 19 01", {"off_val"}, extended("00 01: 13 00 02")},
        {"IOLinc_OutputValueProcessor", "00 00: 19 00", {"on_val"}, "00 00: 11 FF"},
        {"IOLinc_OutputValueProcessor", "00 00: 19 00", {"x"}, "00 00: 13 00"},
        {"IOLinc_InputValueProcessor", "00 00: 19 01", {"closed"}, "none", false},
        {"Ins_DimmerValueProcessor", "00 00: 19 00", {50}, "00 00: 11 7F"},
        {"Ins_DimmerValueProcessor", "00 00: 19 00", {1}, "00 00: 11 02"},
        {"Ins_DimmerValueProcessor", "00 00: 19 00", {0}, "00 00: 13 00"},
        {"Ins_DimmerValueProcessor", "00 00: 19 00", {}, "00 00: 11 00"},
        {"InsMotionSensorValueProcessor", "none", {1}, "02 00: 11 FF", false},
        {"InsPowerValueProcessor", "00 00: 82 00", {1}, "none", false},
        {"InsThermostatStateValueProcessor", "00 00: 6B 02", {4}, extended("00 01: 6B 04")},
        {"InsThermostatFanValueProcessor", "00 00: 6B 02", {7}, "00 00: 6B 07"},
        {"InsThermostatTemperatureValueProcessor", "00 00: 6A 00", {70}, "none", false},
        {"Ins_SetPointValueProcessor", "00 00: 6A 20", {72, {}, "cooling"}, extended("00 01: 6C 90"), false},
        {"Ins_SetPointValueProcessor",
         "00 00: 6A 20",
         {71.3, {}, "heating"},
         extended("00 01: 6D 8F"),
         false},
        {"Ins_SetPointValueProcessor", "00 00: 6A 20", {130}, extended("00 01: 6D FF"), false},
        {"Ins_SetPointValueProcessor", "00 00: 6A 20", {-1}, extended("00 01: 6D 00"), false},
        {"FanLincStateValueProcessor", "00 00: 19 03", {0}, extended("00 01: 13 00 02")},
        {"FanLincStateValueProcessor", "00 00: 19 03", {"254"}, extended("00 01: 11 FE 02")},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.type);
        ValueProcessor &processor = make(each.type, 0, PERCENTS);
        // The component outlives the pass, so a turn taken by an earlier row would otherwise show
        // up in a row that takes none.
        component.turn = false;
        EXPECT_EQ(prepare(processor), "none");
        EXPECT_EQ(read(processor), each.read);
        EXPECT_EQ(change(processor, each.value), each.change);
        EXPECT_EQ(component.turn, each.takesTurn);
    }
}

TEST_F(InsteonProcessorTest, DecodesLoads)
{
    // The first byte tells the kind of message: 2B answers a direct command, CB is a group
    // broadcast and 4B its cleanup. A 05 reply is judged by its level, and 80 is neither on nor
    // off for a relay; 13 means off even with FF behind it.
    expectReplies(make("Ins_SwitchValueProcessor", 0), {{0, "2B 05 FF", true},
                                                        {0, "2B 05 00", false},
                                                        {0, "2B 05 80", {}},
                                                        {0, "2B 13 FF", false},
                                                        {0, "CB 11 01", true},
                                                        {0, "CB 17 00", {}}});
    // The bottom outlet is the second bit of the status: 03 and 02 are on, 01 is off. 04 lies
    // beyond the two bits and yields nothing, as do the group messages.
    expectReplies(make("Ins_BottomOutletProcessor", 0), {{0, "2B 05 03", true},
                                                         {0, "2B 05 02", true},
                                                         {0, "2B 05 01", false},
                                                         {0, "2B 05 04", {}},
                                                         {0, "CB 17 01", {}},
                                                         {0, "4B 11 01", {}}});
    // Decoding rounds up: 7F is 127 / 255 = 49.8%, read as 50, and 80 is 50.2%, read as 51. This
    // undoes the cut made when sending, so 50 survives the trip out and back. From number 2 the
    // level is not used: 05 gives nothing, and 11 counts as fully on, like a broadcast.
    expectReplies(make("Ins_DimmerValueProcessor", 0, PERCENTS), {{0, "2B 11 7F", 50},
                                                                  {1, "2B 05 80", 51},
                                                                  {FakeComponent::END_POINT, "2B 05 FF", 100},
                                                                  {0, "2B 13 7F", 0},
                                                                  {2, "2B 05 80", {}},
                                                                  {2, "2B 11 80", 100},
                                                                  {0, "CB 11 01", 100},
                                                                  {0, "CB 13 01", 0},
                                                                  {0, "CB 17 01", {}}});
    // Levels are mapped onto list keys: 7F falls to 1, 80 to 254 and FF to 255. The off command
    // outweighs its level 55, and a frame without its last byte yields nothing.
    expectReplies(make("FanLincStateValueProcessor", 0), {{0, "2B 19 00", 0},
                                                          {0, "2B 19 7F", 1},
                                                          {0, "2B 19 80", 254},
                                                          {0, "2B 11 FF", 255},
                                                          {0, "2B 13 55", 0},
                                                          {0, "2B 05 FF", {}},
                                                          {0, "2B 19", {}}});

    ValueProcessor &output = make("IOLinc_OutputValueProcessor", 0);
    expectReplies(output,
                  {{0, "2B 19 80", listOf(false)}, {0, "2B 11 FF", listOf(true)}, {0, "0B 19 00", {}}});
    EXPECT_EQ(output.Description(), "Output On");
}

TEST_F(InsteonProcessorTest, ARefusalTellsNoState)
{
    // 4 is the mode key that goes with a heating set point. With no mode known a set point yields
    // nothing even for a good reply, so its row would prove nothing about refusals.
    component.shared.active_state = 4;
    // AB marks a negative acknowledgement. The commands are ones these processors send themselves,
    // so a decoder that overlooked the first byte could take the rows for a state.
    for (const auto &[type, refusal] : {
             std::pair{"Ins_SwitchValueProcessor", "AB 11 FF"},
             {"Ins_DimmerValueProcessor", "AB 19 FF"},
             {"IOLinc_InputValueProcessor", "AB 19 FF"},
             {"IOLinc_OutputValueProcessor", "AB 11 FF"},
             {"FanLincStateValueProcessor", "AB 13 FF"},
             {"InsThermostatTemperatureValueProcessor", "AB 6A FF"},
             {"Ins_SetPointValueProcessor", "AB 6A FF"},
             {"InsThermostatStateValueProcessor", "AB 6B FF"},
         }) {
        SCOPED_TRACE(type);
        expectReplies(make(type, 0), {{0, refusal, {}}});
    }
}

TEST_F(InsteonProcessorTest, DecodesSensorsAndTheMeter)
{
    // In a broadcast or cleanup the command decides, 11 for open and 13 for closed. In a direct
    // answer the last byte does, so 2B 11 00 is at rest although it carries 11. A level such as
    // 05, or a frame of one byte, is undecided, which is a value of its own and not an empty one.
    expectReplies(make("InsOpenCloseSensorValueProcessor", 0), {{0, "CB 11 01", TRIPPED},
                                                                {0, "CB 13 01", AT_REST},
                                                                {0, "4B 11 01", TRIPPED},
                                                                {0, "2B 19 FF", TRIPPED},
                                                                {0, "2B 11 00", AT_REST},
                                                                {0, "2B 19 05", UNDECIDED},
                                                                {0, "CB", UNDECIDED}});
    // Command and last byte count together here: 11 trips with 02 but not with 01 or 04, and 13
    // trips with 04. A cleanup message stays undecided even with the tripping pair 11 02.
    expectReplies(make("InsLeakSensorValueProcessor", 0), {{0, "CB 11 02", TRIPPED},
                                                           {0, "CB 11 01", AT_REST},
                                                           {0, "CB 11 04", AT_REST},
                                                           {0, "CB 13 04", TRIPPED},
                                                           {0, "CB 13 02", UNDECIDED},
                                                           {0, "4B 11 02", UNDECIDED}});

    ValueProcessor &input = make("IOLinc_InputValueProcessor", 0);
    expectReplies(input, {{0, "2B 19 0A", listOf(true)},
                          {0, "2B 19 00", listOf(false)},
                          {0, "CB 13 01", listOf(false)},
                          {0, "0B 19 01", {}}});
    EXPECT_EQ(input.Description(), "Input Open");

    ValueProcessor &meter = make("InsPowerValueProcessor", 0);
    // 01 F4 is 500, shown as 0.5000 kW, and 00 00 30 39 is 12345, shown as 12.3450 kWh. The
    // neighbouring bytes differ from these, so a wrong offset gives other numbers.
    constexpr auto READING = "1B 82 00 01 02 03 04 05 06 01 F4 00 00 30 39 0D 0E";
    expectReplies(meter, {{1, READING, QVariant::fromValue(InsteonMeterReading{"0.5000", "12.3450"})}});
    expectNoValueWhenCutOff(meter, 1, READING);
    EXPECT_EQ(meter.Description(), "12.3450 kWh / 0.5000 kW");
}

TEST_F(InsteonProcessorTest, TheThermostatsModeDecidesItsSetPoint)
{
    ValueProcessor &mode = make("InsThermostatStateValueProcessor", 513);
    ValueProcessor &fan = make("InsThermostatFanValueProcessor", 514);
    ValueProcessor &setPoint = make("Ins_SetPointValueProcessor", 513);
    // The replies carry 8F, which is 143 half degrees or 71.5. The set point rounds it to 72,
    // while the temperature processor below gives "71.5".
    const QVariant heating = QVariant::fromValue(SetPoint{"heating", 0xFD4239, 72});
    const QVariant cooling = QVariant::fromValue(SetPoint{"cooling", 0x1C49FF, 72});
    expectReplies(setPoint, {{0, "2B 6A 8F", {}}});

    // One status byte carries both mode and fan. The fan key is 7 for 04 and 07 and 8 in the other
    // rows. A set point shows with mode keys 4 and 5 but not with 9 or 10, so the mode must be
    // decoded before the set point.
    const QList<std::tuple<const char *, int, int, QVariant>> statuses{
        {"2B 6B 00", 9, 8, {}},      {"2B 6B 01", 4, 8, heating}, {"2B 6B 02", 5, 8, cooling},
        {"2B 6B 03", 10, 8, {}},     {"2B 6B 04", 9, 7, {}},      {"2B 6B 05", 10, 8, {}},
        {"2B 6B 06", 4, 8, heating}, {"2B 6B 07", 5, 7, cooling}, {"2B 6B 08", 9, 8, {}},
    };
    for (const auto &[status, modeKey, fanKey, shown] : statuses) {
        expectReplies(mode, {{0, status, modeKey}, {0, "2B 6A 01", {}}});
        expectReplies(fan, {{0, status, fanKey}});
        expectReplies(setPoint, {{0, "2B 6A 8F", shown}, {0, "2B 6D 8F", {}}});
    }

    // The acknowledgement of "heat" is the status of "off, with the fan running".
    change(mode, {4});
    // The first 6B 04 after the change is swallowed as its echo, and the second is a status again,
    // giving key 9. Without this distinction, choosing heat would show as off.
    expectReplies(mode, {{0, "2B 6B 04", {}}, {0, "2B 6B 04", 9}});

    ValueProcessor &temperature = make("InsThermostatTemperatureValueProcessor", 513);
    expectReplies(temperature, {{0, "2B 6A 90", "72"}, {0, "2B 6A 8F", "71.5"}, {0, "2B 6B 01", {}}});
    EXPECT_EQ(temperature.Description2() + temperature.Description3(), "71.5°F");
}

TEST_F(InsteonProcessorTest, WritesConditionsAndReadsThemBack)
{
    struct Case
    {
        const char *type;
        QByteArray data;
        ControlValue value;
        QString stored, choices, sentence;
    };
    // 13 means open for the IOLinc input but closed for the door sensor. A missing value has its
    // own outcome per type: off for the IOLinc output, open for its input, motion for the motion
    // sensor. "No leak" is stored as an empty condition, with no active choice and no sentence.
    // 37% is 94.35, stored as 5E, and the sentence rounds 36.9 back up to 37.
    const QList<Case> cases{
        {"Ins_SwitchValueProcessor", "", {"on_val"}, "00: 11 FF", "*Is On|Is Off", " is On"},
        {"IOLinc_OutputValueProcessor", "", {}, "00: 13 00", "*Is Off|Is On", " is Off"},
        {"IOLinc_InputValueProcessor",
         "",
         {},
         "06: 00 13 00 00 FF 00",
         "*Is Open|Is Closed",
         "Input is Open"},
        {"IOLinc_InputValueProcessor",
         "",
         {"closed"},
         "06: 00 11 00 00 FF 00",
         "Is Open|*Is Closed",
         "Input is Closed"},
        {"InsOpenCloseSensorValueProcessor",
         "",
         {0},
         "06: 00 13 00 00 FF 00",
         "is Open|*is Closed",
         "is Closed"},
        {"InsMotionSensorValueProcessor",
         "",
         {},
         "06: 00 11 00 00 FF 00",
         "*Motion Detected|No Motion Detected",
         "Motion Detected"},
        {"InsLeakSensorValueProcessor", "", {1}, "06: 00 11 02 00 FF FF", "*Leak Detected", "Leak Detected"},
        {"InsLeakSensorValueProcessor", "", {0}, "06:", "Leak Detected", ""},
        {"Ins_DimmerValueProcessor",
         PERCENTS,
         {37, Comparison::STATE_GREATER},
         "02: 11 5E",
         "*Value is",
         "Value is Greater than 37%"},
        {"InsThermostatStateValueProcessor",
         MODES,
         {5},
         "00: 00 1C 1E 05",
         "Thermostat mode is off|Thermostat mode is heat|*Thermostat mode is cool",
         "Thermostat mode is: cool"},
        {"InsThermostatFanValueProcessor",
         FAN_SETTINGS,
         {7},
         "00: 01 00 00 1E 07",
         "Fan mode is auto |*Fan mode is on ",
         "Fan mode is: on "},
        {"FanLincStateValueProcessor",
         SPEEDS,
         {254},
         "00: 2B FE",
         "Fan is off|*Fan speed is med|Fan speed is high",
         "Fan state is: med"},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.type);
        const ValueProcessor &processor = make(each.type, 0, each.data);
        // `value()` throws on an empty optional, so a processor that refuses the value fails here.
        // The same processor then reads the result back, which checks its writing and reading
        // against each other.
        const Condition condition = processor.updateCondition(each.value, {}).value();
        EXPECT_EQ(wire(condition), each.stored);
        EXPECT_EQ(names(processor.getConditionStates(condition)), each.choices);
        EXPECT_EQ(processor.getConditionSummary(condition), (Summary{each.sentence, true}));
    }
}

TEST_F(InsteonProcessorTest, WritesEffectsAndReadsThemBack)
{
    struct Case
    {
        const char *type;
        QByteArray data;
        ControlValue value;
        QString stored, choices, sentence;
    };
    // A missing value turns the switch on, and "toggle_val" stores off. The dimmer stores 50 as
    // 7F, and its sentence drops the fraction of 49.8. Key 0 selects the fan's off command, while
    // the thermostat rows end in the list key itself.
    const QList<Case> cases{
        {"Ins_SwitchValueProcessor", "", {}, "00 00: 11 FF", "*Turn On|Turn Off", "Turn On"},
        {"Ins_BottomOutletProcessor", "", {"toggle_val"}, "00 00: 13 00", "Turn On|*Turn Off", "Turn Off"},
        {"IOLinc_OutputValueProcessor",
         "",
         {"on_val"},
         "00 00: 11 FF",
         "*Turn On|Turn Off",
         "Turn Output On on"},
        {"Ins_DimmerValueProcessor", PERCENTS, {50}, "00 00: 11 7F", "*Change", "Change Value to 49% on"},
        {"FanLincStateValueProcessor",
         SPEEDS,
         {0},
         extended("92 01: 13 00 02"),
         "*Turn off Fan|Change Fan speed to med|Change Fan speed to high",
         "Turn off Fan"},
        {"FanLincStateValueProcessor",
         SPEEDS,
         {255},
         extended("92 01: 11 FF 02"),
         "Turn off Fan|Change Fan speed to med|*Change Fan speed to high",
         "Change Fan speed to high for"},
        {"InsThermostatFanValueProcessor",
         FAN_SETTINGS,
         {7},
         "92 02: 01 00 1C 30 07",
         "Set Fan mode to:auto |*Set Fan mode to:on ",
         "Set Fan mode to on "},
        {"InsThermostatStateValueProcessor",
         MODES,
         {4},
         "92 02: 01 00 1C 30 04",
         "Set Thermostat mode to: off|*Set Thermostat mode to: heat|Set Thermostat mode to: cool",
         "Set Thermostat mode to heat"},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.type);
        const ValueProcessor &processor = make(each.type, 0, each.data);
        const Effect effect = processor.updateEffect(each.value, {}).value();
        EXPECT_EQ(wire(effect), each.stored);
        EXPECT_EQ(names(processor.getEffectStates(effect)), each.choices);
        EXPECT_EQ(processor.getEffectSummary(effect), (Summary{each.sentence, true}));
    }
}

TEST_F(InsteonProcessorTest, TheSwitchLeavesLevelsAndRampsToTheDimmer)
{
    const ValueProcessor &relay = make("Ins_SwitchValueProcessor", 0);
    EXPECT_FALSE(relay.getStateFromCondition(conditionOf(relay, "11 80")).active);
    EXPECT_FALSE(relay.getStateFromCondition(conditionOf(relay, "13 01")).active);
    EXPECT_FALSE(relay.getStateFromEffect(effectOf(relay, 0, 0, "11 80")).active);
    EXPECT_EQ(names(relay.getSceneResponderStates(responderOf("00 80 1F 00"))), "Turn On|Turn Off");

    // With ramp 00 the level 80 counts as on, which it does not with ramp 1F above. Picking the
    // entry writes the full level FF, not the 80 found.
    const StateEntries entries = relay.getSceneResponderStates(responderOf("00 80 00 00"));
    EXPECT_EQ(names(entries), "*Turn On|Turn Off");
    EXPECT_EQ(entries.first().scene.array, hex("00 FF 00 00"));
}

TEST_F(InsteonProcessorTest, ADimmersSceneStoresLevelAndRamp)
{
    const ValueProcessor &dimmer = make("Ins_DimmerValueProcessor", 0, PERCENTS);
    // Ramp position 20 is stored as 0B, which is 11; the two add up to 31, or 1F. The summary
    // turns the byte back into 1.5 mins.
    const scnResponder half = dimmer.updateSceneResponder({.value = 50, .ramp = 20}, responderOf("")).value();
    EXPECT_EQ(half.ResponderExtField, hex("00 7F 0B 00"));
    EXPECT_EQ(dimmer.getSceneResponderSummary(half),
              (Summary{"Set Dimmer to 50% Ramp rate: 1.5 mins", true}));

    // 80 is 128, which no whole percent produces: 50 gives 7F and 51 gives 82. Saving the entry
    // untouched must still return the same bytes.
    const scnResponder foreign = responderOf("00 80 1B 00");
    EXPECT_EQ(dimmer.updateSceneResponder(dimmer.getSceneResponderStates(foreign).first().data, foreign),
              foreign);

    // Three bytes are too few for a stored level and ramp, so the entry is inactive and starts
    // from level 00 with ramp 1F.
    const StateEntry fresh = dimmer.getSceneResponderStates(responderOf("00 08 01")).first();
    EXPECT_FALSE(fresh.active);
    EXPECT_EQ(fresh.scene.array, hex("00 00 1F 00"));

    // Ramp bytes run from slow to fast, and 40, far beyond 1F, is held at 0.1 secs. Iterating a
    // QMap yields values alone, so `toStdMap` supplies the pairs.
    for (const auto &[byte, text] :
         QMap<int, QString>{{0, "8 mins"}, {0x0C, "1 min"}, {0x0F, "38.5 secs"}, {0x40, "0.1 secs"}}
             .toStdMap())
        EXPECT_EQ(ramp::clampToTableDesc(ramp::positionOf(byte)), text);
}

} // namespace

/*
 * Exercises the I/O module's processors frame by frame: switching relays, decoding channel masks,
 * and reading or writing settings in the module's memory. Memory accesses on the shared
 * `component` take turns: a peek goes out, its reply reaches the processor that asked, and a write
 * adds a poke and a second peek before the next access starts. `read` and `change` return the
 * frame sent at once, `hear` delivers a reply, and `takeSent` gives the frames it released.
 * Conditions, effects and scenes are checked by storing channel states and reading them back.
 */
#include "shared/processors/ProcessorTest.h"
#include "shared/processors/io/QKIO_ConfigurationValueProcessor.h"
#include "shared/processors/io/QKIO_IOConfigurationValueProcessor.h"
#include "shared/processors/io/QKIO_OutputValueProcessor.h"

namespace {

using enum ChannelState;
using testing::ElementsAre;
using testing::IsEmpty;
using Items = QKIO_IOConfigurationValueProcessor;

QVariant flags(const QList<bool> &list)
{
    return QVariant::fromValue(list);
}

ControlValue states(const ChannelStates &list)
{
    return {QVariant::fromValue(list)};
}

ControlValue setting(Items::Item item, int zone, const QVariant &value)
{
    return {QVariant::fromValue(IoSettingChange{item, zone, value})};
}

class IoProcessorTest : public ProcessorTest
{
protected:
    IoProcessorTest()
    {
        // The processor members below are built before this body runs, so they cannot have taken
        // these counts at construction and must look them up when used. Two digital inputs and one
        // analog input make three channels.
        component.device.CustomData =
            XmlElement::parse("<DeviceData><digital_inputs>2</digital_inputs><analog_inputs>1</analog_inputs>"
                              "<outputs>4</outputs></DeviceData>");
    }

    /// Passes a frame from the module to all processors, and gives the values that come of it.
    QVariantList hear(const char *payload)
    {
        component.localValues.clear();
        component.decodeLocally(reply(0, payload));
        // The step lets work set off by the reply run before the values are collected.
        clock.advance(1ms);
        component.localValues.removeAll(QVariant());
        return component.localValues;
    }

    QStringList takeSent() { return std::exchange(component.sent, {}); }

    ValueProcessor &input = make("QKIO_InputValueProcessor", 0);
    ValueProcessor &output = make("QKIO_OutputValueProcessor", 0);
    ValueProcessor &house = make("QKIO_X10ConfigurationValueProcessor", 0);
    ValueProcessor &items = make("QKIO_IOConfigurationValueProcessor", 0);
};

TEST_F(IoProcessorTest, InputsComeFromAnswersAndInputReports)
{
    EXPECT_EQ(read(input), "00 00: 49 00");
    // Bits beyond the three channels are ignored: 08 lights none and leaves the text bare, while
    // 00 says "None". In a report the byte after the first 27 is 01 for inputs and 00 for outputs,
    // so an output report leaves the text as it was.
    for (const auto &[payload, value, description] : {
             std::tuple{"2B 49 05", flags({true, false, true}), "Inputs ON: 1,3"},
             {"2B 49 08", flags({false, false, false}), "Inputs ON:"},
             {"2B 49 00", flags({false, false, false}), "Inputs ON: None"},
             {"1B 27 01 00 27 02", flags({false, true, false}), "Inputs ON: 2"},
             {"1B 27 00 00 27 07", {}, "Inputs ON: 2"},
             {"AB 49 FF", {}, "Inputs ON: 2"},
         }) {
        expectReplies(input, {{0, payload, value}});
        EXPECT_EQ(input.Description(), description);
    }
    expectNoValueWhenCutOff(input, 1, "1B 27 01 00 27 02");

    // Without counts there is nothing to ask for, yet a reply gives an empty list rather than no
    // value.
    component.device.CustomData = {};
    EXPECT_EQ(read(input), "none");
    expectReplies(input, {{0, "2B 49 05", flags({})}});
    EXPECT_EQ(input.Description(), "");
}

TEST_F(IoProcessorTest, RelaysAreSwitchedAndDecoded)
{
    EXPECT_EQ(change(output, {QVariant::fromValue(RelaySwitch{2, true})}), "00 00: 45 02");
    EXPECT_EQ(change(output, {QVariant::fromValue(RelaySwitch{0, false})}), "00 00: 46 00");
    // The last byte is a mask over the relays, not the number of the one switched: 08 is output 4,
    // and 05 is outputs 1 and 3. An input report, or a peek reply that was not asked for, gives
    // nothing.
    expectReplies(output, {{0, "2B 45 00", flags({false, false, false, false})},
                           {0, "2B 43 08", flags({false, false, false, true})},
                           {1, "1B 27 00 00 27 05", flags({true, false, true, false})},
                           {1, "1B 27 01 00 27 0F", {}},
                           {0, "2B 2B 0F", {}}});
    EXPECT_EQ(output.Description(), "Outputs ON: 1,3");
}

TEST_F(IoProcessorTest, EachPeekReplyGoesToItsAskerOnly)
{
    // One peek is out at a time, so the two reads that follow return "none" and wait. A peek reply
    // carries the byte but no address, and the order alone tells whose it is: 05 for the outputs,
    // 0F for the house, 02 for the ignore bit of zone 1.
    EXPECT_EQ(read(output), "00 00: 2B 4A");
    EXPECT_EQ(prepare(house), "00 00: 28 00");
    EXPECT_EQ(read(house), "none");
    EXPECT_EQ(read(items, Items::request(Items::IGNORE_ON_OFF, 1)), "none");

    EXPECT_THAT(hear("2B 2B 05"), ElementsAre(flags({true, false, true, false})));
    EXPECT_THAT(takeSent(), ElementsAre("00 00: 2B 08"));
    EXPECT_THAT(hear("2B 2B 0F"), ElementsAre(QVariant("P")));
    EXPECT_THAT(takeSent(), ElementsAre("00 00: 2B 1D"));
    EXPECT_THAT(hear("2B 2B 02"),
                ElementsAre(QVariant::fromValue(IoSettings{.cache_prefix = 1, .ignore_on_to_off = true})));
    EXPECT_THAT(hear("2B 2B 01"), IsEmpty());

    read(house);
    EXPECT_THAT(hear("2B 2B 10"), IsEmpty()) << "no house beyond P";
}

TEST_F(IoProcessorTest, ALateReplyIsNotTakenForTheNextPeek)
{
    EXPECT_EQ(change(house, {"C"}), "00 00: 2B 08");
    clock.advance(ModuleMemory::PATIENCE * ModuleMemory::ATTEMPTS);
    EXPECT_THAT(takeSent(), ElementsAre("00 00: 28 00", "00 00: 28 00")) << "no poke without its peek";

    // After a silence the next access opens with 28 00 instead of its peek. The late 0F arrives
    // before that is answered, so it cannot pass for the outputs' mask; 2B 28 00 then releases the
    // real peek.
    EXPECT_EQ(read(output), "00 00: 28 00");
    EXPECT_THAT(hear("2B 2B 0F"), IsEmpty());
    hear("2B 28 00");
    EXPECT_THAT(takeSent(), ElementsAre("00 00: 2B 4A"));
    EXPECT_THAT(hear("2B 2B 01"), ElementsAre(flags({true, false, false, false})));
}

// A save writes byte by byte: when one byte's access meets silence, only it ends, and the writes waiting
// behind it, which were never sent, still go out.
TEST_F(IoProcessorTest, AnAccessThatMeetsSilenceEndsAloneAndTheNextGoesOn)
{
    EXPECT_EQ(change(house, {"C"}), "00 00: 2B 08");
    EXPECT_EQ(change(items, setting(Items::GROUP, 1, "1F")), "none");
    clock.advance(ModuleMemory::PATIENCE * ModuleMemory::ATTEMPTS);
    // The first two belong to the house write, and the third opens the group write that was
    // waiting.
    EXPECT_THAT(takeSent(), ElementsAre("00 00: 28 00", "00 00: 28 00", "00 00: 28 00"));

    hear("2B 28 00");
    EXPECT_THAT(takeSent(), ElementsAre("00 00: 2B 41"));
    EXPECT_THAT(hear("2B 2B 05"), IsEmpty());
    EXPECT_THAT(takeSent(), ElementsAre("00 00: 29 1F", "00 00: 2B 41"));
    EXPECT_EQ(hear("2B 2B 1F").size(), 1);
}

// On a slow link a peek may wait in the queue for longer than the patience, and meets no silence meanwhile.
TEST_F(IoProcessorTest, ThePatienceCountsFromWhenThePeekLeaves)
{
    // Marks the peek as still waiting to leave, and no patience runs while it stands here. Once it
    // is cleared, patience less 100 ms brings no retry, and the 200 ms after that cross the limit.
    component.queued << "00 00: 2B 4A";
    EXPECT_EQ(read(output), "00 00: 2B 4A");
    clock.advance(ModuleMemory::PATIENCE * ModuleMemory::ATTEMPTS);
    EXPECT_THAT(takeSent(), IsEmpty());

    component.queued.clear();
    clock.advance(ModuleMemory::PATIENCE - 100ms);
    EXPECT_THAT(takeSent(), IsEmpty());
    clock.advance(200ms);
    EXPECT_THAT(takeSent(), ElementsAre("00 00: 28 00"));
}

// The first frame of a read goes as the app's own, so its retries must too, or they overtake it and wait
// in the queue beside it; a write's are the user's.
TEST_F(IoProcessorTest, AReadsRetriesAreTheAppsOwnAndAWritesTheUsers)
{
    EXPECT_EQ(read(output), "00 00: 2B 4A");
    clock.advance(ModuleMemory::PATIENCE);
    hear("2B 28 00");
    EXPECT_THAT(takeSent(), ElementsAre("00 00: 28 00", "00 00: 2B 4A"));
    EXPECT_THAT(std::exchange(component.ownReads, {}), ElementsAre("00 00: 28 00", "00 00: 2B 4A"));
    // Ends the read, so that the house write below can start with its own peek at once.
    hear("2B 2B 01");

    EXPECT_EQ(change(house, {"C"}), "00 00: 2B 08");
    clock.advance(ModuleMemory::PATIENCE);
    hear("2B 28 00");
    hear("2B 2B 05");
    EXPECT_THAT(takeSent(), ElementsAre("00 00: 28 00", "00 00: 2B 08", "00 00: 29 02", "00 00: 2B 08"));
    EXPECT_THAT(component.ownReads, IsEmpty());
}

TEST_F(IoProcessorTest, AWritePeeksPokesAndReadsBack)
{
    // The first peek of each case is answered with 05. Flags change one bit of that byte: setting
    // bit 1 gives 07, clearing bit 2 gives 01. Other settings replace it: 300 is 012C, split into
    // 2C at address 14 and 01 at 15, but as an output timer it stops at FF. Group and command
    // texts are hexadecimal, and the unreadable "zz" writes 00.
    const struct
    {
        ValueProcessor &processor;
        ControlValue value;
        QString address;
        QString poked;
    } cases[]{
        {house, {"C"}, "08", "02"},
        {items, setting(Items::GROUP, 1, "1F"), "41", "1F"},
        {items, setting(Items::TIMER, 3, "zz"), "5B", "00"},
        {items, setting(Items::ON_TO_OFF_CMD2, 3, "a0"), "2F", "A0"},
        {items, setting(Items::TRIP_ON_TO_OFF1, 0, "300"), "14", "2C"},
        {items, setting(Items::TRIP_ON_TO_OFF2, 0, "300"), "15", "01"},
        {items, setting(Items::OUTPUT_TIMER, 3, "300"), "03", "FF"},
        {items, setting(Items::IGNORE_ON_OFF, 1, true), "1D", "07"},
        {items, setting(Items::ACTUATE_OUTPUT, 2, false), "1A", "01"},
    };
    for (const auto &[processor, value, address, poked] : cases) {
        const QString peek = "00 00: 2B " + address;
        EXPECT_EQ(change(processor, value), peek);
        EXPECT_THAT(hear("2B 2B 05"), IsEmpty());
        EXPECT_THAT(takeSent(), ElementsAre("00 00: 29 " + poked, peek));
        EXPECT_EQ(hear("2B 2B 02").size(), 1);
    }

    // A missing house still sends 28 00, but a letter beyond P, a missing setting or an empty text
    // sends nothing, unlike "zz" above.
    EXPECT_EQ(change(house, {}), "00 00: 28 00");
    EXPECT_EQ(change(house, {"Q"}), "none");
    EXPECT_EQ(change(items, {}), "none");
    EXPECT_EQ(change(items, setting(Items::GROUP, 1, "")), "none");
}

TEST_F(IoProcessorTest, AnInputIsReadItemByItem)
{
    EXPECT_EQ(read(items, Items::request(Items::PREP, 3)), "00 00: 40 00");
    // The request itself gives the first address, 43. The other eleven come from frames released
    // by the answers, cut with their leading space, so they join into one string that also fixes
    // their order.
    QString peeks = read(items, Items::request(Items::SYNC_REQ, 3)).right(2);
    IoSettings settings;
    for (int item = 0; item < 12; ++item) {
        settings = hear("2B 2B 0A").value(0).value<IoSettings>();
        for (const QString &frame : takeSent())
            peeks += frame.right(3);
    }
    EXPECT_EQ(peeks, "43 5B 1D 1A 2C 2D 2E 2F 1E 1F 20 21");
    // 0A has bit 3 set, so both flags of zone 3 are true. The trip points keep low and high byte
    // apart, as 10 and 10 * 256 = 2560.
    EXPECT_EQ(settings,
              (IoSettings{3, "0A", "0A", "0A", "0A", "0A", "0A", true, true, "10", "2560", "10", "2560"}));

    EXPECT_EQ(read(items), "none");
    EXPECT_EQ(read(items, Items::request(Items::OUTPUT_TIMER, 1)), "00 00: 2B 01");
    EXPECT_EQ(hear("2B 2B 1E").value(0).value<IoSettings>(),
              (IoSettings{.cache_prefix = 1, .output_timer = "30"}));
}

TEST_F(IoProcessorTest, AFlagIsWrittenIntoTheByteReadLast)
{
    ValueProcessor &module = make("QKIO_ConfigurationValueProcessor", 0);
    EXPECT_EQ(read(module), "00 00: 4E 00");
    const ModuleFlags decoded{{"EnableOpTimer", true}, {"TimerSecs", true}, {"DebounceIp", true},
                              {"EnableIp", true},      {"EnableBx", false}, {"ContAD", false}};
    expectReplies(module, {{0, "2B 4E A9", QVariant::fromValue(decoded)}, {0, "2B 4D 00", {}}});
    // EnableBx has its own command, 4F, with 09 for on and 0A for off. ContAD and EnableOpTimer
    // rewrite the whole byte with 4D: setting bit 1 of A9 gives AB, and clearing bit 7 of that AB
    // gives 2B, so a write builds on the one before.
    EXPECT_EQ(change(module, {.value = true, .context = "EnableBx"}), "00 00: 4F 09");
    EXPECT_EQ(change(module, {.value = false, .context = "EnableBx"}), "00 00: 4F 0A");
    EXPECT_EQ(change(module, {.value = true, .context = "ContAD"}), "00 00: 4D AB");
    EXPECT_EQ(change(module, {.value = false, .context = "EnableOpTimer"}), "00 00: 4D 2B");
}

TEST_F(IoProcessorTest, ConditionsAreMasksOverAReport)
{
    const Condition condition = *input.updateCondition(states({On, NoAction, Off}), {});
    // Six bytes to compare are followed by their six masks. A last byte of 01 under mask 05 wants
    // input 1 on and input 3 off and leaves input 2 out. The 01 ahead of the 27 marks inputs;
    // outputs have 00 there.
    EXPECT_EQ(wire(condition), "06: 00 00 01 00 27 01 00 00 01 00 FF 05");
    EXPECT_EQ(input.getConditionSummary(condition), (Summary{"Input 1 is ON and 3 is OFF", true}));
    EXPECT_EQ(input.updateCondition(input.getConditionStates(condition)[0].data, {}), condition);
    // The outputs do not recognise an input condition, so the entry offered starts afresh with an
    // empty channel mask.
    EXPECT_EQ(names(output.getConditionStates(condition)), "s on QKIO:");
    EXPECT_EQ(wire(output.updateCondition(output.getConditionStates(condition)[0].data, condition)),
              "06: 00 00 00 00 27 00 00 00 01 00 FF 00");

    for (const auto &[ids, text] : {std::pair{ChannelStates{On, On}, "Outputs 1,2 are ON"},
                                    {{NoAction, Off, NoAction, Off}, "Outputs 2,4 are OFF"},
                                    {{On, Off, Off}, "Output 1 is ON and 2,3 are OFF"}})
        EXPECT_EQ(output.getConditionSummary(*output.updateCondition(states(ids), {})).text, text);
    EXPECT_FALSE(input.getStateFromCondition(conditionOf(input, "00 00 01")).active);
}

TEST_F(IoProcessorTest, EffectsSwitchOneRelayOrAll)
{
    // 45 and 46 name one relay counted from 0, so 01 is output 2. With two channels set, 48
    // carries a mask for the four relays: 05 turns on 1 and 3, and 2 and 4 go off although no
    // action was given for them.
    for (const auto &[value, arguments, text] : {
             std::tuple{ControlValue(), "45 01", "Turn ON Output 2"},
             {states({NoAction, NoAction, On}), "45 02", "Turn ON Output 3"},
             {states({NoAction, Off}), "46 01", "Turn OFF Output 2"},
             {output.getEffectStates({})[0].data, "46 00", "Turn OFF Output 1"},
             {states({On, NoAction, On}), "48 05", "Set: Relays ON:R1, R3 Relays OFF:R2, R4"},
         }) {
        const Effect effect = *output.updateEffect(value, {});
        EXPECT_EQ(wire(effect), QString("00 00: ") + arguments);
        EXPECT_EQ(output.getEffectSummary(effect).text, text);
        EXPECT_EQ(output.updateEffect(output.getEffectStates(effect)[0].data, {}), effect);
    }
}

TEST_F(IoProcessorTest, ScenesNameInputsAndOutputs)
{
    EXPECT_EQ(names(input.getSceneControllerStates(controllerOf(2, 0))),
              "Digital Input 1|Digital Input 2|*Analog Input 1");
    EXPECT_EQ(input.getSceneControllerSummary(controllerOf(1, 0)),
              (Summary{"Digital Input 2", true, true, true}));
    EXPECT_FALSE(input.getSceneControllerSummary(controllerOf(3, 0)).active);

    // The third byte tells what the fourth names: 01 an input, 00 an output, 80 a mask over the
    // outputs. So 02 is the third input, Analog Input 1, or output 3, while 80 05 turns on outputs
    // 1 and 3 and turns off 2 and 4.
    const scnResponder trigger = responderOf("00 00 01 02");
    EXPECT_EQ(input.getSceneResponderSummary(trigger), (Summary{"Trigger Analog Input 1", true}));
    EXPECT_EQ(input.getSceneResponderStates(trigger)[2].scene.array, trigger.ResponderExtField);
    EXPECT_FALSE(output.getSceneResponderSummary(trigger).active);

    const scnResponder one = responderOf("00 00 00 02");
    EXPECT_EQ(names(output.getSceneResponderStates(one)),
              "Output 1 On|Output 2 On|*Output 3 On|Output 4 On|*Multiple Outputs");
    EXPECT_EQ(output.getSceneResponderSummary(one).text, "Turn On Output 3");

    const scnResponder several = *output.updateSceneResponder(states({On, Off, On, Off}), one);
    EXPECT_EQ(several.ResponderExtField, hex("00 00 80 05"));
    EXPECT_EQ(output.getSceneResponderSummary(several).text, "Outputs: Turn On 1,3 Turn Off 2,4");
    EXPECT_EQ(output.updateSceneResponder(output.getSceneResponderStates(several).last().data, one), several);
    EXPECT_EQ(output.getSceneResponderSummary(responderOf("00 00 80 00")).text, "Outputs:  Turn Off 1,2,3,4");
}

} // namespace

/*
 * Feeds replies, reads, changes and effects to two kinds of irrigation processor and checks the
 * frames and states that come back. A test passes payloads in through hear, which returns the
 * state gathered so far, and takes out what was sent through frames, which empties the list as it
 * reads it. State builds up within a test, so the order of its lines matters: the selected timer
 * set, the running zones and the age of what is known decide what the next line expects. Both
 * fixtures share one base and differ in processor type and zone count.
 */
#include "shared/controllers/PersistenceController.h"
#include "shared/processors/ProcessorTest.h"
#include "shared/processors/irrigation/Irrigation.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Ids count from 1, as the user sees them. The effect tests also pass id 0 with enable false,
// which stands for all programs.
ControlValue switched(const char *context, int id, bool enable)
{
    return {.value = QVariant::fromValue(IrrigationSwitch{id, enable}), .context = context};
}

ControlValue timers(const QList<int> &minutes)
{
    return {.value = QVariant::fromValue(minutes), .context = "zone_timers"};
}

class IrrigationProcessorTest : public ProcessorTest
{
protected:
    IrrigationProcessorTest(const char *type, const QByteArray &zones)
        : controller(make(type, 0))
    {
        // The controller has already been made at this point, so the tests rely on it reading the
        // zone count later than its construction.
        component.device.CustomData =
            XmlElement::parse("<DeviceData><zones_count>" + zones + "</zones_count></DeviceData>");
    }

    IrrigationState hear(quint32 command, const char *payload, quint32 mode = 0)
    {
        // An empty payload serves as a plain look at the state: the tests pass one to see what is
        // known without changing it.
        return controller.processClusterResponse(reply(command, payload, mode)).value<IrrigationState>();
    }

    /// What the processor has sent itself, and then `last`, between bars.
    QString frames(const QString &last = {})
    {
        // The argument is evaluated before this body runs, so in frames(read(controller)) whatever
        // the read sent by itself is already in the list, and the frame it returned goes last. The
        // exchange leaves the list empty, so the next call reports only what came since.
        QStringList all = std::exchange(component.sent, {}) << last;
        all.removeAll(QString());
        return all.join('|');
    }

    // Checks an effect in three directions: value to bytes, bytes to sentence, and bytes to the
    // one active choice, whose data must build the same effect again. The value must give an
    // effect, because value() throws on an empty optional.
    void expectEffect(const ControlValue &value, const QString &bytes, const QString &text)
    {
        const Effect effect = controller.updateEffect(value, {}).value();
        EXPECT_EQ(wire(effect), bytes);
        EXPECT_EQ(controller.getEffectSummary(effect), (Summary{text, true}));

        StateEntries active = controller.getEffectStates(effect);
        active.removeIf([](const StateEntry &entry) { return !entry.active; });
        ASSERT_EQ(active.size(), 1) << text;
        EXPECT_EQ(controller.updateEffect(active[0].data, {}), effect) << "opening changed it";
    }

    /// Hears each reply whole, then cut ever shorter: what is left of it must change nothing.
    void expectNothingFromCutReplies(const QList<std::pair<quint32, const char *>> &replies)
    {
        // A timer set may still be whole without its padding.
        const auto lasting = [this](const ClusterObject &frame) {
            auto state = controller.processClusterResponse(frame).value<IrrigationState>();
            // new_val tells about the reply just heard and not about lasting state, so it is
            // levelled out before states are compared.
            state.new_val = false;
            return state;
        };
        for (const auto &[command, payload] : replies) {
            ClusterObject frame = reply(command, payload);
            IrrigationState whole = lasting(frame);
            // The configuration shows up just in the result of the reply that carried it, so a cut
            // reply is expected to have none.
            whole.pump_configuration.reset();
            while (!frame.payload.isEmpty()) {
                // A byte goes before each comparison, so the first one is made on a reply one byte
                // short and the last one on an empty payload.
                frame.payload.removeLast();
                EXPECT_EQ(lasting(frame), whole) << ::wire(frame).toStdString();
            }
        }
    }

    ValueProcessor &controller;
};

// Zones go out under their own number here, and timers as 16-bit values with 300 to the minute.
struct PluvixProcessorTest : IrrigationProcessorTest
{
    PluvixProcessorTest()
        : IrrigationProcessorTest("Pluvix16ValueProcessor", "4")
    {}
};

// Zones and programs go out counted from 0 here, so zone 8 is 07, and a timer is one byte of
// minutes.
struct FloraProcessorTest : IrrigationProcessorTest
{
    FloraProcessorTest()
        : IrrigationProcessorTest("QKFloraValueProcessor", "8")
    {}
};

TEST_F(PluvixProcessorTest, AStatusReadAlsoAsksForWhatHasLapsed)
{
    // The first three frames ask for budget, pump zones and timer set 0, none of which is known
    // yet. The last asks for the status.
    const QString everything = "82 00: 01 01 06|12 1F:|12 1D: 00|12 14:";
    EXPECT_EQ(frames(read(controller)), everything);
    EXPECT_EQ(hear(1, "01 06 00 20 50").percent, 80);
    EXPECT_EQ(hear(0x33, "00 00 00 01").pump_configuration, 1u);
    // After the set number and one more byte come two bytes for each zone, high byte first. 0BB8
    // is 3000, which is 10 minutes; 012B is 299, which is short of a minute and gives 0; FE4C is
    // 65100, which gives 217.
    EXPECT_THAT(hear(0x32, "00 10 0B B8 01 2B 00 00 FE 4C").timers, ElementsAre(10, 0, 0, 217));
    // All three side values have been heard by now, so just the status is still asked for.
    EXPECT_EQ(frames(read(controller)), "12 14:");

    // A second processor starts with what the first one learned, so the knowledge outlives the
    // processor that gathered it. Configuration 1 has come through as a pump on zone 1.
    ValueProcessor &successor = make("Pluvix16ValueProcessor", 0);
    const auto known = successor.processClusterResponse(reply(0x0B, "")).value<IrrigationState>();
    EXPECT_EQ(known,
              (IrrigationState{
                  .pump_zones = {true, false, false, false}, .percent = 80, .timers = {10, 0, 0, 217}}));

    // After 121 seconds what was learned no longer counts, and the read asks for all of it again.
    clock.advance(121s);
    EXPECT_EQ(frames(read(controller)), everything);

    // Only the first budget after a change is kept.
    hear(1, "01 06 00 20 50");
    EXPECT_EQ(frames(read(controller)), everything);
    // The change lets the next budget reply count again, so 82 00 drops out of the read. Pump
    // zones and timers are still lapsed and stay in it.
    change(controller, {.value = 90, .context = "percent"});
    hear(1, "01 06 00 20 5A");
    EXPECT_EQ(frames(read(controller)), "12 1F:|12 1D: 00|12 14:");
}

TEST_F(PluvixProcessorTest, Changes)
{
    // Both lines set up the table: pump bits start at 1, so adding zone 3 gives 1 + 4 = 5, and
    // timers are written to set 2, the one last read. The rows run in order, and taking zone 1 off
    // then leaves 4, because the row before has already been remembered.
    hear(0x33, "00 00 00 01");
    read(controller, {"zone_timers", 2});
    // Values out of range are clamped: a budget of 300 goes out as FF, and 999 minutes as FF78,
    // which is 65400 or 218 minutes, the most whole minutes that 16 bits hold. Zone 5 of four, an
    // empty timer list and a value without a context send nothing. Starting a program first sends
    // program 0, which stops what runs.
    for (const auto &[value, expected] : {
             std::pair{switched("program", 3, true), "12 19: 00|12 19: 03"},
             {switched("program", 3, false), "12 19: 00"},
             {switched("zone", 4, true), "12 11: 04"},
             {switched("zone", 4, false), "12 10: 04"},
             {switched("zone", 5, true), "none"},
             {switched("pump_control", 3, true), "12 1E: 00 00 00 05"},
             {switched("pump_control", 1, false), "12 1E: 00 00 00 04"},
             {{.value = 250, .context = "percent"}, "82 02: 01 01 06 20 FA"},
             {{.value = 300, .context = "percent"}, "82 02: 01 01 06 20 FF"},
             {timers({10, 0, 217, 999}), "12 1C: 02 10 0B B8 00 00 FE 4C FF 78"},
             {timers({}), "none"},
             {{.value = 1}, "none"},
         })
        EXPECT_EQ(frames(change(controller, value)), expected);
}

TEST_F(PluvixProcessorTest, TimersBelongToTheSelectedSet)
{
    // Set 0 is selected until a read asks for another, so a reply for set 2 is passed over here
    // and taken further down.
    EXPECT_FALSE(hear(0x32, "02 10 0B B8 00 00 00 00 00 00").new_val);
    EXPECT_TRUE(hear(0x32, "00 10 01 2C 00 00 00 00 00 00").new_val);
    EXPECT_EQ(read(controller, {"zone_timers", 2}), "12 1D: 02");
    // Selecting another set drops the timers shown, so those of set 0 cannot be mistaken for those
    // of set 2.
    EXPECT_THAT(hear(0x0B, "").timers, IsEmpty());
    EXPECT_THAT(hear(0x32, "02 10 0B B8 00 00 00 00 01 2C").timers, ElementsAre(10, 0, 0, 1));
    EXPECT_FALSE(hear(0x0B, "").new_val);
}

// The timers page keeps one row for each zone.
TEST_F(PluvixProcessorTest, ASetCutShortIsNotTaken)
{
    // Four zones need ten bytes. The first payload has nine, with half of the last timer missing,
    // and even that spoils the whole set.
    for (const char *payload : {"00 10 0B B8 01 2C 00 00 00", "00 10 0B B8", "00 10", "00"}) {
        const IrrigationState state = hear(0x32, payload);
        EXPECT_FALSE(state.new_val) << payload;
        EXPECT_THAT(state.timers, IsEmpty()) << payload;
    }
    EXPECT_EQ(frames(read(controller)), "82 00: 01 01 06|12 1F:|12 1D: 00|12 14:") << "nothing was cached";
}

TEST_F(PluvixProcessorTest, StatusAndReportsTellTheRunningZones)
{
    // Each bit is a zone, the lowest being zone 1: 05 has bits 0 and 2, so zones 1 and 3. Hearing
    // that zones run makes the processor ask for the program and for set 5, the times remaining.
    EXPECT_EQ(hear(0x31, "00 00 00 05").value, "Active zones:1,3");
    EXPECT_EQ(frames(), "12 16:|12 1D: 05");
    EXPECT_EQ(hear(0x30, "42").program, 2);
    // Neither a mask of two bytes nor a report about the budget may touch the running zones.
    EXPECT_THAT(hear(0x31, "00 00").zonesOn, ElementsAre(1, 3));
    EXPECT_THAT(hear(0x0A, "01 06 20 50").zonesOn, ElementsAre(1, 3));

    // With 0x40 in the mode, two bytes come before the records. The zone mask holds 01 01 20 04,
    // which looks like a record for program 4, so the records must be walked by their lengths to
    // get program 3. Its last byte, 04, is zone 3, and the higher bits lie beyond the four zones.
    const IrrigationState reported = hear(0x0A, "AA BB 01 01 20 03 01 02 23 01 01 20 04", 0x40);
    EXPECT_EQ(reported.value, "Active zone:3");
    EXPECT_EQ(reported.program, 3);

    EXPECT_EQ(hear(0x31, "00 00 00 00"), (IrrigationState{.value = "All Zones OFF", .percent = 100}));
    // Empties the list, so that the next check sees just what the passing time brings.
    frames();
    clock.advance(2min);
    EXPECT_EQ(frames(), "");

    // Only zones that the controller has count, and without one running no program is taken.
    EXPECT_EQ(hear(0x31, "00 00 00 10"), (IrrigationState{.value = "Active zone:", .percent = 100}));
    // The mask 10 has only the bit of zone 5, so nothing that this controller has is running.
    clock.advance(2min);
    EXPECT_EQ(frames(), "") << "no program, no remaining times and no poll";
    hear(0x31, "00 00 00 00");
    EXPECT_EQ(frames(), "");
}

// What a read and its replies call for, and the poll while zones run, are the app's own reads, which the
// user's commands go ahead of.
TEST_F(PluvixProcessorTest, ItsFollowUpReadsAndPollsAreItsOwn)
{
    read(controller);
    hear(0x31, "00 00 00 05");
    clock.advance(2min);
    // The poll may repeat a frame, so the test asks just that each kind is there.
    EXPECT_THAT(component.sent, testing::IsSupersetOf({"12 1F:", "12 16:", "12 1D: 05", "12 14:"}));
    EXPECT_EQ(component.ownReads, component.sent);
}

TEST_F(PluvixProcessorTest, AReplyCutShortChangesNothing)
{
    // The running zones come first because a program is not taken without them, and all zones off
    // comes last because it clears the state that the other replies build on.
    expectNothingFromCutReplies({{0x31, "00 00 00 05"},
                                 {0x30, "02"},
                                 {0x33, "00 00 00 03"},
                                 {1, "01 06 00 20 5A"},
                                 {0x32, "00 10 0B B8 01 2C 00 00 FE 4C"},
                                 {0x32, "05 10 00 00 01 36 00 00 00 00"},
                                 {0x0A, "01 01 20 03 01 02 23 00 00 00 04"},
                                 {0x31, "00 00 00 00"}});
}

TEST_F(PluvixProcessorTest, CountsDownAndPollsWhileShown)
{
    hear(0x31, "00 00 00 02");
    // 0136 is 310, and with five to the second that is 62 seconds. Set 5 is taken with two of the
    // four zones in it, unlike the stored sets.
    hear(0x32, "05 10 00 00 01 36"); // 1:02
    QStringList shown;
    for (int tick = 0; tick < 3; ++tick) {
        clock.advance(1s);
        shown << controller.Description2() + controller.Description3();
        // The program is heard after the first text was taken, so P2 shows from the second tick
        // on.
        hear(0x30, "02");
    }
    EXPECT_THAT(shown, ElementsAre("1:01", "0:59P2", "0:58P2"));
    // Five replies were heard as well, yet the count matches the three ticks.
    EXPECT_EQ(component.descriptionUpdates, 3);

    frames();
    // Once removed, the processor must neither count nor poll, until update starts it again.
    controller.removed();
    clock.advance(2min);
    EXPECT_EQ(frames(), "");

    controller.update();
    hear(0x32, "05 10 00 00 01 C2"); // 1:30
    clock.advance(60s);
    EXPECT_THAT(component.sent, Contains("12 14:"));
    frames();
    // The countdown passes from 1:01 to 0:59, so 1:30 is used up after 60 + 29 = 89 ticks. Its end
    // asks for the program again and shows all zones as off without waiting for a reply.
    clock.advance(29s);
    EXPECT_EQ(frames(), "12 16:");
    EXPECT_EQ(controller.Description() + controller.Description2() + controller.Description3(),
              "All Zones OFF");
}

TEST_F(PluvixProcessorTest, Effects)
{
    expectEffect({}, "12 19: 01", "Run Program 1 in");
    expectEffect(switched("program", 0, false), "12 19: 00", "Turn Off All Programs of");
    expectEffect(switched("zone", 4, true), "12 11: 04", "Turn On Zone 4 of");
    expectEffect({.context = "timer"}, "82 02: 01 01 06 20 32", "Change Timer to 50% of");
    // Program 7 is outside 1 to 4 and reads as turning all programs off. The cut budget effect
    // below it is not active at all.
    EXPECT_EQ(controller.getEffectSummary(effectOf(controller, 0x12, 25, "07")).text,
              "Turn Off All Programs of");
    EXPECT_FALSE(controller.getEffectSummary(effectOf(controller, 0x82, 2, "01")).active);

    // Two names for four zones: the zones without a name fall back to their number.
    PersistenceController::Instance().save("4660_zone_names", QStringList{"Lawn", "Roses"});
    EXPECT_EQ(names(controller.getEffectStates({})),
              "Run program 1|Run program 2|Run program 3|Run program 4|Turn Off All Programs|Change timer to|"
              "Turn On Lawn|Turn On Roses|Turn On Zone 3|Turn On Zone 4");

    component.manufSpec = true;
    const Effect effect = *controller.updateEffect({.value = 80, .context = "timer"}, {});
    // 194 is 0xC2, the usual 0x82 with the 0x40 bit added, and that bit goes with the manufacturer
    // code in front of the payload. The summary must still find the 80 behind it.
    EXPECT_EQ(effect.effectMode, 194u);
    EXPECT_EQ(effect.methodArgs, manufacturerCode() + hex("01 01 06 20 50"));
    EXPECT_EQ(controller.getEffectSummary(effect).text, "Change Timer to 80% of");
}

TEST_F(FloraProcessorTest, ReadsAndChanges)
{
    EXPECT_EQ(frames(read(controller)), "00 00: F2 00|00 00: F3 00|00 00: 45 00|00 00: 44 02");
    EXPECT_EQ(frames(read(controller, {"configuration"})), "00 00: 28 00|00 00: 2B 28|00 00: F0 00");
    EXPECT_EQ(read(controller, {"zone_timers", 1}), "00 00: 45 01");
    for (const auto &[value, expected] : {
             // Starting a program stops it first, and stopping sends the same frame twice. The
             // timers at the end go to set 1, chosen by the read above, with zeros filling the
             // payload up to 16 bytes.
             std::pair{switched("program", 3, true), "00 00: 43 02|00 00: 42 02"},
             {switched("program", 3, false), "00 00: 43 02|00 00: 43 02"},
             {switched("zone", 8, true), "00 00: 40 07"},
             {switched("zone", 1, false), "00 00: 41 00"},
             {switched("pump_control", 2, true), "00 00: 44 07"},
             {switched("pump_control", 8, false), "00 00: 44 08"},
             {{.context = "fast_forward"}, "00 00: 44 05"},
             {{.context = "backward"}, "00 00: 44 06"},
             {{.value = true, .context = "qkinhibit"}, "00 00: 44 04"},
             {{.value = false, .context = "valveBx"}, "00 00: 44 0A"},
             {{.value = true, .context = "rain"}, "00 00: 44 0B"},
             {{.value = false, .context = "meterBx"}, "00 00: 44 0E"},
             {{.context = "resetmeter"}, "00 00: F4 00|00 00: F5 00"},
             {{.value = "Q", .context = "writex10"}, "none"},
             {timers({5, 10, 0, 0, 0, 0, 0, 255}), "00 01: 40 01 05 0A 00 00 00 00 00 FF 00 00 00 00 00 00"},
         })
        EXPECT_EQ(frames(change(controller, value)), expected);
}

// What its reads send besides the frame that they give, the user's commands go ahead of.
TEST_F(FloraProcessorTest, WhatItsReadsSendIsItsOwn)
{
    for (const ReadRequest &request : {ReadRequest{}, {"configuration"}, {"readx10"}, {"meter"}}) {
        SCOPED_TRACE(request.context.toStdString());
        read(controller, request);
        // Comes first because two empty lists would also be equal in the next check.
        EXPECT_THAT(component.sent, testing::Not(IsEmpty()));
        EXPECT_EQ(std::exchange(component.ownReads, {}), std::exchange(component.sent, {}));
        // Clears what this request left behind, so that it cannot change what the next one sends.
        component.shared.memory.reset();
    }
    // The same kind of follow-up frame is sent for a user's change here, so it must not be marked
    // as an own read.
    change(controller, {.value = "C", .context = "writex10"});
    EXPECT_THAT(component.sent, ElementsAre("00 00: 28 00"));
    EXPECT_THAT(component.ownReads, IsEmpty());
}

TEST_F(FloraProcessorTest, EachReplyReplacesOnlyItsOwnPart)
{
    // In A9 the top bit says running, the low three bits hold 1 for zone 2, and the two above them
    // hold 1 for program 2. The meter comes in halves: F3 gives the high byte, 256, and F2 adds
    // the low one, 2C or 44, to make 300. A reply starting with AB changes nothing, while 68
    // replaces zones, rain and meter together.
    for (const auto &[payload, description] : {
             std::pair{"2B 44 A9", "Zone 2 Running on Program 2, Gallons: 0"},
             {"2B F3 01", "Zone 2 Running on Program 2, Gallons: 256"},
             {"2B F2 2C", "Zone 2 Running on Program 2, Gallons: 300"},
             {"AB 40 FF", "Zone 2 Running on Program 2, Gallons: 300"},
             {"2B F0 10", "Zone 2 Running on Program 2, Gallons: 300, Rain sensor: ON"},
             {"2B F2 2D", "Zone 2 Running on Program 2, Gallons: 301, Rain sensor: ON"},
             {"2B F0 00", "Zone 2 Running on Program 2, Gallons: 301"},
             {"68 00 0C 00 27 00", "All Zones OFF, Gallons: 12"},
         })
        EXPECT_EQ(hear(0, payload).value, description);
    EXPECT_EQ(hear(0, "").config, (FloraSettings{.valveBx = true, .meterBx = true, .meter = 12}));
    EXPECT_THAT(hear(1, "1B 41 00 01 02 03 04 05 06 07 08 00").timers, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(FloraProcessorTest, ALateReplyForAnotherSetIsNotTaken)
{
    read(controller, {"zone_timers", 1});
    read(controller, {"zone_timers", 2});
    // Set 2 was asked for last, so the answer for set 1 comes too late.
    EXPECT_THAT(hear(1, "1B 41 01 01 01 01 01 01 01 01 01 00").timers, IsEmpty());
    EXPECT_THAT(hear(1, "1B 41 02 02 02 02 02 02 02 02").timers, IsEmpty()) << "a valve is missing";
    EXPECT_EQ(hear(1, "1B 41 02 02 02 02 02 02 02 02 02 00").timers, QList<int>(8, 2));
}

TEST_F(FloraProcessorTest, AReplyCutShortChangesNothing)
{
    expectNothingFromCutReplies({{0, "2B 44 A9"},
                                 {0, "2B F3 01"},
                                 {0, "2B F2 2C"},
                                 {0, "2B F0 70"},
                                 {1, "1B 41 00 01 02 03 04 05 06 07 08 00 00 00 00 00 00 00"},
                                 {0, "68 00 0C 00 27 C0"}});
}

TEST_F(FloraProcessorTest, ThePumpFollowsItsBit)
{
    // C0 and 80 differ in bit 0x40, the pump. It counts as zone 8, so it appears in both lists
    // beside zone 1.
    const IrrigationState pumping = hear(0, "2B 44 C0");
    EXPECT_THAT(pumping.zonesOn, ElementsAre(1, 8));
    EXPECT_THAT(pumping.pump_zones, ElementsAre(0, 0, 0, 0, 0, 0, 0, 1));

    const IrrigationState plain = hear(0, "2B 44 80");
    EXPECT_THAT(plain.zonesOn, ElementsAre(1));
    EXPECT_EQ(plain.pump_zones, QList<bool>(8, false));
}

TEST_F(FloraProcessorTest, Effects)
{
    expectEffect(switched("program", 4, true), "00 00: 42 03", "Run Program 4 in");
    expectEffect(switched("program", 0, false), "00 00: 43 00", "Turn Off All Programs of");
    expectEffect(switched("zone", 8, true), "00 00: 40 07", "Turn On Zone 8 of");
    // Index 5 would be program 6 of four, so it reads as turning all off.
    EXPECT_EQ(controller.getEffectSummary(effectOf(controller, 0, 0, "42 05")).text,
              "Turn Off All Programs of");
    EXPECT_EQ(controller.getEffectSummary(effectOf(controller, 0, 0, "41 03")).text, "Turn Off Zone 4 of");
    EXPECT_FALSE(names(controller.getEffectStates({})).contains("Change timer"));
}

} // namespace

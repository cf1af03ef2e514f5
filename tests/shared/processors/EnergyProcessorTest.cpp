/*
 * Checks the energy processors byte by byte: which frame a read, change or prepare sends, and
 * which value and text each reply yields. Replies are fed to one processor in sequence, so an
 * expected value often includes what earlier replies left behind. Meter settings found by
 * discovery go into the persistent store, from where other processors of the same component scale
 * and format their own numbers. The order of replies and of make() calls therefore matters within
 * a test.
 */
#include "shared/controllers/PersistenceController.h"
#include "shared/processors/ProcessorTest.h"
#include "shared/processors/energy/ActivePowerValueProcessor.h"
#include "shared/processors/energy/CalibrationValueProcessor.h"
#include "shared/processors/energy/Confirmation.h"
#include "shared/processors/energy/PowerValueProcessor.h"
#include "shared/processors/energy/UtilityMeter_MessagesValueProcessor.h"
#include "support/LocaleOverride.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto GREATER = Comparison::STATE_GREATER;
constexpr auto LESS = Comparison::STATE_LESS;
// The mode of a manufacturer's own reply. The same bytes in an ordinary reply must give no value,
// as the calibration and event tests check.
constexpr quint32 MAKERS_REPLY = 0xD2;

// The first payload byte is a count: 07 announces seven attributes, 0200, 0300 to 0304 and 0306.
// It does not belong to a cluster number, although 1794 is 0702 in hex.
constexpr auto DISCOVERY = "92 00: 07 02 00 03 00 03 01 03 02 03 03 03 04 03 06";
/// Times 1, by 1000, three digits of kWh and two of kW.
constexpr auto SETTINGS = "02 00 00 18 00 03 00 00 30 00 03 01 00 22 00 00 01 03 02 00 22 00 03 E8"
                          "03 03 00 18 03 03 04 00 18 82 03 06 00 18 00";
// Each record is attribute, status, type and value, high byte first. Type 25 is six bytes wide,
// 00BC614E being 12,345,678; type 2A is a signed three-byte number, 0005DC being 1500.
constexpr auto READING = "00 00 00 25 00 00 00 BC 61 4E 04 00 00 2A 00 05 DC";
constexpr auto RANGE = "<data type='MinMax'><min>1</min><max>20000</max><format>u</format>"
                       "<divisor>1000</divisor></data>";

QVariant reading(const char *power, const char *energy)
{
    return QVariant::fromValue(MeterReading{power, energy});
}

class EnergyProcessorTest : public ProcessorTest
{
protected:
    // The settings end up in the store as well, so processors made later in the same test find
    // them without a discovery.
    ValueProcessor &discovered(const QString &type)
    {
        ValueProcessor &processor = make(type, 1794, RANGE);
        expectReplies(processor, {{1, SETTINGS, {}}});
        return processor;
    }

    static QVariant fromMaker(ValueProcessor &processor, const QByteArray &records)
    {
        return processor.processClusterResponse(reply(1, "10 A7 " + records, MAKERS_REPLY));
    }

    // Current time in seconds as four spaced bytes, the way confirmations carry it. It matches
    // only while the clock stands still between the change and this call.
    static QString now()
    {
        const QByteArray digits = QByteArray::number(Clock::now().toSecsSinceEpoch(), 16);
        return QByteArray::fromHex(digits).toHex(' ').toUpper();
    }

    LocaleOverride locale{"en_US"};
    PersistenceController &store = PersistenceController::Instance();
};

TEST_F(EnergyProcessorTest, AMeterIsAskedForItsSettingsOnceIn30Days)
{
    ValueProcessor &first = make("PowerValueProcessor", 1794);
    EXPECT_EQ(prepare(first), DISCOVERY);
    EXPECT_EQ(read(first), "92 00: 02 00 00 04 00");
    // A meter reading cannot be set, so a change sends nothing.
    EXPECT_EQ(change(first, {1}), "none");
    // Before the settings arrive, the raw numbers are shown undivided with three and four digits.
    // A divisor record cut one byte short is ignored. Once SETTINGS are in, a later divisor of 10
    // no longer counts, and the last reading is still divided by 1000.
    expectReplies(first, {{1, READING, reading("1,500.000", "12,345,678.0000")},
                          {1, "03 02 00 22 00 03", {}},
                          {1, SETTINGS, {}},
                          {1, "03 02 00 22 00 00 0A", {}},
                          {1, READING, reading("1.50", "12,345.678")}});
    EXPECT_EQ(first.Description(), "12,345.678 kWh / 1.50 kW");
    EXPECT_EQ(prepare(first), "none");
    // Suffix 1 belongs to the demand and 2 to the summation. The demand's format byte 82 holds two
    // digits in its low bits and the suppress flag in its top bit; the summation's 03 means three
    // digits without the flag.
    for (const auto &[key, value] : QList<std::pair<QString, int>>{{"multiplier_", 1},
                                                                   {"divisor_", 1000},
                                                                   {"fractional1_", 2},
                                                                   {"fractional2_", 3},
                                                                   {"supress1_", true},
                                                                   {"supress2_", false}}) {
        // The default of -1 tells a missing key from a stored 0 or false.
        EXPECT_EQ(store.load(key + "17944660", -1).toInt(), value) << key;
    }

    clock.advance(std::chrono::days(29));
    EXPECT_EQ(prepare(make("PowerValueProcessor", 1794)), "none");
    // 29 and 2 days make 31, just past the limit, whereas the processor made after 29 days still
    // relied on the store.
    clock.advance(std::chrono::days(2));
    ValueProcessor &later = make("PowerValueProcessor", 1794);
    EXPECT_EQ(prepare(later), DISCOVERY);
    // Outdated settings go on scaling readings until the new answers arrive.
    expectReplies(later, {{1, READING, reading("1.50", "12,345.678")}});
}

TEST_F(EnergyProcessorTest, MeterReplies)
{
    ValueProcessor &meter = discovered("PowerValueProcessor");
    // Command 1 answers a read and has a status byte in each record; command 10 is a report and
    // has none. A value missing from a reply keeps its last state. FFFA24 is -1500 as type 2A but
    // 16,775,716 as the unsigned type 22, and 2 W round to a bare 0. Status 86 on both records, or
    // command 11, yields nothing.
    expectReplies(meter, {{10, "04 00 2A 00 05 DC", reading("1.50", "0")},
                          {10, "00 00 25 00 00 00 00 30 D4", reading("1.50", "12.500")},
                          {10, "04 00 2A FF FA 24", reading("-1.50", "12.500")},
                          {10, "04 00 22 FF FA 24", reading("16,775.72", "12.500")},
                          {10, "04 00 2A 00 00 02", reading("0", "12.500")},
                          // The demand of 37 W ends like the head of a summation.
                          {10, "04 00 2A 00 00 25 00 00 25 00 00 00 00 03 E8", reading("0.04", "1.000")},
                          {1, "00 00 86 04 00 86", {}},
                          {11, READING, {}}});
    expectNoValueWhenCutOff(meter, 1, "00 00 00 25 00 00 00 BC 61 4E");

    const LocaleOverride german("de_DE");
    // The settings are unchanged; the separators follow the locale in force when the reply is
    // handled.
    expectReplies(meter, {{1, READING, reading("1,50", "12.345,678")}});
}

TEST_F(EnergyProcessorTest, AMeterWaitsForAnUnknownDivisorAndTakesZeroAsOne)
{
    // An empty data element leaves the divisor unknown, so the first reading is held back.
    // Multiplier and divisor then arrive as 0 and both count as 1, since dividing by 0 or
    // multiplying by it would destroy the reading.
    expectReplies(make("PowerValueProcessor", 1794, "<data/>"),
                  {{1, READING, {}},
                   {1, "03 01 00 22 00 00 00 03 02 00 22 00 00 00 03 03 00 18 00 03 04 00 18 00", {}},
                   {1, READING, reading("1,500", "12,345,678")}});
    // This element names a divisor of 1000, yet the reading stays undivided: the settings stored
    // by the meter above take precedence.
    expectReplies(make("PowerValueProcessor", 1794, RANGE), {{1, READING, reading("1,500", "12,345,678")}});
}

TEST_F(EnergyProcessorTest, WhatEachKindOfMeterShows)
{
    const auto shown = [&](const char *type) {
        ValueProcessor &meter = discovered(type);
        meter.processClusterResponse(reply(1, READING));
        return meter.Description() + '|' + meter.Description2() + '|' + meter.Description3();
    };
    EXPECT_EQ(shown("UtilityMeter_PowerValueProcessor"), "Usage: 12,345.678 kWh|1.50|kW");
    EXPECT_EQ(shown("SummationValueProcessor"), "||");
    // The mere presence of this processor changes what its neighbours show: the summation now
    // displays its energy, and the power processor drops its demand.
    make("ActivePowerValueProcessor", 2820, {}, "Active Power");
    EXPECT_EQ(shown("SummationValueProcessor"), "12,345.678 kWh||");
    EXPECT_EQ(shown("PowerValueProcessor"), "12,345.678 kWh||");
}

TEST_F(EnergyProcessorTest, Thresholds)
{
    ValueProcessor &demand = make("PowerValueProcessor", 1794, RANGE);
    // Asking for a state is enough to start a discovery while the settings are unknown.
    demand.getStateFromCondition({});
    EXPECT_THAT(std::exchange(component.sent, {}), ElementsAre(DISCOVERY));
    expectReplies(demand, {{1, SETTINGS, {}}});
    ValueProcessor &energy = make("SummationValueProcessor", 1794, RANGE);
    ValueProcessor &watts = make("ActivePowerValueProcessor", 2820, RANGE);
    ValueProcessor &unbounded = make("PowerValueProcessor", 1794);

    // The stored bytes are comparison, type and value, with 02 for greater and 03 for less.
    // Thresholds are multiplied by the divisor, 2.5 becoming 2500 or 09C4, and 2.01 must become
    // exactly 2010 although a double cannot hold it. Too large a value stops at the element's
    // maximum, 99 becoming 20, or at 7FFFFF, the top of type 2A. Watts are not scaled: 1500.9
    // loses its fraction and -5 becomes 0. A number without a comparison means less, while an
    // empty value gives greater than 1.
    const struct
    {
        ValueProcessor &processor;
        ControlValue value;
        quint32 attribute;
        const char *stored;
        const char *sentence;
        const char *unit;
    } cases[]{
        {demand, {2.5, GREATER}, 1024, "02: 2A 00 09 C4", "Instantaneous Demand is greater than 2.5 u", "kW"},
        {demand, {2.01}, 1024, "03: 2A 00 07 DA", "Instantaneous Demand is less than 2.01 u", "kW"},
        {demand, {}, 1024, "02: 2A 00 03 E8", "Instantaneous Demand is greater than 1 u", "kW"},
        {demand, {99, LESS}, 1024, "03: 2A 00 4E 20", "Instantaneous Demand is less than 20 u", "kW"},
        {unbounded, {1e9, LESS}, 1024, "03: 2A 7F FF FF", "", "kW"},
        {energy, {12.5, LESS}, 0, "03: 25 00 00 00 00 30 D4", "Current Summation is less than 12.5 u", "kWh"},
        {watts,
         {1500.9},
         1291,
         "03: 25 00 00 00 00 05 DC",
         "Instantaneous Power is less than 1500 u",
         "Watts"},
        {watts, {-5}, 1291, "03: 25 00 00 00 00 00 00", "Instantaneous Power is less than 0 u", "Watts"},
    };
    for (const auto &[processor, value, attribute, stored, sentence, unit] : cases) {
        SCOPED_TRACE(stored);
        const Condition condition = processor.updateCondition(value, {}).value();
        EXPECT_EQ(wire(condition), stored);
        EXPECT_EQ(condition.attributeID, attribute);
        EXPECT_EQ(processor.getConditionSummary(condition).text, sentence);
        const RecordState state = processor.getStateFromCondition(condition);
        EXPECT_TRUE(state.active);
        EXPECT_EQ(state.format, unit);
        // Feeding the displayed state back must reproduce the condition, or opening and saving it
        // would alter it.
        EXPECT_EQ(processor.updateCondition(state.asValue(), condition), condition);
    }
    // Both processors share cluster 1794, so the attribute, 1024 against 0, decides whose
    // condition it is.
    EXPECT_FALSE(energy.getStateFromCondition(demand.updateCondition({}, {}).value()).active);
    // The settings are known by now, so none of the cases above may start another discovery.
    EXPECT_THAT(component.sent, IsEmpty());
}

TEST_F(EnergyProcessorTest, ActivePower)
{
    const auto watts = [](const char *text) { return QVariant::fromValue(ActivePower{text}); };
    ValueProcessor &power = make("ActivePowerValueProcessor", 2820);
    EXPECT_EQ(read(power), "92 00: 01 05 0B");
    // An unsupported or cut-off record yields an empty text as value, but the last good reading of
    // 1500 stays in the description.
    expectReplies(power, {{1, "05 0B 00 29 FF FF", watts("-1")},
                          {10, "05 0B 29 05 DC", watts("1500")},
                          {1, "05 0B 86", watts("")},
                          {10, "05 0B 29 05", watts("")}});
    EXPECT_EQ(power.Description(), " 1500 Watts");
}

TEST_F(EnergyProcessorTest, Current)
{
    ValueProcessor &current = make("CurrentValueProcessor", 1794);
    EXPECT_EQ(prepare(current), DISCOVERY);
    EXPECT_EQ(read(current), "D2 00: 10 A7 01 00 F0");
    // 7B is 123 tenths of an ampere. Four digits are shown until the settings are known, then the
    // three of the summation format.
    EXPECT_EQ(fromMaker(current, "00 F0 00 23 00 00 00 7B"), "12.3000");
    expectReplies(current, {{1, SETTINGS, {}}, {1, READING, {}}});
    // New settings alone do not reformat the text; that takes the next reply.
    EXPECT_EQ(current.Description(), "/ 12.3000 A");
    EXPECT_EQ(fromMaker(current, "00 F0 00 23 00 00 00 7B"), "12.300");
    expectNoValueWhenCutOff(current, 1, "00 F0 00 23 00 00 00 7B");
}

TEST_F(EnergyProcessorTest, Calibration)
{
    ValueProcessor &page = make("CalibrationValueProcessor", 1794);
    // Five attributes in one request: 00F0, 00F1, 03F3, 03F2 and 03F0.
    EXPECT_EQ(read(page), "D2 00: 10 A7 05 00 F0 00 F1 03 F3 03 F2 03 F0");
    const auto written = [&](const char *context, QVariant value) {
        return change(page, {.value = value, .context = context});
    };
    // Both ratios are sent in hundredths as type 21: 1.15 must give 115 or 0073, 12.345 gives
    // 1234, and 655.35 just fills the two bytes. The calibration is a single unscaled byte, so
    // 200.7 is sent as 200 or C8. Without a known context or a value, nothing is written.
    EXPECT_EQ(written("high_low", 1.15), "D2 02: 10 A7 01 03 F2 21 00 73");
    EXPECT_EQ(written("high_low", 12.345), "D2 02: 10 A7 01 03 F2 21 04 D2");
    EXPECT_EQ(written("low_high", 655.35), "D2 02: 10 A7 01 03 F3 21 FF FF");
    EXPECT_EQ(written("calibration", 200.7), "D2 02: 10 A7 01 03 F0 20 C8");
    EXPECT_EQ(written("", 1), "none");
    EXPECT_EQ(written("calibration", {}), "none");

    // 04B0 is 1200 and 2EE0 is 12,000, in hundredths 12 and 120. The third record is cut off and
    // leaves its field at the default.
    EXPECT_EQ(held<Calibration>(fromMaker(page, "00 F0 00 21 04 B0 00 F1 00 21 2E E0 03 F3 00 21 01")),
              (Calibration{12, 120}));
    EXPECT_EQ(fromMaker(page, "00 F0 86"), QVariant());
    expectReplies(page, {{1, "10 A7 00 F0 00 21 04 B0", {}}});
}

TEST_F(EnergyProcessorTest, AMessageStaysUntilItIsConfirmedOrCancelled)
{
    const auto shows = [](std::optional<QString> text, bool asks = false, const char *label = "") {
        return QVariant::fromValue(UtilityMessage{text, asks, label});
    };
    const ControlValue confirm{QVariant::fromValue(Confirmation())};
    // Message 2A with control byte 80, which asks for a confirmation, start 0, duration FFFF, and
    // a text of length 1, the letter A.
    constexpr auto ASKING = "00 00 00 2A 80 00 00 00 00 FF FF 01 41";

    ValueProcessor &messages = make("UtilityMeter_MessagesValueProcessor", 1795);
    EXPECT_EQ(read(messages), "02 00:");
    EXPECT_EQ(change(messages, confirm), "none");
    // Command 11 with 8B for command 00 says that nothing was found, while a plain success for
    // command 01 changes nothing. A repeated message gives the same value again, and cancelling 2B
    // leaves message 2A alone.
    expectReplies(messages, {{11, "00 8B", shows("No messages")},
                             {11, "01 00", {}},
                             {0, "00 00 00 2A 80 00 00 00 00 FF", {}},
                             {0, ASKING, shows("A", true, "Confirm message")},
                             {0, ASKING, shows("A", true, "Confirm message")},
                             {1, "00 00 00 2B 00", {}}});
    EXPECT_EQ(change(messages, {}), "none");
    EXPECT_EQ(change(messages, confirm), "82 01: 00 00 00 2A " + now());
    // Command 7 ends the request but keeps the text. A cancel with control byte 80 must itself be
    // confirmed; without a control byte it clears the message at once.
    expectReplies(messages,
                  {{7, "", shows("A", false, "Confirm message")},
                   {1, "00 00 00 2A 80", shows({}, true, "Confirm cancel")},
                   {1, "00 00 00 2A", shows("No messages")},
                   {0, "00 00 00 2C 00 00 00 00 00 FF FF", shows("No messages", false, "Confirm message")}});
}

TEST_F(EnergyProcessorTest, Price)
{
    const ControlValue confirm{QVariant::fromValue(Confirmation())};
    ValueProcessor &price = make("UtilityMeter_PriceValueProcessor", 1792);
    EXPECT_EQ(read(price), "02 00: 01");
    EXPECT_EQ(change(price, confirm), "none");
    // The price is the last field, and the high half of byte 21 gives its decimal places: 7 with
    // two places is 0.07, or 7.00¢. A cut-off price must give no value.
    expectNoValueWhenCutOff(
        price, 0, "01 02 03 04 00 0A 0B 0C 0D 00 00 00 00 00 03 48 21 11 00 00 00 00 FF FF 00 00 00 07");
    EXPECT_EQ(price.Description(), "Price: 7.00¢/kWh");
    // The three-letter label moves every later field by three bytes. 04D2 is 1234, and four places
    // from byte 41 make it 0.1234, or 12.34¢. Bytes after the price are ignored.
    expectReplies(price, {{0,
                           "01 02 03 04 03 41 42 43 0A 0B 0C 0D 00 00 00 00 00 03 48 41 11 00 00 00 00 FF FF"
                           "00 00 04 D2 FF 01",
                           "12.34"}});
    // The answer repeats the provider and event numbers of the last price, followed by the time.
    EXPECT_EQ(change(price, confirm), "02 02: 01 02 03 04 0A 0B 0C 0D " + now() + " 01");
}

TEST_F(EnergyProcessorTest, EventParticipation)
{
    ValueProcessor &events = make("EventParticipationValueProcessor", 1793);
    EXPECT_EQ(read(events), "E2 00: 10 A7 02 FF F0 FF F1");
    // The attribute records opting out, so its sense is reversed: on writes 00 and off writes 01.
    EXPECT_EQ(change(events, {"on_val"}), "E2 02: 10 A7 01 FF F0 20 00");
    EXPECT_EQ(change(events, {"off_val"}), "E2 02: 10 A7 01 FF F0 20 01");
    expectReplies(events, {{1, "10 A7 FF F0 00 20 00", {}}});

    // In the second case the participation record is cut off: there is no value, but the text
    // keeps the earlier Opted In.
    for (const auto &[records, value, texts] : QList<std::tuple<QByteArray, QVariant, QString>>{
             {"FF F0 00 20 00 FF F1 00 20 01", true, "DRE in Progress|Opted In"},
             {"FF F1 00 20 02 FF F0 00 20", {}, "DRE In Progress|Opted In"},
             {"FF F0 00 20 01 FF F1 00 20 04", false, "|Opted Out"}}) {
        EXPECT_EQ(fromMaker(events, records), value);
        EXPECT_EQ(events.Description() + '|' + events.Description3(), texts);
    }
}

TEST_F(EnergyProcessorTest, ChargerStatus)
{
    ValueProcessor &charger = make("EVStatusValueProcessor", 64513);
    EXPECT_EQ(charger.Description(), "0 kWh");
    EXPECT_EQ(read(charger), "D2 00: 10 A7 02 00 00 00 0A");
    // The charger stops on command 0 and starts on command 1.
    EXPECT_EQ(change(charger, {"on_val"}), "12 01:");
    EXPECT_EQ(change(charger, {"off_val"}), "12 00:");
    // No state has been received yet, so the toggle takes the charger for stopped and starts it.
    EXPECT_EQ(change(charger, {"toggle_val"}), "12 01:");
    expectReplies(charger, {{1, "00 00 00 20", QVariantMap()}});
    EXPECT_EQ(charger.AdditionalData().value().icon, "assets/devices/car_notconnected.png");

    // Without meter settings, energy is divided by 100,000 and shown with four digits: 0186A0 is
    // 100,000, or 1.0000 kWh.
    EXPECT_EQ(fromMaker(charger, "00 00 00 20 04 00 0A 00 25 00 00 00 01 86 A0"), true);
    EXPECT_EQ(charger.Description(), "1.0000 kWh");
    // About 21 kWh read like the record of a state.
    EXPECT_EQ(fromMaker(charger, "00 00 00 20 04 00 0A 00 25 00 00 00 20 08 00"), true);
    EXPECT_EQ(charger.Description3(), "Charging");

    // From here on the stored divisor of 1000 and the two demand digits apply, so the same 0186A0
    // reads 100.00 kWh.
    discovered("PowerValueProcessor");
    expectReplies(charger, {{10, "00 00 20 08", false},
                            {10, "00 00 20 0A", false},
                            {10, "00 0A 25 00 00 00 01 86 A0", false},
                            {10, "00 0A 25 00 00 00 02", false}});
    EXPECT_EQ(charger.Description() + '|' + charger.Description3(), "100.00 kWh|Fault");
    EXPECT_EQ(
        charger.AdditionalData(),
        (DisplayHints{.icon = "assets/devices/car_fault.png", .desc3_font = 12, .disable_components = true}));
}

TEST_F(EnergyProcessorTest, OnlyAChargersNumbersAreAnsweredFromTheStore)
{
    constexpr auto NUMBERS = "D2 00: 10 A7 03 00 0B 00 0C 00 0D";
    ValueProcessor &info = make("EVInfoValueProcessor", 64513, "<data part='1'/>");
    // 1234 in hex is 4660. The second number is cut off and must be left out rather than taken as
    // 0.
    EXPECT_EQ(fromMaker(info, "00 0B 00 23 00 00 12 34 00 0C 00 23 00 00"),
              (QVariantMap{{"Charger ID", 4660}}));
    EXPECT_EQ(store.load("Charger ID4660"), 4660);
    // One of three numbers is not enough to answer from the store, so the whole group is requested
    // again.
    EXPECT_EQ(read(info), NUMBERS);

    fromMaker(info, "00 0C 00 23 FF FF FF FF 00 0D 00 23 00 00 00 02");
    QVariantMap known{{"Charger ID", 4660}, {"Firmware version", 0xFFFFFFFFLL}, {"Hardware version", 2}};
    // With all three numbers known nothing is sent, and the map is delivered locally instead.
    EXPECT_EQ(read(info), "none");
    EXPECT_EQ(component.localValues, QVariantList{known});
    EXPECT_EQ(read(info, {"part", 2}), "D2 00: 10 A7 02 00 0E 00 0F");
    EXPECT_EQ(read(info, {"part", 3}), "D2 00: 10 A7 02 00 10 00 11");
    EXPECT_EQ(read(info, {"part", 4}), "none");

    fromMaker(info, "00 0E 00 42 03 41 42 43 00 0F 86");
    known.insert({{"Serial", "ABC"}, {"Location", "DE"}});
    // The text claims 16 bytes but two are there; those two are kept as DE.
    EXPECT_EQ(fromMaker(info, "00 11 00 42 10 44 45"), known);

    clock.advance(std::chrono::days(31));
    EXPECT_EQ(read(info, {"part", 1}), NUMBERS);
}

} // namespace

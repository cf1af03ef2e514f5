#include "shared/Settings.h"
#include "shared/processors/DeviceVersionInfoValueProcessor.h"
#include "shared/processors/Insteon.h"
#include "shared/processors/ProcessorTest.h"
#include "shared/processors/Zcl.h"

namespace {

using ValueProcessorTest = ProcessorTest;
using VersionProcessor = DeviceVersionInfoValueProcessor;

ValueRange rangeOf(const char *xml)
{
    return ValueProcessor::parseArrayFromObject(XmlElement::parse(xml)).value();
}

TEST(ClampValueTest, RoundsToTheStepWithHalvesGoingDown)
{
    for (const auto &[value, step, expected] :
         {std::tuple{7.0, 5, 5}, {7.5, 5, 5}, {8, 5, 10}, {-7.5, 5, -10}, {0, 5, 0}, {9, 0, 0}}) {
        EXPECT_EQ(ValueProcessor::clampValue(value, step), expected) << value << " by " << step;
    }
}

TEST(ValueRangeTest, ARangeHasItsLastIndexAsMaximum)
{
    const ValueRange range =
        rangeOf("<data type='Range'><min>50</min><max>92</max><step>5</step><format>%</format></data>");
    EXPECT_EQ(range.array.size(), 9);
    EXPECT_EQ(range.array.last(), (ValueRange::Entry{90, "90"}));
    EXPECT_EQ(std::tie(range.min, range.max, range.step, range.base_step), std::tuple(50, 8, 1, 5));
    EXPECT_EQ(range.label(55), "55%");
    EXPECT_EQ(range.measure_unit, "C");
}

TEST(ValueRangeTest, ABadStepOrAnEndlessRangeEnds)
{
    EXPECT_EQ(rangeOf("<data type='Range'><max>3</max></data>").array.size(), 4);
    EXPECT_EQ(rangeOf("<data type='Range'><max>3</max><step>-2</step></data>").base_step, 1);
    EXPECT_LT(rangeOf("<data type='Range'><max>99999999999</max></data>").array.size(), 100000);
}

TEST(ValueRangeTest, ItemKeysKeepTheirTypeButCompareAsNumbers)
{
    const ValueRange range = rangeOf("<data type='Array'><item key='1' type='int'>Low</item>"
                                     "<item key='0x80'>Half</item><item key='dim'>Dim</item></data>");
    EXPECT_EQ(range.array[0].key.typeId(), QMetaType::Int);
    EXPECT_EQ(range.array[1].key, "0x80");
    EXPECT_EQ(range.max, 2);
    EXPECT_EQ(range.indexOf("1"), 0);
    EXPECT_EQ(range.indexOf(128), 1);
    EXPECT_EQ(range.indexOf("dim"), 2);
    EXPECT_EQ(range.indexOf(0), std::nullopt);
}

TEST(ValueRangeTest, OtherKindsHaveNoEntries)
{
    EXPECT_EQ(rangeOf("<data type='MinMax'><max>4294967295</max></data>").max, 4294967295);
    EXPECT_EQ(rangeOf("<data type='Array'/>").max, -1);
    EXPECT_EQ(rangeOf("<data><measure_unit>F</measure_unit></data>"), ValueRange{.measure_unit = "F"});
    EXPECT_EQ(ValueProcessor::parseArrayFromObject({}), std::nullopt);
}

TEST(FrameTest, KnowsTheLengthsOfDataTypes)
{
    const QList<std::pair<int, int>> lengths{{0x00, 0},  {0x08, 1},  {0x0F, 8}, {0x10, 1},
                                             {0x11, 0},  {0x18, 1},  {0x25, 6}, {0x2A, 3},
                                             {0xF1, 16}, {0x42, -1}, {0x99, 0}};
    for (const auto &[type, length] : lengths)
        EXPECT_EQ(zcl::attributeLength(type), length) << type;
}

TEST(FrameTest, FindsSignedValuesBehindTheManufacturerCode)
{
    constexpr zcl::Attribute POWER{0x050B, zcl::INT16};
    EXPECT_EQ(zcl::find(reply(10, "12 34 05 0B 29 FF FE", 0xD2), POWER), -2);
    EXPECT_EQ(zcl::find(reply(10, "05 0B 29 00 01", 0xD2), POWER), std::nullopt);
    EXPECT_EQ(zcl::findAll(reply(1, "05 0B 00 29 00 01 05 0B 00 29 00"), POWER), QList<qint64>{1});
}

TEST(FrameTest, InsteonMessagesHaveFixedLengths)
{
    EXPECT_EQ(insteon::extended(0x11, 0xFF, {2}).payload, hex("11FF0200000000000000000000000000"));
    EXPECT_FALSE(insteon::Message::of(reply(0, "CB 11")));
    EXPECT_TRUE(insteon::Message::of(reply(0, "CB 11 01"))->isBroadcast());
    EXPECT_FALSE(insteon::Message::of(reply(0, "AB 11 01"))->isBroadcast());
}

TEST_F(ValueProcessorTest, ClaimsRecordsOfItsComponentAndUnboundOnes)
{
    const ValueProcessor &processor = make("DeviceVersionInfoValueProcessor", 6);
    for (const auto &[endPoint, cluster, active] :
         {std::tuple{3u, 6u, true}, {4, 6, false}, {3, 8, false}, {UNSET, 8, true}, {4, UNSET, true}}) {
        EXPECT_EQ(processor.getStateFromCondition({.endPoint = endPoint, .clusterID = cluster}).active,
                  active);
        EXPECT_EQ(processor.getEffectSummary({.endPoint = endPoint, .clusterID = cluster}).active, active);
    }
    EXPECT_EQ(names(processor.getConditionStates(conditionOf(processor, ""))), "*Value");
    EXPECT_EQ(wire(processor.updateEffect({1}, {})), "none");
}

TEST_F(ValueProcessorTest, TakesFramesOfItsClusterOnlyOnItsTurn)
{
    const ValueProcessor &processor = make("SwitchValueProcessor", 6);
    EXPECT_TRUE(processor.filterCluster({.clusterID = 6}));
    EXPECT_FALSE(processor.filterCluster({.clusterID = 8}));
    component.turn = false;
    EXPECT_FALSE(processor.filterCluster({.clusterID = 6}));
}

TEST_F(ValueProcessorTest, BuildsVersionRequests)
{
    const VersionProcessor::Target target{77, 2};
    const QString code = QString::asprintf("%02X %02X", Settings::Instance().manufacturerCode() >> 8,
                                           Settings::Instance().manufacturerCode() & 0xFF);
    const QList<std::tuple<ClusterObject, quint32, QString>> cases{
        {VersionProcessor::buildVersionCluster(target), 0, "82 00: 01 00 01"},
        {VersionProcessor::buildFileVersionCluster(target), 25, "B2 00: 01 00 02"},
        {VersionProcessor::buildChargerVersionCluster(target), 65280, "C2 00: " + code + " 01 00 0C"},
        {VersionProcessor::DownloadChargerNewImage(target, 1), 65280,
         "52 0C: " + code + " 01 01 02 44 00 00"},
        {VersionProcessor::evseForceUpdateRequest(target), 65280, "52 05: " + code + " 01"},
    };
    for (const auto &[frame, cluster, expected] : cases) {
        EXPECT_EQ(wire(frame), expected);
        EXPECT_EQ(std::tie(frame.deviceAddress, frame.endPoint, frame.clusterID),
                  std::tuple(77u, 2u, cluster));
    }
}

TEST_F(ValueProcessorTest, DecodesVersions)
{
    expectReplies(make("DeviceVersionInfoValueProcessor", 0),
                  {{1, "00 03 00 20 02 00 01 00 20 05", QVariant::fromValue(VersionInfo{5, 2})},
                   {1, "00 02 00 23 01 02 03 04", QVariant::fromValue(VersionInfo{.file_version = 258})},
                   {1, "00 02 00 23 01 02", {}},
                   {1, "00 01 00 20", {}},
                   {1, "00 0C 00 42 01 41", {}}});

    for (const auto &[text, expected] : {std::pair{"AB_1C", "AB Image 100C"},
                                         {"_1AB_2", "_1AB Image 101"},
                                         {"A_1_0", "A_1 Image Unknown"}}) {
        ClusterObject frame = reply(1, "00 0C 00 42 09" + QByteArray(text).toHex());
        frame.clusterID = 0xFF00;
        EXPECT_EQ(VersionProcessor::decode(frame).value().charger_version, expected);
    }
}

} // namespace

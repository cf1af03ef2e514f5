/*
 * Feeds hand-written gateway replies to the parsers of four controllers and compares the
 * structures they build with expected values. The helper reply() splits the text into fields,
 * which the parsers then read by position, taking many of the numbers as hexadecimal. Two kinds of
 * bad input are kept apart: a bad value turns into a default or is dropped, while a reply of the
 * wrong shape or with too many items throws Reply::Unreadable.
 */
#include "qkFramework/Controllers/BOControllers/NodeMgmt.h"
#include "qkFramework/Controllers/BOControllers/NwkMgmt.h"
#include "qkFramework/Controllers/BOControllers/SceneMgmt.h"
#include "qkFramework/Controllers/BOControllers/SystemMgmt.h"
#include "support/Printers.h"
#include "support/TestClock.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::Field;

// The split keeps empty fields, so "0|" yields two fields and later positions do not shift. A
// literal bar cannot stand inside a field.
Reply reply(const QString &arguments)
{
    return Reply(arguments.split('|'));
}

TEST(Replies, ShortVersionAndPingReplies)
{
    EXPECT_EQ(SystemMgmt::getVersion(reply("0|1.2")), (FirmwareVersion{"1.2", "Vellune Gateway", "0"}));
    EXPECT_EQ(SystemMgmt::getVersion(reply("0|1.2|Mini|9")), (FirmwareVersion{"1.2", "Mini", "9"}));
    EXPECT_TRUE(SystemMgmt::getPingResponse(reply("0|1")).isEmpty());
    EXPECT_THROW(SystemMgmt::getPingResponse(reply("0|1|2")), Reply::Unreadable);
    EXPECT_EQ(SystemMgmt::getPingResponse(reply("0|8E|7F|1A")), (PingInfo{"0x0", "0x8E", "0x7F", "0x1A"}));
    EXPECT_FALSE(SystemMgmt::getPingResponse(reply("0|8E|7F|1A")).networkStarted());
}

TEST(Replies, BadHexadecimalGivesNoTextAndNoChannel)
{
    EXPECT_EQ(NwkMgmt::getStartNwkResponse(reply("0|0B|1f90|FFFFFFFFFFFFFFFF")),
              (StartNetworkInfo{"11", "8080", "18446744073709551615"}));
    // A channel that is not hexadecimal reads as 0, the other values as empty text. The minus sign
    // is refused, not wrapped to a huge unsigned number.
    EXPECT_EQ(NwkMgmt::getStartNwkResponse(reply("0|zz||-1")), (StartNetworkInfo{"0", "", ""}));
    EXPECT_EQ(SystemMgmt::getTimeVarsDictionary(reply("0|10|x|FF")), (TimeVars{"16", "", "255"}));
    EXPECT_EQ(NodeMgmt::getNodeAddress(reply("x")), std::nullopt);
    EXPECT_EQ(NodeMgmt::getClusterResponse(reply("92|1A|2|x|A|1|[0A,1,ff]")),
              (ClusterObject{26, 0x92, 2, 0, 10, 1, {10, 1, 255}}));
}

TEST(Replies, TheTextLogIsReadByItsHeaderInTheGatewaysClockTime)
{
    TestClock clock;
    // The header names the columns, so the id is found although it comes last. The blank line
    // makes no entry but the one-field line does, which gives two. 1741775400 is 10:30 UTC on 12
    // March 2025.
    const QList<Log> log = SystemMgmt::getLogListRespose(
        reply("0|\"description\"^^date^^type^^\"id\"\n\"Open\"^^1741775400^^4^^17\n\nshort\n"));
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0], (Log{17, 4, "Open", "Open", QDateTime(QDate(2025, 3, 12), QTime(10, 30))}));
    EXPECT_TRUE(SystemMgmt::getLogListRespose(reply("0|")).isEmpty());
}

TEST(Replies, ANode)
{
    Device device;
    // The 12-digit address is padded with zeros to 16, and the empty name is replaced by one
    // ending in 26 as hexadecimal, 1a. Parameters are read in pairs: b has an empty value and d
    // has none, so both are dropped.
    NodeMgmt::setNodeData(device, reply("0|1A|124B0001A2C3|8E|Vellune Meridel|[2B,3C]||m||p|c|a,1,b,,c,3,d"),
                          {});
    const Device expected{26,
                          "0000124B0001A2C3",
                          0x8E,
                          "Vellune Meridel",
                          {"2B", "3C"},
                          {},
                          "m",
                          "p",
                          "c",
                          "New Gateway 1a",
                          false,
                          0,
                          0,
                          {{"a", "1"}, {"c", "3"}}};
    EXPECT_EQ(device, expected);

    // This reply has 10 fields where the one above has 12. The throw must leave the device as it
    // was, not half overwritten.
    EXPECT_THROW(NodeMgmt::setNodeData(device, reply("0|5|0|0|u|[]||m|n|p"), {}), Reply::Unreadable);
    EXPECT_EQ(device, expected);
}

TEST(Replies, ABrokenNodeListGivesTheNodesBeforeTheBreak)
{
    // The bare word oops is not valid JSON, so node 3 is lost, and node 4 with it although it is
    // whole.
    const QList<Device> devices =
        NodeMgmt::getDeviceList2(reply(R"(0|[{"id":1,"parameters":{"port":80}},{"id":"2","parameters":{}},
        {"id":3,"name":oops,"parameters":{}},
        {"id":4,"parameters":{}}])"));
    ASSERT_THAT(devices, ElementsAre(Field(&Device::deviceAddress, 1), Field(&Device::deviceAddress, 2)));
    EXPECT_EQ(devices[0].Params.value("port"), "80");
}

TEST(Replies, NoListIsLongerThanTheAddressSpace)
{
    TestClock clock;
    const struct
    {
        // The second case has no closing bracket, so the limit is also tried on a list that is not
        // valid JSON.
        const char *head, *item, *separator, *tail;
        std::function<void(const Reply &)> parse;
    } cases[] = {
        {"0|[", "{}", ",", "]", NodeMgmt::getDeviceList2},
        {"0|[", R"({"parameters":{}})", ",", "", NodeMgmt::getDeviceList2},
        {"0|[", "1", ",", "]", SystemMgmt::getUnusedCtrlListResponse},
        {"0|", "1", "\n", "", SystemMgmt::getLogListRespose},
        {"0|", "1", "^^", "", SystemMgmt::getLogListRespose},
        {R"(0|{"keys":[)", "0", ",", "]}", NodeMgmt::getRegisterNodeResponse},
        {R"(0|{"entries":[)", "0", ",", "]}", NodeMgmt::getBindTableResponse},
    };
    for (const auto &[head, item, separator, tail, parse] : cases) {
        // Joining MOST_ITEMS items lands exactly on the limit, which must still parse; one more
        // separator and item crosses it.
        const QString longest = head + QStringList(Reply::MOST_ITEMS, item).join(separator);
        EXPECT_NO_THROW(parse(reply(longest + tail))) << head << item;
        EXPECT_THROW(parse(reply(longest + separator + item + tail)), Reply::Unreadable) << head << item;
    }
    EXPECT_THROW(Reply::parseJson('[' + QString("[0],").repeated(1'000'000) + "0]"), Reply::Unreadable);
}

TEST(Replies, BindingRecordsAreReadWhileTheyAreWhole)
{
    // The first record takes 21 items: 8 for the source, 1 endpoint, 2 for the cluster with the
    // high byte first (1,2 gives 0x102), then 03, which announces 8 destination bytes and an
    // endpoint. In the second, 1 announces a two-byte address instead, so it takes 14. The last 3
    // items cannot fill a record and are dropped.
    const BindTable table = NodeMgmt::getBindTableResponse(reply(
        "1A|5|0|FFFFFFFF|[0,1,2,3,4,5,6,A,b,1,2,03,8,9,a,b,c,d,e,F,c,0,1,2,3,4,5,6,7,1,0,6,1,12,34,0,1,2]"));
    EXPECT_THAT(table.Bindings,
                ElementsAre(BindingObject{0, 0, "000102030405060A", 11, 0x102, 0, "08090a0b0c0d0e0F", 12},
                            BindingObject{0, 0, "0001020304050607", 1, 6, 0x1234, "", 0}));
}

TEST(Replies, AJsonBindingTakesOnlyItsOwnKeys)
{
    const BindTable table = NodeMgmt::getBindTableResponse(reply(
        R"(1A|{"entries":[{"source":"0A:0B","destination":"0C:0D","destination_ep":2},{"destination_id":9}]})"));
    EXPECT_THAT(table.Bindings, ElementsAre(BindingObject{0, 0, "0a0b", 0, 0, 0, "0c0d", 2},
                                            BindingObject{.dstDeviceAddress = 9}));
    EXPECT_EQ(NodeMgmt::getBindTableResponse(reply(R"(1A|{"entries":0})")), BindTable{.Address = 26});
}

TEST(Replies, VacantScenePositionsCountButMakeNoEntry)
{
    zScene scene;
    // The lists are matched by position, so the vacant 0 still uses up its length 1 and the byte
    // 3. Node 5 gets bytes 1,2; node 6 claims FFFFFFFF bytes but gets the 4,5 that remain; node 7
    // has no length and gets none.
    SceneMgmt::setSceneData(
        scene, reply("0|n|1|[0,1F]|[5,0,6,7]|[1,2,3]|[2,1,FFFFFFFF]|[1,2,3,4,5]|12C|A|14|p|[6,8]|[1]"));
    EXPECT_THAT(scene.ControllerArray, ElementsAre(scnController{31, 0, 8, 1}));
    EXPECT_THAT(scene.ResponderArray, ElementsAre(scnResponder{5, 1, 0, {1, 2}},
                                                  scnResponder{6, 3, 2, {4, 5}}, scnResponder{7, 0, 3, {}}));
}

} // namespace

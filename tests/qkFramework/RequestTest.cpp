/*
 * Checks the XML packets that the controllers' request builders return as text. Each table pairs a
 * built packet with a one-line outline of its method, argument types and values, and
 * expectRequests() compares the two. It then hands the same text to the simulator, whose own
 * method table must know the call and accept its arguments, so the builders and the simulator
 * cannot drift apart unnoticed. The exact bytes of the envelope and its escaping are checked
 * separately, since an outline does not show them.
 */
#include "simulator/gateway/Request.h"

#include "qkFramework/Controllers/BOControllers/ActionMgmt.h"
#include "qkFramework/Controllers/BOControllers/AreaMgmt.h"
#include "qkFramework/Controllers/BOControllers/HolidayMgmt.h"
#include "qkFramework/Controllers/BOControllers/NodeMgmt.h"
#include "qkFramework/Controllers/BOControllers/NwkMgmt.h"
#include "qkFramework/Controllers/BOControllers/SceneMgmt.h"
#include "qkFramework/Controllers/BOControllers/SystemMgmt.h"
#include "simulator/gateway/Method.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

/// "method(type:value ...)", without the brackets when there is no Arguments element. A type is its
/// letter below, followed by "!" when the attribute base="10" is not there.
QString outline(const XmlElement &packet)
{
    // A type that is missing here looks up as an empty string, so its argument appears without a
    // letter and the comparison fails.
    const QHash<QString, QString> letters{{"string", "s"}, {"uchar", "c"},      {"ushort", "h"},
                                          {"uint", "i"},   {"QByteArray", "B"}, {"QVector<ushort>", "V"}};
    QStringList values;
    // Arguments are listed in document order, so two swapped arguments fail the comparison even
    // when their types are the same.
    for (const XmlElement &argument : packet.child("Arguments").children("Argument"))
        values << letters[argument.attribute("type")] + (argument.attribute("base") == "10" ? ":" : "!")
                      + argument.text();
    // An absent Arguments element and an empty one are different packets: the first gives
    // "Sys_Reboot", the second "Sys_Upgrade()".
    return packet.child("methodName").text()
           + (packet.child("Arguments") ? '(' + values.join(' ') + ')' : QString());
}

// Checks one controller's packets, which must all carry the same object name. The expected outline
// is printed with a failure to tell which row of the table it came from.
void expectRequests(const char *object, const QList<std::pair<QString, QString>> &cases)
{
    for (const auto &[text, expected] : cases) {
        const XmlElement packet = XmlElement::parse(text.toUtf8());
        EXPECT_EQ(packet.child("Object").text(), object) << expected;
        EXPECT_EQ(outline(packet), expected);

        const sim::Request request = sim::Request::parse(text.toUtf8()).value();
        // The lookup uses the object and method names read back from the packet, so a misspelt
        // name fails here even if the expected outline repeats the mistake.
        const sim::Method *method = sim::Method::find(request.object, request.method);
        // A fatal failure leaves this helper at once, because the next check would dereference a
        // null method. The remaining rows are then not checked.
        ASSERT_TRUE(method) << "The simulator lacks " << expected;
        // An empty text means that the arguments agree with the simulator's own description of the
        // method.
        EXPECT_EQ(method->mismatch(request), "") << expected;
    }
}

TEST(Requests, TheEnvelopeIsExactAndNoValueCanBreakIt)
{
    // The outer spaces and the control characters vanish, and the five markup characters are
    // escaped. The literal is broken after \x01 because the c that follows is a hexadecimal digit
    // and would join the escape. The zero character is appended separately since a string literal
    // would end at it.
    EXPECT_EQ(SystemMgmt::Authenticate(" a<b&\x01"
                                       "c\"'> ",
                                       QString("</hid>") + QChar(0)),
              "<zbpPacket><Object>ZBP_System</Object><methodName>Sys_Authenticate</methodName>"
              "<Arguments><Argument type=\"string\">a&lt;b&amp;c&quot;&apos;&gt;</Argument></Arguments>"
              "<hid type=\"string\">$hid$&lt;/hid&gt;</hid></zbpPacket>");
    // The type name holds angle brackets of its own, so attribute values need escaping just as
    // text does.
    EXPECT_TRUE(SystemMgmt::SysReadLogRecords({}).contains("<Argument type=\"QVector&lt;ushort&gt;\""));
    // A null string that is passed still produces the hid element, holding the bare prefix;
    // leaving the argument out drops the element. The two cases must not be merged.
    EXPECT_TRUE(SystemMgmt::Authenticate("d", QString()).contains(">$hid$</hid>"));
    EXPECT_FALSE(SystemMgmt::Authenticate("d").contains("hid"));
}

TEST(Requests, System)
{
    using namespace SystemMgmt;
    // The time settings hold five texts but four are sent, without the second. The port "80" is
    // text in the network settings and becomes a number in the packet. A reset kind travels as its
    // number, 0 for Soft and 2 for Hard. An empty list is still sent, as [].
    expectRequests(
        "ZBP_System",
        {
            {SysGetFWVersion(), "Sys_GetFWVersion"},
            {SysGetCtrlList(), "Sys_GetCtrlList"},
            {SysGetUnusedCtrlList(), "Sys_GetUnusedCtrlList"},
            {SysGetOTA(), "Sys_OTAUpgrade()"},
            {SysGetURLOTA("u"), "Sys_LoadOTAImageFromUrl(s!u)"},
            {Sys_RAWMsg({2, 255}), "Sys_RAWMsg(B:[2,255])"},
            {Sys_RAWMsg({}), "Sys_RAWMsg(B:[])"},
            {SysGetUpgrade(), "Sys_Upgrade()"},
            {SysGetTime(), "Sys_GetTime"},
            {SysSetTime(99), "Sys_SetTime(i:99)"},
            {SysPing(), "Sys_Ping"},
            {SysGetLog(), "Sys_GetLog"},
            {SysGetLogJSON(0, 10), "Sys_GetLogJson(i!0 i!10)"},
            {SysReadLogRecords({3, 17}), "Sys_SetReadLogRecords(V:[3,17])"},
            {SysPingExt(26), "Sys_Ping_Ext(h:26)"},
            {SysReset(ResetKind::Soft), "Sys_Reset(c!0)"},
            {SysResetExt(26, ResetKind::Hard), "Sys_Reset_Ext(h:26 c!2)"},
            {SysGetTimeSettings(), "Sys_GetTimeSettings"},
            {SysSetTimeSettings({"z", "o", "c", "la", "lo"}), "Sys_SetTimeSettings(s!z s!c s!la s!lo)"},
            {SysGetDYNSettings(), "Sys_GetDYNSettings"},
            {SysSetDYNSettings({true, "u", "p", "60", "a"}), "Sys_SetDYNSettings(c!1 s!u s!p s!60 s!a)"},
            {SysGetMailSettings(), "Sys_GetMailSettings"},
            {SysSetMailSettings({"h", "25", "u", "p"}), "Sys_SetMailSettings(s!h s!25 s!u s!p)"},
            {SysGetNetworkSettings(), "Sys_GetNetworkSettings"},
            {SysSetNetworkSettings({false, "i", "m", "g", "a", "b", "80", "t"}),
             "Sys_SetNetworkSettings(c!0 s!i s!m s!g s!a s!b i:80 s!t)"},
            {SysGetTheme(), "Sys_GetTheme"},
            {SysSetTheme("t"), "Sys_SetTheme(s!t)"},
            {SysGetPin(), "Sys_GetPin"},
            {SysSetPin("d"), "Sys_SetPin(s!d)"},
            {SysSetPassword("d"), "Sys_SetPassword(s!d)"},
            {SysGetTimeVariables(), "Sys_GetTimeVariables"},
            {SysReboot(), "Sys_Reboot"},
            {SysFactoryReset(), "Sys_FactoryReset"},
            {RecoverPwd(), "Sys_RecoverPwd()"},
            {SetRecoverMail("m"), "Sys_SetRecoverMail(s!m)"},
            {GetRecoverMail(), "Sys_GetRecoverMail()"},
        });
}

TEST(Requests, NetworkAndHolidays)
{
    // Numbers go out in decimal, so channel 11 is sent as 11, whereas the reply to starting a
    // network gives it as hexadecimal 0B.
    expectRequests("ZBP_Network",
                   {
                       {NwkMgmt::Nwk_Start(11), "Nwk_Start(c:11)"},
                       {NwkMgmt::Nwk_Start_Ext(26, 11), "Nwk_Start_Ext(h:26 c:11)"},
                       {NwkMgmt::getTableFromController(26), "Nwk_GetTableFromController(h:26)"},
                   });
    expectRequests("ZBP_Holidays", {
                                       {HolidayMgmt::getHolidays(), "Holidays_GetHolidays"},
                                       {HolidayMgmt::addHoliday(26), "Holidays_AddHoliday(h:26)"},
                                       {HolidayMgmt::removeHoliday(26), "Holidays_RemoveHoliday(h:26)"},
                                   });
}

TEST(Requests, Nodes)
{
    using namespace NodeMgmt;
    // Both address texts are empty, and the packets carry just the numbers: source 26 with
    // endpoint 1, cluster 6, then destination 43 with endpoint 2.
    const BindingObject binding{0, 26, "", 1, 6, 43, "", 2};
    const Device device{.deviceAddress = 26, .devicePicture = "p", .deviceCategory = "c", .deviceName = "n"};
    // The order in a packet is not that of the structure or the parameters. WriteCluster gets 5
    // before 2 but sends 2 first, and SetNodeInfo sends the name ahead of the picture and
    // category. getModelId has no method of its own: it is a cluster command in which the address
    // is the one value taken from the caller. 65532 shows that addresses are unsigned, as it would
    // not fit a signed 16-bit number.
    expectRequests(
        "ZBP_Node",
        {
            {GetNodes(), "Node_GetNumNodes"},
            {GetAllNodes(), "Node_GetAllNodesJson"},
            {GetNode(26), "Node_GetNode(h:26)"},
            {GetEndPoint(26, 1), "Node_GetEndPoint(h:26 c:1)"},
            {SetNodeInfo(device), "Node_SetNodeInfo(h:26 s!n s!p s!c)"},
            {SetDeviceParams(26, "k,v"), "Node_SetDeviceParams(h:26 s!k,v)"},
            {SetDeviceParam(26, "k", "v"), "Node_SetDeviceParam(h:26 s!k s!v)"},
            {AddInsteonX10Device("n", "A1", 7, "p", ModuleKind::X10Dimmer),
             "Node_InsX10AddDevice(s!n s!A1 h:7 s!p i!0 c:2)"},
            {AddManualDevice("n", "p", "t", "k,v"), "Node_ManualAddDevice(s!n s!p s!t s!k,v)"},
            {PermitJoin(65532, 250), "Node_PermitJoin(h:65532 c:250)"},
            {LeaveNetwork(true, 26), "Node_LeaveNetwork(c!1 h:26)"},
            {BindRequest(binding), "Node_BindCommand(h:26 c:1 h:6 h:43 c:2)"},
            {UnbindRequest(binding), "Node_UnbindCommand(h:26 c:1 h:6 h:43 c:2)"},
            {BindTableRequest(26, 0), "Node_BindTableRequest(h:26 h:0)"},
            {WriteCluster({5, 2, 3, 6, 4, 0, {1, 2}}), "Node_ClusterCommand(c:2 h:5 c:3 h:6 c:4 B:[1,2])"},
            {getModelId(26), "Node_ClusterCommand(c:130 h:26 c:1 h:0 c:0 B:[1,0,5])"},
            {RequestPartnerKey(26), "Node_PartnerKeyRequest(h:26)"},
            {GetRegisterTable(26), "Node_GetApsLinkKeyTable(h:26)"},
            {AddRegisterNode(26, "e", "k"), "Node_RegisterNode(h:26 s!e s!k)"},
            {DropRegisterNode(26, "e"), "Node_DropNode(h:26 s!e)"},
            {NodeRegNodeHistory(26, 1, 6, 7), "Node_RegNodeHistory(h:26 c:1 h:6 h:7)"},
            {NodeGetNodeHistory(26, 1, 6, 7, 8, 9), "Node_GetNodeHistory(h:26 c:1 h:6 h:7 i:8 i:9)"},
        });
}

TEST(Requests, Areas)
{
    using namespace AreaMgmt;
    // A new area has no address yet, so the -1 is not sent; editing puts the address first.
    expectRequests("ZBP_Areas", {
                                    {getAreas(), "Areas_GetAreas"},
                                    {getArea(26), "Areas_GetArea(h:26)"},
                                    {addArea({-1, "n", "p"}), "Areas_AddArea(s!n s!p)"},
                                    {editArea({26, "n", "p"}), "Areas_EditArea(h:26 s!n s!p)"},
                                    {removeArea(26), "Areas_RemoveArea(h:26)"},
                                    {addNode(26, 43), "Areas_AddNode(h:26 h:43)"},
                                    {removeNode(26, 43), "Areas_RemoveNode(h:26 h:43)"},
                                });
}

TEST(Requests, ScenesLeaveOutUnchosenEntries)
{
    using namespace SceneMgmt;
    // UNSET is placed in a different member each time: the first controller lacks its address, the
    // third its last value, and the second responder its second value. One unset member is enough
    // to leave out the whole entry.
    const zScene scene{26,
                       "n",
                       "p",
                       true,
                       20,
                       300,
                       17,
                       {{UNSET, 1, 6}, {5, 2, 8}, {6, 1, UNSET}},
                       {{7, 3, 0, {0, 6, 1, 1}}, {8, UNSET, 1, {9}}, {9, 4, 2, {}}}};
    // Controller 5 and responders 7 and 9 remain. The responders' second values make [3,4], their
    // byte counts [4,0], and their bytes are joined into one list, [0,6,1,1]. The count 0 keeps
    // node 9 in step with the other lists. The byte 9 of the dropped node 8 must go with it, or
    // the receiver would cut the joined list in the wrong places. The controller's remaining
    // values, 8 and 2, close the packet.
    const QString fields =
        "V:[5] V:[7,9] B:[3,4] B:[4,0] B:[0,6,1,1] h:300 c:17 h:20 s!n c!1 s!p V:[8] B:[2])";
    expectRequests("ZBP_Scenes", {
                                     {getScenes(), "Scene_GetScenes()"},
                                     {getScene(26), "Scene_GetScene(h:26)"},
                                     {addScene(scene), "Scene_AddScene(" + fields},
                                     {editScene(scene), "Scene_EditScene(h:26 " + fields},
                                     {removeScene(26), "Scene_RemoveScene(h:26)"},
                                     {activateScene(26), "Scene_ActivateScene(h:26)"},
                                     {deactivateScene(26), "Scene_DeactivateScene(h:26)"},
                                 });
}

TEST(Requests, Wizards)
{
    using namespace ActionMgmt;
    // The two flags differ so that their order shows: the structure holds true then false, and the
    // packet sends 0 then 1.
    const Action action{12, "n", "p", true, false};
    // The members have mostly distinct values so that a mix-up shows in the outline. The 99 is not
    // sent, the 1 and 0 after it change places, and the 2 moves behind 1000 and 60.
    const Condition condition{5, 99, 1, 0, "n", 26, 3, 6, 7, {32, 255}, 12, 2, 1000, 60, 127, true, 4};
    // Unlike in a scene, an UNSET member is not left out here: it is sent as 4294967295, which is
    // 32 one-bits.
    const Effect effect{5, "n", true, 18, 26, UNSET, 6, 2, {}, 30};
    const QString conditionFields = "s!n c:0 c:1 h:26 c:3 h:6 h:7 B:[32,255] c:12 i:1000 i:60 c:2 c:127 c:4";
    const QString effectFields = "s!n c:18 h:26 c:4294967295 h:6 h:2 B:[] i:30";
    // Adding and changing share their middle fields. A change also names the entry, 5, while the
    // enabled flag is sent when adding and afterwards has a request of its own. That flag comes
    // before the address for an action, but last for a condition or an effect.
    expectRequests(
        "ZBP_Actions",
        {
            {getActions(), "Action_GetActions"},
            {getAction(12), "Action_GetAction(h:12)"},
            {getActionCondition(12, 5), "Action_GetActionCondition(h:12 h:5)"},
            {getActionEffect(12, 5), "Action_GetActionEffect(h:12 h:5)"},
            {addAction(action), "Action_AddAction(s!n c:0 c:1 s!p)"},
            {setActionName(action), "Action_SetActionName(h:12 s!n s!p)"},
            {enableDisableAction(12, true), "Action_EnableDisableAction(c:1 h:12)"},
            {removeAction(12), "Action_RemoveAction(h:12)"},
            {addActionCondition(12, condition), "Action_AddCondition(h:12 " + conditionFields + " c:1)"},
            {setConditionData(12, condition), "Action_SetConditionData(h:12 h:5 " + conditionFields + ')'},
            {enableDisableActionCondition(12, 5, false), "Action_EnableDisableCondition(h:12 h:5 c:0)"},
            {removeActionCondition(12, 5), "Action_RemoveCondition(h:12 h:5)"},
            {addActionEffect(12, effect), "Action_AddEffect(h:12 " + effectFields + " c:1)"},
            {setEffectData(12, effect), "Action_SetEffectData(h:12 h:5 " + effectFields + ')'},
            {enableDisableActionEffect(12, 5, true), "Action_EnableDisableEffect(h:12 h:5 c:1)"},
            {removeActionEffect(12, 5), "Action_RemoveEffect(h:12 h:5)"},
        });
}

} // namespace

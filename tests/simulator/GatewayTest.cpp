/*
 * Drives a simulated gateway over loopback sockets, sending hand-written packets and checking both
 * the summarised answers and the state left in the gateway. The fixture logs one client in before
 * each test body. Time stands still unless a test moves the clock, and reading the answers settles
 * the sockets first, so an empty list means that nothing more arrives at this moment. Faults,
 * freezing and latency are set on `gateway.server`, while the home and the settings are changed
 * directly.
 */
#include "simulator/Gateway.h"

#include "RawClient.h"
#include "simulator/Mediator.h"
#include "simulator/devices/zigbee/Dimmer.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

using namespace packets;
using namespace testing;

namespace {

// Both packets have no Arguments element and carry the fixed `<id>7</id>`, which the tests cut out
// by that exact text.
const QString PING = packet("ZBP_System", "Sys_Ping");
const QString GET_THEME = packet("ZBP_System", "Sys_GetTheme");
// Matches the status alone, since the rest of the answer isn't fixed.
const auto PING_ANSWER = Truly([](const QString &answer) { return answer.startsWith("0|"); });

class SimulatedGateway : public Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a client
    // that wasn't let in.
    void SetUp() override { ASSERT_THAT(client.ask(login("vellune")), ElementsAre("0")); }

    // The order counts: the client is built from the clock and the gateway's port, and it is
    // destroyed before either of them.
    TestClock clock;
    sim::Gateway gateway;
    RawClient client{clock, gateway.port()};
};

TEST_F(SimulatedGateway, RejectsRequestsThatBreakTheProtocol)
{
    const auto removeArea = [](const QString &elements) {
        return request("ZBP_Areas", "Areas_RemoveArea", elements);
    };
    const auto raw = [](const QString &list) {
        return request("ZBP_System", "Sys_RAWMsg", argument("QByteArray", list));
    };
    // The area that a wrongly accepted request would remove. 65541 is 65536 + 5, so cut down to 16
    // bits it would hit this area too.
    gateway.home.areas.add({.id = 5});

    // The reason is the whole text of the error that comes back. "1A" fails because the argument
    // declares base 10, and 256 is one more than a byte can hold.
    const std::pair<QString, QString> cases[] = {
        {"<zbpPacket>", "not a request packet"},
        {packet("ZBP_Node", "Sys_Ping"), "no such method"},
        {QString(PING).remove("<id>7</id>"), "wrong elements: Object, methodName"},
        {login("vellune", "<hid type=\"string\">AB</hid>"), "malformed hid"},
        {request("ZBP_System", "Sys_Ping", ""), "takes no Arguments element"},
        {packet("ZBP_Scenes", "Scene_GetScenes"), "needs an Arguments element"},
        {removeArea(""), "takes 1 arguments, not 0"},
        {removeArea(argument("uint", "5")), "argument 0 has the type \"uint\", not \"ushort\""},
        {removeArea(argument("ushort", "5", false)), "argument 0 needs base 10"},
        {request("ZBP_System", "Sys_Reset", argument("uchar", "0")), "argument 0 takes no base"},
        {removeArea(argument("ushort", "65541")), "argument 0 cannot be \"65541\""},
        {removeArea(argument("ushort", "1A")), "argument 0 cannot be \"1A\""},
        {raw("[1, 2]"), "argument 0 cannot be \"[1, 2]\""},
        {raw("[256]"), "argument 0 cannot be \"[256]\""},
        {raw("["), "argument 0 cannot be \"[\""},
    };
    // All cases share one connection, so a refusal must not close it, or the next case would get
    // no answer.
    for (const auto &[message, reason] : cases)
        EXPECT_THAT(client.ask(message), ElementsAre(reason)) << message;

    // One rejection for each case: the login in SetUp has added none.
    EXPECT_THAT(gateway.server.rejections(), SizeIs(std::size(cases)));
    EXPECT_EQ(gateway.home.areas.size(), 1);
}

TEST_F(SimulatedGateway, OffersAStrangerNothingButPasswordRecovery)
{
    gateway.settings.recoveryMail = "me@example.com";
    RawClient stranger(clock, gateway.port());

    // A login gets by without the id that a ping needs. The 4 is the answer to a wrong password.
    EXPECT_THAT(stranger.ask(login("test").remove("<id>7</id>")), ElementsAre("4"));
    EXPECT_THAT(stranger.ask(PING), ElementsAre("not authenticated"));
    // The message goes out while the stranger is connected but not logged in, so it must not reach
    // it.
    gateway.sendMessage("Hello");
    EXPECT_THAT(stranger.received(), IsEmpty());

    EXPECT_THAT(stranger.ask(request("ZBP_System", "Sys_GetRecoverMail", "")),
                ElementsAre("0|me@example.com"));
    EXPECT_THAT(stranger.ask(request("ZBP_System", "Sys_RecoverPwd", "")), ElementsAre("0"));
    // Read after the recovery request has set it, and copied so that it can be tried again once
    // the password has changed.
    const QString temporary = gateway.settings.temporaryPassword;
    // The temporary password answers 1 where the real one answers 0, yet it lets the stranger set
    // a new password. After that it counts as wrong and answers 4.
    EXPECT_THAT(stranger.ask(login(temporary)), ElementsAre("1"));

    // The new password travels as a SHA-1 text, the same form in which `login` sends it.
    stranger.ask(request("ZBP_System", "Sys_SetPassword", argument("string", sha1Text(u"new"))));
    EXPECT_THAT(stranger.ask(login(temporary)), ElementsAre("4"));
    EXPECT_THAT(stranger.ask(login("new")), ElementsAre("0"));
}

TEST_F(SimulatedGateway, MisbehavesInTheOrderPlanned)
{
    gateway.settings.theme = "Café";
    sim::Faults &faults = gateway.server.faults;
    // Faults planned for one method are used up in turn. Request 1 is skipped and answered
    // normally, 2 and 3 get the error 9, 4 is dropped, 5 comes 2s late, 6 comes in pieces and 7
    // closes the link.
    faults.refuse("Sys_GetTheme", {.skip = 1, .times = 2}, 9);
    faults.drop("Sys_GetTheme");
    faults.delay("Sys_GetTheme", 2s);
    faults.split("Sys_GetTheme");
    faults.closeLink("Sys_GetTheme");

    for (const char *reply : {"0|Café", "9", "9"})
        EXPECT_THAT(client.ask(GET_THEME), ElementsAre(reply));
    EXPECT_THAT(client.ask(GET_THEME), IsEmpty());

    // A single answer after the 2s also shows that the dropped one before it never turns up late.
    EXPECT_THAT(client.ask(GET_THEME), IsEmpty());
    clock.advance(2s);
    EXPECT_THAT(client.received(), ElementsAre("0|Café"));

    // The answer is still incomplete when the server's message is sent. The message has to wait
    // for the rest, or its bytes would end up inside the answer.
    EXPECT_THAT(client.ask(GET_THEME), IsEmpty());
    gateway.sendMessage("Hello");
    clock.advance(1s);
    EXPECT_THAT(client.received(), ElementsAre("0|Café", "Message_from_Server|Hello"));

    // The answer doesn't matter here; asking also settles the sockets, so the client has noticed
    // the closed link by the next line.
    client.ask(GET_THEME);
    EXPECT_FALSE(client.isConnected());
}

TEST_F(SimulatedGateway, AFrozenGatewayAnswersWhatItGotOnceThawedInOrder)
{
    gateway.settings.theme = "Café";
    const QString removeArea = request("ZBP_Areas", "Areas_RemoveArea", argument("ushort", "5"));
    gateway.home.areas.add({.id = 5});

    gateway.server.freeze();
    // The request is held back as a whole: the area is still there after 27s, so it is carried out
    // on thawing and not merely answered then.
    EXPECT_THAT(client.ask(removeArea), IsEmpty());
    // The gateway's own message is held as well, and later keeps its place between the two
    // answers.
    gateway.sendMessage("Hello");
    EXPECT_THAT(client.ask(GET_THEME), IsEmpty());
    clock.advance(27s);
    EXPECT_THAT(client.received(), IsEmpty());
    EXPECT_EQ(gateway.home.areas.size(), 1);

    gateway.server.thaw();
    EXPECT_THAT(client.received(), ElementsAre("0", "Message_from_Server|Hello", "0|Café"));
    EXPECT_EQ(gateway.home.areas.size(), 0);
    EXPECT_FALSE(gateway.server.isFrozen());

    // A request delayed past the freeze is answered after those that came while frozen.
    gateway.server.faults.delay("Sys_GetTheme", 2s);
    client.ask(GET_THEME);
    // The theme falls due after 2s, within the freeze, and the ping is sent at 3s. On thawing the
    // theme therefore comes first, and `_` stands for the ping's answer.
    gateway.server.freeze();
    clock.advance(3s);
    EXPECT_THAT(client.ask(PING), IsEmpty());
    gateway.server.thaw();
    EXPECT_THAT(client.received(), ElementsAre("0|Café", _));
}

TEST_F(SimulatedGateway, ForgetsWhatCameWhileFrozenWhenKilled)
{
    gateway.home.areas.add({.id = 5});
    gateway.server.freeze();
    client.ask(request("ZBP_Areas", "Areas_RemoveArea", argument("ushort", "5")));
    // Going offline also ends the freeze, and it throws away the waiting request instead of
    // carrying it out.
    gateway.server.setOnline(false);
    EXPECT_FALSE(gateway.server.isFrozen());
    EXPECT_FALSE(RawClient(clock, gateway.port()).isConnected());

    gateway.server.setOnline(true);
    // Gives a request that had survived the restart time to show itself by removing the area.
    clock.advance(1s);
    EXPECT_EQ(gateway.home.areas.size(), 1);
    EXPECT_THAT(RawClient(clock, gateway.port()).ask(login("vellune")), ElementsAre("0"));
}

TEST_F(SimulatedGateway, AnswersEveryRequestLateWhenSlow)
{
    gateway.settings.theme = "Café";
    gateway.server.setLatency(2s);
    // The method's own delay adds to the latency: the ping is due at 2s and the theme at 2s + 1s =
    // 3s. The steps of 1999ms and 1ms pin the ping to the exact millisecond.
    gateway.server.faults.delay("Sys_GetTheme", 1s);
    EXPECT_THAT(client.ask(PING), IsEmpty());
    EXPECT_THAT(client.ask(GET_THEME), IsEmpty());
    clock.advance(1999ms);
    EXPECT_THAT(client.received(), IsEmpty());
    clock.advance(1ms);
    EXPECT_THAT(client.received(), ElementsAre(PING_ANSWER));
    clock.advance(1s);
    EXPECT_THAT(client.received(), ElementsAre("0|Café"));

    gateway.server.setLatency(0ms);
    EXPECT_THAT(client.ask(PING), SizeIs(1));
}

TEST_F(SimulatedGateway, ReportsTheTimeZoneWithTheOppositeSign)
{
    // 02:00 UTC is 22:30 on the day before at 3.5 hours behind UTC, so the local date differs from
    // the UTC date.
    clock.setWallTime(QDateTime(QDate(2025, 3, 12), QTime(2, 0), Qt::UTC));
    // The offset is sent as -03:30 and read back as +03:30, in both of the fields that show it.
    client.ask(request("ZBP_System", "Sys_SetTimeSettings",
                       argument("string", "-03:30") + argument("string", "St. John's")
                           + argument("string", "47.5") + argument("string", "-52.7")));

    EXPECT_THAT(client.ask(packet("ZBP_System", "Sys_GetTimeSettings")),
                ElementsAre("0|+03:30|+03:30|St. John's|47.5|-52.7"));

    // It is still the evening before there.
    const QString times = client.ask(packet("ZBP_System", "Sys_GetTimeVariables")).value(0);
    // Field 2, with the status as field 0, holds seconds since the epoch in hexadecimal. The
    // comparison is between instants: 06:42 at -12600s is 10:12 UTC, on the 11th and not the 12th.
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(times.section('|', 2, 2).toLongLong(nullptr, 16)),
              QDateTime(QDate(2025, 3, 11), QTime(6, 42), Qt::OffsetFromUTC, -12600));
}

TEST_F(SimulatedGateway, ActivatesASceneAndReportsAfterTheReply)
{
    gateway.addDevice({.address = 0x2B, .model = "QK-Dimmer"});
    gateway.home.scenes.add({.id = 3, .responders = {{0x2B, 1, {0, 8, 1, 200}}}});

    // The reply comes before the reports. Reports are written in hexadecimal, so the level 200 of
    // the responder returns as C8.
    EXPECT_THAT(client.ask(request("ZBP_Scenes", "Scene_ActivateScene", argument("ushort", "3"))),
                ElementsAre("0", "Node_ClusterCmdRsp|92|2B|1|8|A|0|[0,0,20,C8]",
                            "Node_ClusterCmdRsp|92|2B|1|6|A|0|[0,0,10,1]"));
    client.ask(request("ZBP_Scenes", "Scene_DeactivateScene", argument("ushort", "3")));
    EXPECT_FALSE(gateway.device<sim::Dimmer>(0x2B).isOn());
}

TEST_F(SimulatedGateway, LetsDevicesJoinOnlyWhileTheNetworkIsOpen)
{
    gateway.bringNearby({.address = 0x30});
    gateway.bringNearby({.address = 0x31});
    // Nothing is read from the client during this minute, so a device that joined too early would
    // show up next to the `0|4` below.
    clock.advance(1min);

    EXPECT_THAT(
        client.ask(request("ZBP_Node", "Node_PermitJoin", argument("ushort", "0") + argument("uchar", "4"))),
        ElementsAre("0|4"));
    // Of the two devices nearby one gets in during a whole minute, so the network has closed again
    // before the other's turn.
    clock.advance(1min);
    EXPECT_THAT(client.received(), ElementsAre("Node_NewNodeAdded|30"));
}

TEST_F(SimulatedGateway, GivesHandAddedModulesTheirPowerLineAddresses)
{
    // The same text serves as the first and the second argument; `kind` decides how it is turned
    // into an address.
    const auto add = [&](const QString &id, const QString &kind) {
        return client.ask(request("ZBP_Node", "Node_InsX10AddDevice",
                                  argument("string", id) + argument("string", id) + argument("ushort", "0")
                                      + argument("string", "") + argument("uint", "0", false)
                                      + argument("uchar", kind)));
    };

    EXPECT_THAT(add("11.aa.22", "0"), ElementsAre("0", "Node_NewNodeAdded|1A"));
    EXPECT_EQ(gateway.device("11.aa.22").node.ieee, 0x11AA22u);
    // X10 codes the house letter and the unit as 4 bits each: A is 6 and unit 2 is E, which gives
    // 0x6E. M and 13 are both coded as 0, so 0 is a proper address here.
    add("A2", "1");
    EXPECT_EQ(gateway.device("A2").node.ieee, 0x6Eu);
    add("M13", "2");
    EXPECT_EQ(gateway.device("M13").node.ieee, 0u);
    // Units end at 16. The refusal comes alone, without a report of a new node.
    EXPECT_THAT(add("A17", "1"), ElementsAre("1"));
}

TEST_F(SimulatedGateway, MakesHandAddedLightsWork)
{
    const auto add = [&](const QString &type) {
        client.ask(request("ZBP_Node", "Node_ManualAddDevice",
                           argument("string", type) + argument("string", "") + argument("string", type)
                               + argument("string", "ip,10.0.0.2,port,80")));
        // The gateway owns the device. The first pointer is used after the second light is added,
        // so adding must not move existing devices.
        return &gateway.device(type);
    };
    sim::Device *hue = add("Philips Hue");
    sim::Device *tcp = add("TCP Lighting");
    // The last argument lists keys and values in turn, here `ip`, its value, `port`, its value.
    EXPECT_EQ(tcp->node.parameters["ip"], "10.0.0.2");

    hue->receive({0, 1, 8, 1, {1, 127}});
    tcp->receive({0, 1, 8, 1, {40}});
    tcp->receive({0x12, 1, 6, 1, {0}});
    // Throws away what the commands above have reported, so that the check below sees the answers
    // to the two reads alone.
    client.received();

    hue->receive({0, 1, 8, 0});
    tcp->receive({0, 1, 8, 0});
    // Each light reports its level in its own layout: 127 comes back as 7F in the second byte, 40
    // as 28 in the fourth. The command on cluster 6 in between has not lost the level.
    EXPECT_THAT(client.received(), ElementsAre("Node_ClusterCmdRsp|0|1A|1|8|0|0|[1,7F]",
                                               "Node_ClusterCmdRsp|0|1B|1|8|0|0|[0,0,0,28]"));
}

TEST_F(SimulatedGateway, ComesBackOnItsPortAfterAnUpgrade)
{
    gateway.firmware.upgrade = sim::FirmwareImage{"9.0", "12"};
    EXPECT_THAT(client.ask(request("ZBP_System", "Sys_Upgrade", "")), ElementsAre("0"));
    // The reply comes first and the link drops later, so the test waits for the drop before it
    // tries the port.
    ASSERT_TRUE(clock.advanceUntil([&] { return !client.isConnected(); }));
    EXPECT_FALSE(RawClient(clock, gateway.port()).isConnected());

    clock.advance(sim::Gateway::BOOT_TIME);
    // The old connection is gone for good, so a new client logs in. The password has outlived the
    // upgrade.
    EXPECT_THAT(RawClient(clock, gateway.port()).ask(login("vellune")), ElementsAre("0"));
    EXPECT_EQ(gateway.firmware.version, "9.0");
    EXPECT_EQ(gateway.firmware.revision, "12");
}

TEST_F(SimulatedGateway, IsReachedThroughTheMediatorByItsId)
{
    sim::Gateway other;
    other.settings.gatewayId = "BEEF";
    // The theme tells which of the two gateways has answered through the mediator.
    other.settings.theme = "other";
    sim::Mediator mediator;
    mediator.add(gateway);
    mediator.add(other);
    const auto loginTo = [](const QString &id) {
        return login("vellune", "<hid type=\"string\">$hid$" + id + "</hid>");
    };

    RawClient relayed(clock, mediator.port());
    EXPECT_THAT(relayed.ask(loginTo("BEEF")), ElementsAre("0"));
    EXPECT_THAT(relayed.ask(GET_THEME), ElementsAre("0|other"));

    // An unknown id gets silence, not an error, and so does a known gateway that is offline. Each
    // attempt uses a new connection.
    EXPECT_THAT(RawClient(clock, mediator.port()).ask(loginTo("F00D")), IsEmpty());
    other.server.setOnline(false);
    EXPECT_THAT(RawClient(clock, mediator.port()).ask(loginTo("BEEF")), IsEmpty());
}

} // namespace

#include "qkFramework/Communications/GenericSocket.h"
#include "qkFramework/ControllerFixture.h"
#include "qkFramework/Controllers/BOControllers/NodeMgmt.h"
#include "qkFramework/Controllers/BOControllers/SystemMgmt.h"

namespace {

constexpr Milliseconds REPLY_TIME = 2s;

/// A device's frames: a state read, which the app asks of itself, and a switch command that the user asks.
const ClusterObject LAMP_READ{
    .deviceAddress = 0x1A, .mode = 0x92, .endPoint = 1, .clusterID = 6, .payload = {1, 0, 0}};
const ClusterObject LAMP_OFF{.deviceAddress = 0x1A, .mode = 0x12, .endPoint = 1, .clusterID = 6};

/// A controller whose gateway takes a while over each reply, as a remote link does.
class Queue : public ControllerFixture
{
protected:
    void SetUp() override
    {
        gateway.addDevice({.address = 0x1A, .model = "QK-Switch", .name = "Lamp"});
        gateway.home.areas = {{.id = 30, .name = "Hall"}, {.id = 31, .name = "Attic"}};
        gateway.home.scenes = {{.id = 40, .name = "Dusk", .number = 7}};
        ControllerFixture::SetUp();
        gateway.server.setLatency(REPLY_TIME);
    }

    /// Lets the first request leave, so that it is in flight while the test queues the others.
    void sendFirst(const std::function<void()> &request)
    {
        request();
        clock.advance(20ms);
        ASSERT_EQ(gateway.server.requests().size(), 1);
    }

    /// The methods that reached the gateway, a frame as "read" or "command".
    QStringList wireOrder() const
    {
        QStringList order;
        for (const sim::Request &request : gateway.server.requests()) {
            const bool frame = request.method == "Node_ClusterCommand";
            order << (!frame                                     ? request.method
                      : request.values().value(0).toInt() & 0x80 ? QStringLiteral("read")
                                                                 : QStringLiteral("command"));
        }
        return order;
    }

    void runAll() { clock.advance(20 * REPLY_TIME); }
};

// The gateway takes one request at a time, so its order is what a user on a slow link feels: what they ask
// waits at most for the one in flight, whatever the app has queued for itself.
TEST_F(Queue, WhatTheUserAsksGoesAheadOfWhatTheAppAsksOfItself)
{
    sendFirst([&] { controller->GetPin(); });
    controller->WriteCluster(LAMP_READ, Urgency::Own);
    controller->GetNwkSettings();
    controller->SetTheme("dark");
    controller->getNode(0x1A);
    controller->WriteCluster(LAMP_OFF);
    controller->ActivateScene({.scnID = 40});
    controller->GetTheme();
    controller->Authenticate(gateway.settings.passwordDigest);
    runAll();
    EXPECT_THAT(wireOrder(), ElementsAre("Sys_GetPin", "Sys_Authenticate", "Sys_SetTheme", "command",
                                         "Scene_ActivateScene", "read", "Sys_GetNetworkSettings",
                                         "Node_GetNode", "Sys_GetTheme"));
}

// Each reply of a walk asks for the next step, which goes behind what the user has asked meanwhile.
TEST_F(Queue, AListWalkGivesWayToTheUserAtEachStep)
{
    sendFirst([&] { controller->GetAreas(); });
    controller->ActivateScene({.scnID = 40});
    clock.advance(REPLY_TIME + 20ms);
    controller->WriteCluster(LAMP_OFF);
    runAll();
    EXPECT_THAT(wireOrder(), ElementsAre("Areas_GetAreas", "Scene_ActivateScene", "command", "Areas_GetArea",
                                         "Areas_GetArea"));
    EXPECT_THAT(each(lists.areas, &Area::areaName), ElementsAre("Hall", "Attic"));
}

TEST_F(Queue, AReadThatIsQueuedAlreadyIsSentOnceAndBothAreAnswered)
{
    const auto pins = listen(ObjectEvent::PIN_ARRIVED);
    const auto sentEvents = listen(ObjectEvent::REQUEST_SENT);
    sendFirst([&] { controller->Ping(); });
    controller->GetPin();
    controller->WriteCluster(LAMP_READ, Urgency::Own);
    EXPECT_FALSE(controller->WriteCluster(LAMP_OFF));
    EXPECT_TRUE(controller->WriteCluster(LAMP_READ, Urgency::Own));
    controller->GetPin();
    controller->getArea(30);
    controller->getArea(30);
    runAll();
    EXPECT_THAT(wireOrder(), ElementsAre("Sys_Ping", "command", "Sys_GetPin", "read", "Areas_GetArea"));
    EXPECT_EQ(sentEvents.count(), 5);
    EXPECT_EQ(pins.count(), 1);
}

// What the user asks has an effect, and so does every repetition of it; and a read that left already may
// have been answered with what held before the second asker's reason to read.
TEST_F(Queue, CommandsAndReadsInFlightAreNeverJoined)
{
    sendFirst([&] { controller->WriteCluster(LAMP_READ, Urgency::Own); });
    EXPECT_FALSE(controller->WriteCluster(LAMP_READ, Urgency::Own));
    EXPECT_FALSE(controller->WriteCluster(LAMP_OFF));
    EXPECT_FALSE(controller->WriteCluster(LAMP_OFF));
    controller->SetTheme("dark");
    controller->SetTheme("dark");
    runAll();
    EXPECT_THAT(wireOrder(),
                ElementsAre("read", "command", "command", "Sys_SetTheme", "Sys_SetTheme", "read"));
}

// The app registers a meter's history by itself, and a read of the history asked after that must not take
// the answer of one asked before; nor may the same read wait twice, whichever request of the app's own
// stands between. The one asked before goes behind the last of them, and answers every asker.
TEST_F(Queue, AReadAskedAgainAfterAChangeOfTheAppsOwnWaitsOnceBehindIt)
{
    const auto answered = listen(ObjectEvent::CLUSTER_COMMAND_ANSWERED);
    sendFirst([&] { controller->Ping(); });
    controller->NodeGetNodeHistory(0x1A, 1, 6, 0, 0, 100);
    EXPECT_FALSE(controller->WriteCluster(LAMP_READ, Urgency::Own));
    controller->NodeRegNodeHistory(0x2B, 1, 6, 0);
    controller->Ping();
    controller->NodeGetNodeHistory(0x1A, 1, 6, 0, 0, 100);
    EXPECT_TRUE(controller->WriteCluster(LAMP_READ, Urgency::Own));
    controller->NodeGetNodeHistory(0x1A, 1, 6, 0, 0, 100);
    runAll();
    EXPECT_THAT(wireOrder(),
                ElementsAre("Sys_Ping", "Node_RegNodeHistory", "Sys_Ping", "Node_GetNodeHistory", "read"));
    EXPECT_EQ(answered.count(), 2);
}

/// The link alone, logged in to the gateway, with a log of what it tells.
class SharedReplies : public ControllerFixture
{
protected:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        link.connect();
        link.writeToSocket(SystemMgmt::Authenticate(gateway.settings.passwordDigest), Urgency::Asked);
        ASSERT_TRUE(clock.advanceUntil([this] { return link.isIdle(); }));
        gateway.server.forgetRequests();
        sentEvents.clear();
        messages.clear();
        gateway.server.setLatency(REPLY_TIME);
        // The first request is in flight while the others are queued.
        link.writeToSocket(SystemMgmt::SysPing(), Urgency::Own);
        clock.advance(20ms);
    }

    /// Queues a read whose reply, silence and failure to leave go to `order` under `name`.
    bool read(const QString &name, const QString &request = SystemMgmt::SysGetPin())
    {
        return link.writeToSocket(
            request, Urgency::Own,
            [this, name](const XmlElement &reply) { order << name + (reply ? " answered" : " failed"); },
            [this, name] { order << name + " unanswered"; }, [this, name] { order << name + " unsent"; });
    }

    GenericSocket link{"127.0.0.1", gateway.port(), 10};
    EventLog<QString> sentEvents{link, SocketEvent::ON_REQUEST_SENT};
    EventLog<QString> unansweredEvents{link, SocketEvent::ON_REQUEST_UNANSWERED};
    EventLog<QString> unsentEvents{link, SocketEvent::ON_REQUEST_UNSENT};
    EventLog<XmlElement> messages{link, SocketEvent::ON_MSG_ARRIVED};
    QStringList order;
};

TEST_F(SharedReplies, EachAskerOfAJoinedReadGetsTheOneReplyInTurn)
{
    EXPECT_FALSE(read("first"));
    EXPECT_FALSE(read("other", SystemMgmt::SysGetTheme()));
    EXPECT_TRUE(read("second"));
    EXPECT_TRUE(read("third"));
    clock.advance(10 * REPLY_TIME);
    EXPECT_THAT(order, ElementsAre("first answered", "second answered", "third answered", "other answered"));
    EXPECT_THAT(gateway.server.methods(), ElementsAre("Sys_Ping", "Sys_GetPin", "Sys_GetTheme"));
    EXPECT_THAT(sentEvents.all(), ElementsAre("Sys_Ping", "Sys_GetPin", "Sys_GetTheme"));
}

TEST_F(SharedReplies, EachAskerOfAJoinedReadHearsItsSilence)
{
    gateway.server.faults.drop("Sys_GetPin");
    read("first");
    read("second");
    clock.advance(15s);
    EXPECT_THAT(order, ElementsAre("first unanswered", "second unanswered", "first failed", "second failed"));
    EXPECT_THAT(unansweredEvents.all(), ElementsAre("Sys_GetPin"));
    EXPECT_THAT(sentEvents.all(), ElementsAre("Sys_Ping", "Sys_GetPin"));
}

// A read without a continuation is answered through the event, which a continuation never raises.
TEST_F(SharedReplies, OnlyReadsThatAreAnsweredAlikeAreJoined)
{
    EXPECT_FALSE(link.writeToSocket(SystemMgmt::SysGetPin(), Urgency::Own));
    EXPECT_FALSE(read("continued"));
    EXPECT_TRUE(link.writeToSocket(SystemMgmt::SysGetPin(), Urgency::Own));
    clock.advance(10 * REPLY_TIME);
    EXPECT_THAT(order, ElementsAre("continued answered"));
    EXPECT_THAT(gateway.server.methods(), ElementsAre("Sys_Ping", "Sys_GetPin", "Sys_GetPin"));
    // The ping's and one pin's.
    EXPECT_EQ(messages.count(), 2);
}

// Still queued, it never left: nothing met silence.
TEST_F(SharedReplies, AJoinedReadThatTheLinkDropsFailsForEveryAskerAsUnsent)
{
    read("first");
    read("second");
    link.destroyGenericSocket();
    EXPECT_THAT(order, ElementsAre("first unsent", "second unsent", "first failed", "second failed"));
    EXPECT_THAT(unsentEvents.all(), ElementsAre("Sys_GetPin"));
    EXPECT_THAT(unansweredEvents.all(), testing::Not(testing::Contains("Sys_GetPin")));
}

} // namespace

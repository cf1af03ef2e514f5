/*
 * Checks the radio network commands of CommunicationsController: discovery, bindings, history
 * registration, topology tables and the register of devices. A test calls the controller, lets the
 * queued requests run with finishRequests(), and compares the events that came with what the
 * simulated gateway received or now holds. Faults set on the gateway's server are used up one per
 * request, in the order they were set, so that order has to match the order of the calls.
 */
#include "fixtures/CoreFixture.h"
#include "shared/controllers/NotificationsManager.h"

using namespace testing;

namespace {

using Events = VelluneCommunicationEvent;

class RadioNetworkTest : public CoreTest
{
protected:
    static constexpr auto TOPOLOGY_REQUEST = "Nwk_GetTableFromController";

    RadioNetworkTest()
    {
        gateway.addDevice({.address = 5, .model = "Vellune Coordinator"});
        gateway.addDevice({.address = 6, .model = "Vellune Coordinator"});
    }

    // Has to stay ahead of the two logs, which are built from it in order of declaration.
    CommunicationsController &app = communications();
    EventLog<QString> tables{app, Events::NETWORK_TOPOLOGY_ARRIVED};
    EventLog<QString> errors{app, Events::NETWORK_TOPOLOGY_ERROR};
};

TEST_F(RadioNetworkTest, ADiscoveryCountsDownAndEndsByItself)
{
    connectToGateway();
    const EventLog ticks(app, Events::DISCOVERY_TICK);
    const EventLog ends(app, Events::DISCOVERY_COMPLETE);
    app.startDeviceDiscovery(10, 65532);
    // A start during a running discovery is ignored: 4 s later the countdown stands at 10 - 4 = 6,
    // and the gateway has been sent the first call's values alone.
    app.startDeviceDiscovery(99, 0);
    clock.advance(4s);
    EXPECT_EQ(app.DiscoveryCurrentTime(), 6);
    EXPECT_EQ(NotificationsManager::Instance().Notifications().at(0).timeLeft(), 6000);

    clock.advance(60s);
    EXPECT_FALSE(app.InDiscovery());
    EXPECT_EQ(ticks.count(), 10);
    EXPECT_EQ(ends.count(), 1);
    EXPECT_THAT(sent("Node_PermitJoin"), ElementsAre(ElementsAre("65532", "10")));

    // A duration of 0 still counts down for one second in the app, while the gateway is sent the 0
    // as it is.
    app.startDeviceDiscovery(0, 0);
    EXPECT_EQ(app.DiscoveryCurrentTime(), 1);
    clock.advance(1s);
    EXPECT_FALSE(app.InDiscovery());
    EXPECT_EQ(ends.count(), 2);
    finishRequests();
    EXPECT_THAT(sent("Node_PermitJoin"), ElementsAre(ElementsAre("65532", "10"), ElementsAre("0", "0")));
}

TEST_F(RadioNetworkTest, StoppingADiscoveryClosesTheNetworkAndEndsItsNotice)
{
    connectToGateway();
    app.startDeviceDiscovery(250, 0);
    // 248 of the 250 s are left, so the closed network below is the work of the stop and not of
    // the time running out.
    clock.advance(2s);
    EXPECT_TRUE(gateway.isJoiningPermitted());
    app.stopDeviceDiscovery(0);
    finishRequests();

    EXPECT_FALSE(gateway.isJoiningPermitted());
    EXPECT_FALSE(app.InDiscovery());
    EXPECT_GT(NotificationsManager::Instance().Notifications().at(0).ended_date, 0);
}

TEST_F(RadioNetworkTest, ADiscoveryStartsAStoppedNetworkFirst)
{
    gateway.settings.radio.started = false;
    connectToGateway();
    // Drops the requests made while connecting, so that the method list below holds the
    // discovery's own.
    gateway.server.forgetRequests();
    app.startDeviceDiscovery(30, 0);
    // The discovery is not under way until the network has started; the permit to join goes out
    // after Nwk_Start.
    EXPECT_FALSE(app.InDiscovery());
    finishRequests();

    EXPECT_THAT(gateway.server.methods(), ElementsAre("Nwk_Start", "Node_PermitJoin"));
    EXPECT_EQ(gateway.settings.radio.channel, 11);
    EXPECT_TRUE(app.InDiscovery());
}

TEST_F(RadioNetworkTest, APendingDiscoveryDoesNotOutliveItsConnection)
{
    gateway.settings.radio.started = false;
    connectToGateway();
    // Leaves the discovery waiting for a network start that is never confirmed on this connection.
    gateway.server.faults.drop("Nwk_Start");
    app.startDeviceDiscovery(30, 0);
    finishRequests();

    connectToGateway();
    // This start succeeds on the new connection. If the old discovery were still pending, it would
    // open the network here.
    app.startControllerNetwork(20);
    finishRequests();
    EXPECT_THAT(sent("Node_PermitJoin"), IsEmpty());
}

TEST_F(RadioNetworkTest, BindsAndUnbinds)
{
    gateway.addDevice({.address = 26, .model = "QK-Switch"});
    gateway.addDevice({.address = 27, .model = "QK-Dimmer"});
    connectToGateway();
    const EventLog bindings(app, Events::BINDING_TABLE_ARRIVED);
    const BindingObject binding{
        .srcDeviceAddress = 26, .srcEndPoint = 1, .clusterID = 6, .dstDeviceAddress = 27, .dstEndPoint = 2};
    app.sendBindingRequest(binding);
    // Queued straight behind the binding, so the table that arrives must already hold it.
    app.getBindingTable(26);
    finishRequests();
    EXPECT_THAT(gateway.home.bindings, ElementsAre(sim::Binding{26, 1, 6, 27, 2}));
    EXPECT_THAT(bindings.last().Bindings, SizeIs(1));

    app.remove(binding);
    finishRequests();
    EXPECT_THAT(gateway.home.bindings, IsEmpty());
}

TEST_F(RadioNetworkTest, EachHistoryRegistrationGetsItsVerdict)
{
    gateway.addDevice({.address = 26, .model = "QK-Switch"});
    connectToGateway();
    const EventLog verdicts(app, Events::REGNODEHISTORY_ARRIVED);
    // The first registration is refused, the second fails and the third goes through, which gives
    // the verdicts false, false, true and leaves attribute 3 as the one stored.
    gateway.server.faults.refuse("Node_RegNodeHistory");
    gateway.server.faults.fail("Node_RegNodeHistory");
    for (const quint32 attribute : {1, 2, 3})
        app.registerNodeHistory(26, 1, 6, attribute);
    finishRequests();

    EXPECT_THAT(verdicts.all(), ElementsAre(false, false, true));
    EXPECT_THAT(gateway.home.histories, ElementsAre(sim::HistorySource{26, 1, 6, 3}));
}

TEST_F(RadioNetworkTest, TopologyIsCachedByCoordinator)
{
    connectToGateway();
    for (const quint32 coordinator : {5, 6}) {
        EXPECT_EQ(app.requestNetworkTopology(coordinator), std::nullopt);
        finishRequests();
    }
    ASSERT_EQ(tables.count(), 2);
    // With equal tables the cache checks below could not tell one coordinator from the other.
    ASSERT_NE(tables.all()[0], tables.all()[1]);
    EXPECT_EQ(app.requestNetworkTopology(5), tables.all()[0]);
    EXPECT_EQ(app.requestNetworkTopology(6), tables.all()[1]);
    // The false passes over the cache, so nothing is returned at once although this table is
    // known.
    EXPECT_EQ(app.requestNetworkTopology(6, false), std::nullopt);
}

// A read of a coordinator's table that is still queued answers a second asker as well, so each table that
// comes still tells whose it is.
TEST_F(RadioNetworkTest, TopologyReadsThatWaitTogetherGoOnce)
{
    connectToGateway();
    for (const quint32 coordinator : {5, 5, 6})
        app.requestNetworkTopology(coordinator, false);
    finishRequests();

    EXPECT_THAT(sent(TOPOLOGY_REQUEST), ElementsAre(ElementsAre("5"), ElementsAre("6")));
    ASSERT_EQ(tables.count(), 2);
    // Asking the cache shows under which coordinator each table was stored.
    EXPECT_EQ(app.requestNetworkTopology(5), tables.all()[0]);
    EXPECT_EQ(app.requestNetworkTopology(6), tables.all()[1]);
}

TEST_F(RadioNetworkTest, ALostTableDoesNotMakeTheNextOneItsOwn)
{
    connectToGateway();
    // The answer for coordinator 5 brings no table. The one that follows belongs to 6 and must not
    // be filed under 5, the older request.
    gateway.server.faults.answer(TOPOLOGY_REQUEST, {"0"});
    app.requestNetworkTopology(5);
    app.requestNetworkTopology(6);
    finishRequests();

    EXPECT_EQ(tables.count(), 1);
    EXPECT_EQ(app.requestNetworkTopology(5), std::nullopt);
}

TEST_F(RadioNetworkTest, ABadTopologyAnswerIsAnErrorAndIsNotCached)
{
    connectToGateway();
    // One bad answer for each round of the loop: an error code, JSON that is cut off, and a failed
    // request. A cached bad answer would show as a value returned in the next round.
    gateway.server.faults.answer(TOPOLOGY_REQUEST, {"2"});
    gateway.server.faults.answer(TOPOLOGY_REQUEST, {"[{\"tab"});
    gateway.server.faults.fail(TOPOLOGY_REQUEST);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(app.requestNetworkTopology(5), std::nullopt);
        finishRequests();
    }
    EXPECT_THAT(errors.all(), ElementsAre("Resource is busy", "The network topology could not be read.",
                                          "Network failure"));
    EXPECT_TRUE(tables.isEmpty());
}

TEST_F(RadioNetworkTest, RegistersAndDropsDevices)
{
    connectToGateway();
    const EventLog verdicts(app, Events::REGISTER_DEVICES_LIST_CHANGED);
    const EventLog lists(app, Events::REGISTER_DEVICES_LIST_ARRIVED);
    const QString address = "00124B0000000001";
    // The first drop fails and the second gets an empty answer; both count as false, so the key
    // registered before them is still in the table at the end. The failed read of the table
    // arrives as an empty optional.
    gateway.server.faults.fail("Node_DropNode");
    gateway.server.faults.answer("Node_DropNode", {});
    gateway.server.faults.fail("Node_GetApsLinkKeyTable");
    // The changes would go ahead of a read queued with them.
    app.getRegisterNodeTable(5);
    finishRequests();
    app.registerNode(5, address, "00112233445566778899AABBCCDDEEFF");
    app.dropNode(5, address);
    app.dropNode(5, address);
    app.getRegisterNodeTable(5);
    finishRequests();

    EXPECT_THAT(verdicts.all(), ElementsAre(true, false, false));
    EXPECT_THAT(lists.all(), ElementsAre(std::nullopt, Optional(Field(&RegisterTable::keys, SizeIs(1)))));
}

using NetworkSignalTest = CoreTest;

TEST_F(NetworkSignalTest, StartsAPendingDiscoveryAheadOfTheReply)
{
    web().serve(sim::WebServices::VERSION_FEATURES, R"(<data><version>99.0</version>
        <server_version version="1.0"><server_type type="Vellune Gateway">
        <feature name="network_started_signal"/></server_type></server_version></data>)");
    // The app has to start with the served feature list before it connects.
    restart(web().settings());
    gateway.settings.radio.started = false;
    connectToGateway();
    const EventLog started(communications(), Events::STARTED_NETWORK_SIGNAL);
    // Holds the reply back for 5 s so that the signal comes first. The 10 s at the end let the
    // reply in as well, and it must not permit joining a second time.
    gateway.server.faults.delay("Nwk_Start", 5s);
    communications().startDeviceDiscovery(30, 0);
    finishRequests();

    gateway.server.sendSignal("Nwk_NwkStarted", {"B"});
    clock.settle();
    EXPECT_TRUE(communications().InDiscovery());
    EXPECT_THAT(started.all(), ElementsAre("B"));
    clock.advance(10s);
    EXPECT_THAT(sent("Node_PermitJoin"), SizeIs(1));
}

} // namespace

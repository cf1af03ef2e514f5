/*
 * Follows ComponentTemplate from a user's change to the frames a simulated device receives and
 * back to the value a control draws. A test reads or changes a component, moves the clock to just
 * before and just after a deadline, and takes the frames sent since it last took them. Covered are
 * the read-back after a change, the cache of reports, retries and timeouts, the PIN on locks, and
 * the single command that may wait for a reconnection. Many tests first switch off the device's
 * own reports or mute it, so that a value can come from one source only.
 */
#include "fixtures/DeviceFixture.h"
#include "shared/UserMessages.h"
#include "shared/controllers/CommunicationsController.h"
#include "simulator/devices/networked/HueLight.h"
#include "simulator/devices/networked/TcpLight.h"
#include "simulator/devices/zigbee/Dimmer.h"
#include "support/EventLog.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto SWITCH = "QK-Switch";
constexpr auto DIMMER = "QK-Dimmer";
// The frames start with endpoint and cluster, and the payload follows the colon. The two reads
// differ in the cluster alone, 6 for the switch and 8 for the level.
constexpr auto READ_SWITCH = "1/6 92 00: 01 00 00";
constexpr auto READ_LEVEL = "1/8 92 00: 01 00 00";
constexpr auto TURN_ON = "1/6 12 01:";
/// A read that nothing is ahead of leaves within this, on one of the link's ticks: its waits count from then.
constexpr Milliseconds LINK_TICK = 20ms;

/// Gives the first byte of any frame. Command 11 only acknowledges, and values above 99 belong to a zone.
class ZoneProcessor : public ValueProcessor
{
public:
    using ValueProcessor::ValueProcessor;

    QVariant processClusterResponse(const ClusterObject &frame) override
    {
        return int(frame.payload.value(0));
    }
    bool carriesState(const ClusterObject &frame) const override { return frame.cmdID != 11; }

    std::optional<QString> cachePrefixOf(const QVariant &decoded) const override
    {
        // 105 / 100 gives the prefix "1", while 7 belongs to no zone and gets none.
        return decoded.toInt() > 99 ? std::optional(QString::number(decoded.toInt() / 100)) : std::nullopt;
    }

    // Counts the reads that the cache did not answer, since readCommand() is reached by those and
    // then sends nothing.
    int reads = 0;

protected:
    std::optional<Command> readCommand(const ReadRequest &) override
    {
        ++reads;
        return std::nullopt;
    }
};

class ComponentTemplateTest : public DeviceFixture
{
protected:
    /// A gateway that is gone, with the app's own attempts to get it back used up.
    void loseGateway()
    {
        gateway.server.setOnline(false);
        clock.advance(120s);
        // A failed ASSERT leaves this helper but not the test that called it, which goes on to its
        // next line.
        ASSERT_FALSE(CommunicationsController::Instance().IsConnected());
    }

    void reconnect()
    {
        gateway.server.setOnline(true);
        // The app's own attempts may be used up by now, so the connection is asked for explicitly.
        CommunicationsController::Instance().connectToAvailableConnections();
        clock.advance(10s);
        ASSERT_TRUE(CommunicationsController::Instance().IsConnected());
    }
};

TEST_F(ComponentTemplateTest, SendsAChangeAndReadsItBack)
{
    ComponentTemplate &lamp = component(SWITCH, "Switch");
    // Without reports of its own, the switch makes its new state known through the read-back
    // alone.
    simulated<sim::Switch>(SWITCH).setReporting(false);
    EXPECT_EQ(read(lamp), false);
    EXPECT_THAT(takeFrames(SWITCH), ElementsAre(READ_SWITCH));

    EXPECT_TRUE(lamp.updateValue({.value = "on_val"}));
    // The read-back has not left at 899 ms and is answered by 999 ms. In between the old value is
    // gone and the new one unknown, so the processed value is invalid.
    clock.advance(899ms);
    EXPECT_THAT(takeFrames(SWITCH), ElementsAre(TURN_ON));
    EXPECT_EQ(lamp.getProcessedValue(), QVariant());

    clock.advance(100ms);
    EXPECT_THAT(takeFrames(SWITCH), ElementsAre(READ_SWITCH));
    EXPECT_EQ(control(lamp).drawn, true);
}

TEST_F(ComponentTemplateTest, AChangeIsUnderWayUntilItsReadBackIsAnswered)
{
    ComponentTemplate &lamp = component(SWITCH, "Switch");
    simulated<sim::Switch>(SWITCH).setReporting(false);
    read(lamp);
    lamp.updateValue({.value = "on_val"});
    clock.advance(899ms);
    EXPECT_TRUE(lamp.isChangeUnderWay());
    clock.advance(100ms);
    EXPECT_FALSE(lamp.isChangeUnderWay());

    // A device that never answers holds a change up for a while only, and is shown as it was told last.
    simulated(SWITCH).setMuted(true);
    const EventLog arrivals(lamp, ComponentTemplate::CLUSTER_DATA_ARRIVED);
    lamp.updateValue({.value = "off_val"});
    // One millisecond short of the delay before the read-back plus one period of silence. The next
    // link tick ends the wait and raises exactly one more arrival, which lets the controls draw
    // the last known state.
    clock.advance(ComponentTemplate::READ_BACK_DELAY + ComponentTemplate::RETRY_PERIOD - 1ms);
    EXPECT_TRUE(lamp.isChangeUnderWay());
    const qsizetype heard = arrivals.count();
    clock.advance(LINK_TICK);
    EXPECT_FALSE(lamp.isChangeUnderWay());
    EXPECT_EQ(arrivals.count(), heard + 1);

    // A change that waits for a reconnection is on its way; one that no gateway takes is not.
    loseGateway();
    lamp.updateValue({.value = "on_val"});
    EXPECT_TRUE(lamp.isChangeUnderWay());
    // The command above already holds the one place for a waiting command, so this one is lost at
    // once.
    lamp.updateValue({.value = "off_val"});
    EXPECT_FALSE(lamp.isChangeUnderWay());
}

// On a slow link the change goes ahead of the read that waits, and its read-back joins that read: the one
// answer ends the change.
TEST_F(ComponentTemplateTest, AReadBackThatJoinsAWaitingReadIsAnsweredWithIt)
{
    ComponentTemplate &lamp = component(SWITCH, "Switch");
    simulated<sim::Switch>(SWITCH).setReporting(false);
    read(lamp);
    takeFrames(SWITCH);
    gateway.server.setLatency(2s);
    lamp.requestInitialState({.skip_cache = true});
    // Lets the first read leave. The second one then has to wait in the queue, where the change
    // overtakes it and the read-back can join it.
    clock.advance(20ms);
    lamp.requestInitialState({.skip_cache = true});
    lamp.updateValue({.value = "on_val"});
    // Three frames at 2 s each take about 6 s. A read-back of its own would show as a fourth
    // frame.
    clock.advance(6500ms);
    EXPECT_THAT(takeFrames(SWITCH), ElementsAre(READ_SWITCH, TURN_ON, READ_SWITCH));
    EXPECT_FALSE(lamp.isChangeUnderWay());
    EXPECT_EQ(lamp.getProcessedValue(), true);
}

// Two controls of one endpoint read the same frame: the read-back of one joins the other's read, still
// queued behind the change, and the change is under way until that read is answered.
TEST_F(ComponentTemplateTest, AReadBackThatJoinsAnotherComponentsReadWaitsForItsAnswer)
{
    defineModel(SWITCH, components(componentXml("Switch", SWITCH_PROCESSOR)
                                   + componentXml("Shown", SWITCH_PROCESSOR)));
    ComponentTemplate &lamp = component(SWITCH, "Switch");
    ComponentTemplate &shown = component(SWITCH, "Shown");
    simulated<sim::Switch>(SWITCH).setReporting(false);
    read(lamp);
    takeFrames(SWITCH);
    gateway.server.setLatency(2s);
    lamp.updateValue({.value = "on_val"});
    clock.advance(20ms);
    shown.requestInitialState({.skip_cache = true});
    // The change holds the link for 2 s and the shared read for 2 more, so the answer comes about
    // 4 s in. The check after 3 further seconds falls just before it and the last one after it.
    clock.advance(ComponentTemplate::READ_BACK_DELAY);
    EXPECT_TRUE(lamp.isChangeUnderWay());
    clock.advance(3s);
    EXPECT_TRUE(lamp.isChangeUnderWay());
    clock.advance(1s);
    EXPECT_THAT(takeFrames(SWITCH), ElementsAre(TURN_ON, READ_SWITCH));
    EXPECT_FALSE(lamp.isChangeUnderWay());
    EXPECT_EQ(lamp.getProcessedValue(), true);
}

TEST_F(ComponentTemplateTest, ReadsBackOnlyTheChangedProcessorAndNeverFromTheCache)
{
    ComponentTemplate &dimmer = component(DIMMER, "Dimmer");
    read(dimmer);
    EXPECT_THAT(takeFrames(DIMMER), ElementsAre(READ_LEVEL, READ_SWITCH));

    change(dimmer, {.value = 100});
    // The level was read a moment ago, so a second READ_LEVEL shows that the cache was passed
    // over. READ_SWITCH is absent because the switch's processor was not the one changed.
    EXPECT_THAT(takeFrames(DIMMER), ElementsAre("1/8 12 04: FF FF FF", READ_LEVEL));
    EXPECT_EQ(dimmer.getProcessedValue(), 100);
    EXPECT_EQ(dimmer.getProcessedValue("Switch"), true);
    EXPECT_EQ(dimmer.Description2(), "100% ");
    EXPECT_EQ(dimmer.AdditionalData().value("Level").glow_strength, 1);
}

TEST_F(ComponentTemplateTest, DimsNetworkedLights)
{
    ComponentTemplate &hue = component("Hue Light", "Light");
    change(hue, {.value = 50});
    // 50 percent becomes level 127 on this light and comes back as 50. The TCP light below takes
    // the percentage unchanged.
    EXPECT_EQ(simulated<sim::HueLight>("Hue Light").level(), 127);
    EXPECT_EQ(hue.getProcessedValue(), 50);

    ComponentTemplate &tcp = component("TCP Light", "Light");
    change(tcp, {.value = 40});
    EXPECT_EQ(simulated<sim::TcpLight>("TCP Light").level(), 40);
    EXPECT_EQ(tcp.getProcessedValue(), 40);
}

TEST_F(ComponentTemplateTest, FollowsTheModelsReadBackDelayAndTheCallersOptions)
{
    defineModel(SWITCH, components(componentXml("Switch", SWITCH_PROCESSOR, "auto_request_delay='5'")));
    ComponentTemplate &lamp = component(SWITCH, "Switch");

    lamp.updateValue({.value = "on_val"}, {.auto_request_initial_state = false});
    // Far beyond the model's 5 s delay, so a read-back that was merely late would still show up.
    clock.advance(60s);
    EXPECT_THAT(takeFrames(SWITCH), ElementsAre(TURN_ON));

    // No processor has this name, so no command goes out, yet the call returns true and the
    // read-back still follows after the model's 5 s.
    EXPECT_TRUE(lamp.updateValue({.value = "off_val"}, {.value_processor_name = "Nobody"}));
    clock.advance(4999ms);
    EXPECT_THAT(takeFrames(SWITCH), IsEmpty());
    clock.advance(100ms);
    EXPECT_THAT(takeFrames(SWITCH), ElementsAre(READ_SWITCH));
}

TEST_F(ComponentTemplateTest, TakesOnlyWellFormedReportsOfItsOwn)
{
    ComponentTemplate &lamp = component(SWITCH, "Switch");
    device(DIMMER);
    const EventLog changes(control(lamp), TestControl::CHANGE);

    // Four reports that are not the lamp's: from another device, from another endpoint, from
    // another cluster, and one that lacks the last payload byte the others carry.
    simulated<sim::Dimmer>(DIMMER).setOn(true);
    simulated(SWITCH).send({.endpoint = 2, .cluster = 6, .command = 10, .payload = {0, 0, 0x10, 1}});
    simulated(SWITCH).send({.cluster = 7, .command = 10, .payload = {0, 0, 0x10, 1}});
    simulated(SWITCH).send({.cluster = 6, .command = 10, .payload = {0, 0, 0x10}});
    clock.settle();
    EXPECT_EQ(changes.count(), 0);

    // A proper report does get through, which shows that the zero above is not due to a control
    // that hears nothing.
    simulated<sim::Switch>(SWITCH).setOn(true);
    clock.settle();
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(control(lamp).drawn, true);
}

TEST_F(ComponentTemplateTest, TheCacheAnswersUntilItsFirstExpiry)
{
    ComponentTemplate &lamp = component(SWITCH, "Switch");
    read(lamp);
    takeFrames(SWITCH);

    clock.advance(20s);
    // Forgets the values held by the component but not the cached reports, so the read that
    // follows can still be answered without a frame.
    lamp.resetResponses();
    EXPECT_EQ(read(lamp), false);
    EXPECT_THAT(takeFrames(SWITCH), IsEmpty());

    // 26 s after the first read the cache has expired, though it still answered at 20 s. The first
    // read here fills it again; the next two send frames because one skips the cache and the other
    // asks for a different context.
    clock.advance(6s);
    read(lamp);
    read(lamp, {.skip_cache = true});
    read(lamp, {.data = {.context = "configuration"}});
    EXPECT_THAT(takeFrames(SWITCH), ElementsAre(READ_SWITCH, READ_SWITCH, READ_SWITCH));
}

TEST_F(ComponentTemplateTest, AReadThatTheCacheAnswersIsOver)
{
    ComponentTemplate &lamp = component(SWITCH, "Switch");
    const EventLog starts(control(lamp), TestControl::START_CLUSTER_REQUEST);
    const EventLog timeouts(control(lamp), TestControl::CLUSTER_RESPONSE_TIMEOUT);
    read(lamp);
    takeFrames(SWITCH);

    // The device has gone, but the row is built again while its state is fresh.
    clock.advance(5s);
    // With the device silent, the cache is the only source left for the false below.
    simulated(SWITCH).setMuted(true);
    EXPECT_EQ(read(lamp), false);
    // Long enough for all repetitions and a timeout, if the read were still open. The cached read
    // does announce a start, hence two starts in all.
    clock.advance(120s);
    EXPECT_THAT(takeFrames(SWITCH), IsEmpty());
    EXPECT_EQ(starts.count(), 2);
    EXPECT_EQ(timeouts.count(), 0);
}

TEST_F(ComponentTemplateTest, CachesEachZoneApartAndNoMereAcknowledgement)
{
    defineModel(SWITCH, components(componentXml("Zones", {})));
    ComponentTemplate &zones = component(SWITCH, "Zones");
    // The component takes over the processor, and the reference to its counter below is valid as
    // long as the component keeps it.
    zones.addValueProcessor(std::make_unique<ZoneProcessor>(ProcessorModel{.name = "Zone"}, zones));
    const int &reads = dynamic_cast<ZoneProcessor &>(*zones.processor()).reads;

    // Command 11 sets the value 7 but is not cached, so the read below reaches the processor. The
    // 105 that comes later belongs to zone 1 and does not replace the 7.
    zones.processClusterResponse({.cmdID = 11, .payload = {7}});
    zones.processClusterResponse({.payload = {105}});
    EXPECT_EQ(read(zones), 7);
    EXPECT_EQ(reads, 1);

    zones.resetResponses();
    // Zone 1 finds its 105 in the cache and the count stays at 1. Zone 2 has nothing cached, so
    // the count rises to 2 and the value is invalid.
    EXPECT_EQ(read(zones, {.data = {.context = "timer", .cache_prefix = "1"}}), 105);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(read(zones, {.data = {.context = "timer", .cache_prefix = "2"}}), QVariant());
    EXPECT_EQ(reads, 2);
}

TEST_F(ComponentTemplateTest, RepeatsAnUnansweredReadThreeTimesAndTimesOut)
{
    ComponentTemplate &lamp = component(SWITCH, "Switch");
    const EventLog starts(control(lamp), TestControl::START_CLUSTER_REQUEST);
    const EventLog timeouts(control(lamp), TestControl::CLUSTER_RESPONSE_TIMEOUT);
    simulated(SWITCH).setMuted(true);

    control(lamp).initializeState(TestControl::DEVICE_STATE);
    // Three periods of silence make 45 s. Just before that the read and two repetitions have gone
    // out; the third repetition brings the total to four frames, and the 120 s below bring no
    // fifth.
    clock.advance(44999ms);
    EXPECT_EQ(takeFrames(SWITCH).size(), 3);
    EXPECT_EQ(timeouts.count(), 0);
    // Each wait counts from a frame's departure, which can be up to one tick late, so the delays
    // of all rounds are allowed for.
    clock.advance(ComponentTemplate::RETRY_COUNT * LINK_TICK);
    EXPECT_EQ(timeouts.count(), 1);
    clock.advance(120s);
    EXPECT_EQ(takeFrames(SWITCH).size(), 1);
    EXPECT_EQ(starts.count(), 4);

    read(lamp);
    // The first frame meets silence and its repetition is answered, which makes two frames and
    // adds no timeout.
    simulated(SWITCH).setMuted(false);
    clock.advance(120s);
    EXPECT_EQ(takeFrames(SWITCH).size(), 2) << "an answer ends the retries";
    EXPECT_EQ(timeouts.count(), 1);
}

// The user's commands go ahead of the reads, and a read waits behind them as long as they take: it has met
// no silence until it leaves, and neither its repetitions nor a change's wait count before that.
TEST_F(ComponentTemplateTest, AReadCountsItsWaitsFromWhenItLeaves)
{
    ComponentTemplate &lamp = component(SWITCH, "Switch");
    const EventLog timeouts(control(lamp), TestControl::CLUSTER_RESPONSE_TIMEOUT);
    simulated<sim::Switch>(SWITCH).setReporting(false);
    read(lamp);
    takeFrames(SWITCH);
    gateway.server.setLatency(2s);
    // Each command holds the link for the 2 s of latency, so the count sets how long a read has to
    // wait behind them.
    const auto queueCommands = [&lamp](int count) {
        for (int i = 0; i < count; ++i)
            CommunicationsController::Instance().identifyDevice(lamp.ParentExtendedDevice().deviceAddress);
    };

    // 60 s of commands, then a change whose read-back waits behind them.
    queueCommands(29);
    lamp.updateValue({.value = "on_val"});
    // 29 commands and the change take 30 x 2 = 60 s. At 59 s the read-back is still queued, and by
    // 63 s it has left and been answered.
    clock.advance(59s);
    EXPECT_TRUE(lamp.isChangeUnderWay());
    EXPECT_TRUE(lamp.isReading());
    EXPECT_EQ(timeouts.count(), 0);
    clock.advance(4s);
    EXPECT_EQ(takeFrames(SWITCH).filter(READ_SWITCH).size(), 1);
    EXPECT_FALSE(lamp.isChangeUnderWay());
    EXPECT_EQ(lamp.getProcessedValue(), true);

    // A read that is sent and meets silence is repeated three times, a period after each leaves.
    simulated(SWITCH).setMuted(true);
    queueCommands(30);
    // Otherwise the cache could answer the read and nothing would be sent.
    lamp.forgetCachedReports();
    lamp.requestInitialState();
    clock.advance(59s);
    EXPECT_TRUE(lamp.isReading());
    EXPECT_EQ(timeouts.count(), 0);
    // Moves on until the queue is empty, which is when the read has left and its waits begin. The
    // limit of 100 steps, 10 s in all, turns a queue that never empties into a failure instead of
    // an endless loop.
    for (int ticks = 0; !CommunicationsController::Instance().queuedRequests().isEmpty(); ++ticks) {
        ASSERT_LT(ticks, 100);
        clock.advance(100ms);
    }
    clock.advance(3 * ComponentTemplate::RETRY_PERIOD - 1s);
    EXPECT_EQ(timeouts.count(), 0);
    EXPECT_EQ(takeFrames(SWITCH).filter(READ_SWITCH).size(), 3);
    clock.advance(2s);
    EXPECT_EQ(timeouts.count(), 1);
    EXPECT_FALSE(lamp.isReading());
}

TEST_F(ComponentTemplateTest, ALockNeedsThePinUnlessTheGatewayIsKnownToHaveNone)
{
    defineModel(SWITCH, components(componentXml(
                            "Lock", "<ValueProcessor type='DoorLockValueProcessor' cluster_id='257'/>")));
    ComponentTemplate &lock = component(SWITCH, "Lock");
    EXPECT_TRUE(lock.updateValue({.value = "on_val"}, {.auto_request_initial_state = false}));
    clock.advance(1s);
    takeFrames(SWITCH);

    gateway.settings.pinDigest = QString(40, 'a');
    CommunicationsController::Instance().connectToAvailableConnections(true);
    // Until the new connection has told whether there is a PIN, the lock is treated as if there
    // were one. The refusals are final: the frames checked below show that neither command is sent
    // later.
    EXPECT_FALSE(lock.updateValue({.value = "on_val"})) << "not known yet";
    clock.advance(10s);
    EXPECT_FALSE(lock.updateValue({.value = "on_val"}));
    clock.advance(10s);
    EXPECT_THAT(takeFrames(SWITCH), IsEmpty());

    // The caller can lift the block for a single command, and the lock then opens the way to the
    // device although the PIN is still set.
    EXPECT_TRUE(lock.updateValue({.value = "on_val"}, {.pin_block = false}));
    clock.advance(500ms);
    EXPECT_THAT(takeFrames(SWITCH), ElementsAre("1/257 12 01:"));
}

TEST_F(ComponentTemplateTest, OnlyTheFirstCommandWaitsForAReconnection)
{
    ComponentTemplate &lamp = component(SWITCH, "Switch");
    ComponentTemplate &dimmer = component(DIMMER, "Dimmer");
    loseGateway();
    // The gateway is back, but the app has given up trying, so it is the lamp's command that
    // starts the reconnection. The dimmer's command finds the waiting place taken and is lost.
    gateway.server.setOnline(true);

    lamp.updateValue({.value = "on_val"}, {.auto_request_initial_state = false});
    dimmer.updateValue({.value = 100}, {.auto_request_initial_state = false});
    clock.advance(10s);
    EXPECT_THAT(takeFrames(SWITCH), ElementsAre(TURN_ON));
    EXPECT_THAT(takeFrames(DIMMER), IsEmpty());
}

TEST_F(ComponentTemplateTest, AFailedReconnectionDropsTheCommandAndAllowsAnother)
{
    ComponentTemplate &lamp = component(SWITCH, "Switch");
    // Both rounds let a waiting command's reconnection fail. The first then reconnects by hand and
    // expects no frame; the second gives a new command and expects that one alone, so the failure
    // must have freed the waiting place.
    for (const bool byCommand : {false, true}) {
        loseGateway();
        lamp.updateValue({.value = "on_val"}, {.auto_request_initial_state = false});
        clock.advance(120s);
        if (byCommand) {
            gateway.server.setOnline(true);
            lamp.updateValue({.value = "off_val"}, {.auto_request_initial_state = false});
            clock.advance(10s);
            EXPECT_THAT(takeFrames(SWITCH), ElementsAre("1/6 12 00:"));
        } else {
            reconnect();
            EXPECT_THAT(takeFrames(SWITCH), IsEmpty());
        }
    }
}

// No gateway took the change, so the device is as it was: nothing waits for its answer, and the user hears
// that it is the connection. A command is lost when another waits already, or when the reconnection fails.
TEST_F(ComponentTemplateTest, ACommandThatNoGatewayTakesLeavesTheLastKnownState)
{
    ComponentTemplate &lamp = component(SWITCH, "Switch");
    ComponentTemplate &dimmer = component(DIMMER, "Dimmer");
    for (const bool anotherWaits : {true, false}) {
        ASSERT_EQ(read(lamp), false);
        loseGateway();
        takeFrames(SWITCH);
        EventLog messages(UserMessages::Instance(), UserMessages::SHOW);
        EventLog timeouts(lamp, ComponentTemplate::CLUSTER_RESPONSE_TIMEOUT);
        if (anotherWaits)
            dimmer.updateValue({.value = 100}, {.auto_request_initial_state = false});
        lamp.updateValue({.value = "on_val"});
        // When the dimmer's command waits, the lamp's is lost at once and its value stays.
        // Otherwise the lamp's own command waits, and its value is unknown until the reconnection
        // fails.
        EXPECT_EQ(lamp.getProcessedValue().isValid(), anotherWaits);
        clock.advance(120s);
        EXPECT_EQ(lamp.getProcessedValue(), false);
        EXPECT_EQ(control(lamp).drawn, false);
        EXPECT_FALSE(lamp.isReading());
        EXPECT_TRUE(timeouts.isEmpty());
        // The dimmer's command, which waited, is told once its reconnection fails.
        EXPECT_EQ(messages.count(), anotherWaits ? 2 : 1);
        EXPECT_EQ(messages.last().text, "No connection active, please connect first.");
        // The next round begins with a read, which needs the gateway back.
        reconnect();
        EXPECT_THAT(takeFrames(SWITCH), IsEmpty());
    }
}

TEST_F(ComponentTemplateTest, ChoosingAGatewayDropsAWaitingCommand)
{
    ComponentTemplate &lamp = component(SWITCH, "Switch");
    loseGateway();
    gateway.server.setOnline(true);
    lamp.updateValue({.value = "on_val"}, {.auto_request_initial_state = false});
    // Even a connection to the same gateway drops the command when it is chosen explicitly rather
    // than made for the command's sake.
    connectToGateway();
    EXPECT_THAT(takeFrames(SWITCH), IsEmpty());
}

TEST_F(ComponentTemplateTest, AWaitingCommandNeverReachesAnotherGateway)
{
    ComponentTemplate &lamp = component(SWITCH, "Switch");
    const Connection home = communications().CurrentConnection().value();
    sim::Gateway other;
    Connection moved = home;
    moved.LocalPort = other.port();

    const auto turnOn = [&] { lamp.updateValue({.value = "on_val"}, {.auto_request_initial_state = false}); };
    // Three ways to end up at the other gateway: a direct connection while the command waits, a
    // saved connection that already points there when the command is given, and a connection
    // already being made when it is given.
    const std::function<void()> routes[] = {
        [&] {
            turnOn();
            communications().connect("127.0.0.1", other.port(), home.Password, 10);
        },
        [&] {
            addConnection(moved);
            turnOn();
        },
        [&] {
            addConnection(moved);
            communications().connectToAvailableConnections();
            turnOn();
        },
    };
    for (const auto &leadElsewhere : routes) {
        // Saves the home address again, since the last two routes save the other gateway's port.
        addConnection(home);
        connectToGateway();
        communications().closeConnection();
        other.server.forgetRequests();
        leadElsewhere();
        clock.advance(10s);
        // Shows that the app did reach the other gateway; without this the missing command would
        // prove nothing.
        EXPECT_THAT(other.server.methods(), testing::Contains("Sys_GetFWVersion"));
        EXPECT_THAT(other.server.methods(), testing::Not(testing::Contains("Node_ClusterCommand")));
    }
}

TEST_F(ComponentTemplateTest, LeavingTheScreenWithdrawsAWaitingCommand)
{
    ComponentTemplate &lamp = component(SWITCH, "Switch");
    loseGateway();
    gateway.server.setOnline(true);
    lamp.updateValue({.value = "on_val"}, {.auto_request_initial_state = false});
    // The gateway is reachable again, so without this call the command would go out on the
    // reconnection.
    lamp.removed();
    reconnect();
    EXPECT_THAT(takeFrames(SWITCH), IsEmpty());
}

TEST_F(ComponentTemplateTest, AControlBelongsToTheScreenThatTookItLast)
{
    ComponentTemplate &lamp = component(SWITCH, "Switch");
    TestControl &toggle = control(lamp);
    simulated(SWITCH).setMuted(true);
    QObject row;
    auto editor = std::make_unique<QObject>();

    toggle.addToStage(&row);
    toggle.setCurrentState(TestControl::EFFECT_STATE);
    toggle.addToStage(editor.get());
    // The second addToStage() takes the control off the first screen by itself, hence "removed"
    // with no call for it. "created" appears once, so moving does not build the control again.
    EXPECT_THAT(toggle.calls, ElementsAre("enter Device", "draw Device", "created", "added", "enter Effect",
                                          "removed", "draw Effect", "added"));

    toggle.initializeState(std::nullopt);
    // The row no longer holds the control, so its late removal must not end the read that the
    // editor's screen started.
    toggle.removeFromStage(&row);
    EXPECT_TRUE(lamp.isReading());

    // Destroying the screen takes the control off without removeFromStage(), and the repetitions
    // stop with it.
    editor.reset();
    EXPECT_FALSE(toggle.isOnStage());
    clock.advance(60s);
    EXPECT_EQ(takeFrames(SWITCH).size(), 1) << "no retries off the screen";
}

} // namespace

#include "journeys/harness/Journey.h"
#include "simulator/SampleHome.h"
#include "simulator/devices/zigbee/Switch.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

constexpr int ATTRIBUTE_ACCESS = 0x80;

/// The gateway takes one request at a time, so over a remote link or to a busy gateway the order of the
/// app's queue is what the user feels.
class SlowLinkJourney : public Journey
{
protected:
    quint16 addressOf(const QString &device) const { return gateway.device(device).node.address; }

    /// The frames that the device has been sent, reads as well as commands.
    QList<sim::Request> framesTo(const QString &device, bool reads) const
    {
        QList<sim::Request> frames;
        for (const sim::Request &request : gateway.server.requests("Node_ClusterCommand")) {
            const QStringList values = request.values();
            const bool read = values.value(0).toInt() & ATTRIBUTE_ACCESS;
            if (values.value(1).toInt() == addressOf(device) && read == reads)
                frames.append(request);
        }
        return frames;
    }

    /// Waits for the device's first command, and gives when it reached the gateway.
    Milliseconds commandReceived(const QString &device, Milliseconds limit)
    {
        waitUntil([&] { return !framesTo(device, false).isEmpty(); }, limit);
        return framesTo(device, false).first().received;
    }

    /// Lets time pass, a tenth of a second at a time, as a screen is drawn, and notes each new state that
    /// the device's row tells, "busy" or not.
    QStringList watchRow(const QString &device, Milliseconds duration)
    {
        QStringList shown;
        for (Milliseconds passed{0}; passed < duration; passed += 100ms) {
            clock.advance(100ms);
            settle();
            const QString state =
                textOf(device + " > device_state") + (sees(device + " > Busy") ? " busy" : "");
            if (shown.isEmpty() || shown.last() != state)
                shown << state;
        }
        return shown;
    }
};

// Switched off while the room's other rows are still read, the lamp's command goes out next: it waits only
// for the request in flight and its tick. The lamp's own read that waited goes after it, and tells it off.
TEST_P(SlowLinkJourney, ATapGoesOutAheadOfTheReadsOfTheRows)
{
    constexpr Milliseconds REPLY = 1500ms;
    startInSampleHome();
    gateway.server.setLatency(REPLY);
    tap("tile_group > Living Room");
    waitUntil([&] { return textOf("Floor lamp > device_state") == "On"; });
    gateway.server.forgetRequests();
    tap("Floor lamp > toggle_button_device");
    const Milliseconds tapped = Clock::elapsed();
    const QStringList shown = watchRow("Floor lamp", 8 * REPLY);

    EXPECT_LE(commandReceived("Floor lamp", 0s) - tapped, REPLY * 3 / 2);
    EXPECT_FALSE(gateway.device<sim::Switch>("Floor lamp").isOn());
    // Other rows' reads were queued before the tap, and went after it.
    EXPECT_THAT(gateway.server.requests(), SizeIs(testing::Gt(2)));
    EXPECT_EQ(shown.last(), "Off");
    EXPECT_THAT(shown.mid(shown.indexOf("On busy")), Not(testing::Contains("On")))
        << shown.join(", ").toStdString();
}

// A row that has not heard from its device yet takes a tap all the same, and sends it ahead of the reads.
TEST_P(SlowLinkJourney, ATapOnARowThatIsStillReadingIsSent)
{
    constexpr Milliseconds REPLY = 2s;
    startInSampleHome();
    gateway.server.setLatency(REPLY);
    tap("tile_group > Kitchen");
    clock.advance(300ms);
    settle();
    ASSERT_EQ(textOf("Coffee maker > device_state"), "Reading...");
    gateway.server.forgetRequests();
    tap("Coffee maker > toggle_button_device");
    const Milliseconds tapped = Clock::elapsed();
    EXPECT_LE(commandReceived("Coffee maker", 20s) - tapped, REPLY * 3 / 2);
    waitUntil([&] { return textOf("Coffee maker > device_state") == "On"; });
    EXPECT_TRUE(gateway.device<sim::Switch>("Coffee maker").isOn());
}

// Each of these reads its meter once after a switch command, however many of the device's readers ask.
TEST_P(SlowLinkJourney, AMeteredDevicesReadBackGoesOnce)
{
    startInSampleHome();
    for (const char *device : {"TV plug", "Pool pump", "Water heater"}) {
        SCOPED_TRACE(device);
        openDevice(device);
        tap("back_button");
        showDevice(device);
        gateway.server.forgetRequests();
        tap(QString(device) + " > toggle_button_device");
        clock.advance(5s);
        settle();
        QStringList reads;
        for (const sim::Request &request : framesTo(device, true))
            reads << request.values().join(',');
        EXPECT_THAT(reads, Not(IsEmpty()));
        EXPECT_EQ(QSet(reads.begin(), reads.end()).size(), reads.size()) << reads.join(" ").toStdString();
    }
}

// The meter's components all give up at the same time, and one request for its key is enough.
TEST_P(SlowLinkJourney, ASilentAuthenticatedMeterIsAskedForItsKeyOnce)
{
    sim::installSampleHome(gateway);
    gateway.device("Water heater").setMuted(true);
    startConnected();
    tap("tile_group > Garage");
    clock.advance(60s);
    settle();
    EXPECT_THAT(sent("Node_PartnerKeyRequest"),
                ElementsAre(ElementsAre(QString::number(addressOf("Water heater")))));
}

IN_BOTH_LAYOUTS(SlowLinkJourney);

} // namespace

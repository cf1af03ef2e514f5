/*
 * Checks the simulator itself: how a simulated ZigBee device answers raw frames, whether its
 * models appear in the model reference, and whether the sample and generated homes are consistent.
 * The frame test talks to a small device that records what it sends; the home tests install a home
 * into a gateway and walk its areas, devices or wizards.
 */
#include "platform/Xml.h"
#include "simulator/Gateway.h"
#include "simulator/GeneratedHome.h"
#include "simulator/SampleHome.h"
#include "simulator/devices/Catalogue.h"
#include "simulator/devices/zigbee/ZigBeeDevice.h"
#include "support/Printers.h"
#include "support/TestClock.h"

#include <QFile>

#include <gmock/gmock.h>

using namespace sim;
using namespace testing;

namespace {

// Listens to its own FRAME_SENT and collects the answers. Taking them empties the collection, so
// the answers to one request do not show up under the next.
class Probe : public ZigBeeDevice
{
public:
    static constexpr Attribute TEMPERATURE{0x0402, 0x0000, DataType::Int16};
    // The test reads this with mode D2 and two extra leading bytes, which the answer repeats; a
    // plain 92 read gets status 86.
    static constexpr Attribute TRIM{0x0402, 0x0100, DataType::UInt8, 1, true};

    Probe()
    {
        define(TEMPERATURE, -250);
        define(TRIM, 7);
        subscribe(FRAME_SENT, this,
                  [this](const Frame &frame) { m_sent << Bytes{frame.command} + frame.payload; });
    }

    /// Each answer as its command, then its payload.
    QList<Bytes> ask(quint8 mode, quint8 command, const Bytes &payload)
    {
        // The answers are taken straight after this call, so they must have been sent by the time
        // it returns.
        receive({mode, 1, TEMPERATURE.cluster, command, payload});
        return std::exchange(m_sent, {});
    }

private:
    QList<Bytes> m_sent;
};

TEST(SimulatedDevice, AnswersAttributeReadsAndWrites)
{
    Probe probe;
    EXPECT_EQ(probe.value(Probe::TEMPERATURE), -250);
    EXPECT_THAT(probe.ask(0x92, 0, {2, 0, 0, 1, 0}),
                ElementsAre(Bytes{1, 0, 0, 0, 0x29, 0xFF, 0x06, 1, 0, 0x86}));
    EXPECT_THAT(probe.ask(0xD2, 0, {0xAB, 0xCD, 1, 1, 0}),
                ElementsAre(Bytes{1, 0xAB, 0xCD, 1, 0, 0, 0x20, 7}));
    // The count says 2 but one attribute id follows, so the request is refused with 80 instead of
    // being answered in part.
    EXPECT_THAT(probe.ask(0x92, 0, {2, 0, 0}), ElementsAre(Bytes{11, 0, 0x80}));

    // A successful write is reported first and then acknowledged. The next three writes fail: a
    // wrong type, a value one byte short, and an empty payload.
    EXPECT_THAT(probe.ask(0x92, 2, {1, 0, 0, 0x29, 1, 2}),
                ElementsAre(Bytes{10, 0, 0, 0x29, 1, 2}, Bytes{4, 0}));
    EXPECT_THAT(probe.ask(0x92, 2, {1, 0, 0, 0x21, 9, 9}), ElementsAre(Bytes{4, 0x8D, 0, 0}));
    EXPECT_THAT(probe.ask(0x92, 2, {1, 0, 0, 0x29, 9}), ElementsAre(Bytes{11, 2, 0x80}));
    EXPECT_THAT(probe.ask(0x12, 2, {}), ElementsAre(Bytes{11, 2, 0x81}));

    // A muted device also ignores the write, so the value is still 01 02 and not 09 09.
    probe.setMuted(true);
    EXPECT_THAT(probe.ask(0x92, 2, {1, 0, 0, 0x29, 9, 9}), IsEmpty());
    EXPECT_EQ(probe.value(Probe::TEMPERATURE), 0x0102);
    EXPECT_THAT(probe.frames(), SizeIs(8));
}

TEST(SimulatedDevice, EveryKindHasItsModelInTheReference)
{
    QFile file(":/assets/data/ModelReference.xml");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList referenced;
    for (const XmlElement &name : XmlElement::parse(file.readAll()).descendants("ModelName"))
        referenced.append(name.text());

    for (const QString &model : knownModels())
        EXPECT_THAT(referenced, Contains(model));
}

TEST(SampleHome, HoldsOnlyKnownModelsAndPicturesUnderDistinctNames)
{
    TestClock clock;
    Gateway gateway;
    installSampleHome(gateway);

    for (const Device *device : gateway.devices()) {
        const Node &node = device->node;
        EXPECT_THAT(knownModels(), Contains(node.model));
        EXPECT_TRUE(QFile::exists(":/assets/devices/" + node.picture)) << node.picture;
        // If two devices had one name, the lookup would return the same device for both and fail
        // for one of them.
        EXPECT_EQ(gateway.findDevice(node.name), device) << node.name;
    }
    for (const Area &area : gateway.home.areas) {
        EXPECT_TRUE(QFile::exists(":/assets/areas/" + area.picture)) << area.picture;
        EXPECT_THAT(area.nodes, Not(IsEmpty())) << area.name;
    }
}

TEST(GeneratedHome, PutsEachDeviceInOneArea)
{
    TestClock clock;
    Gateway gateway;
    installGeneratedHome(gateway, {.devices = 50, .areas = 7, .wizards = 60, .scenes = 3});

    QList<quint16> placed;
    for (const Area &area : gateway.home.areas)
        placed += area.nodes;
    EXPECT_THAT(placed, SizeIs(50));
    // The count alone could hide a device placed twice while another is left out; the set proves
    // all 50 distinct.
    EXPECT_THAT(QSet<quint16>(placed.begin(), placed.end()), SizeIs(50));
    EXPECT_EQ(gateway.home.wizards.size(), 60);
}

TEST(GeneratedHome, ItsWizardsStartWhenTheHomeIsMade)
{
    TestClock clock;
    // Must precede the installation, which gives the wizards their start times. Those hold whole
    // seconds, so a time with milliseconds would not compare equal.
    clock.setWallTime(QDateTime(QDate(2026, 3, 14), QTime(9, 30), Qt::UTC));
    Gateway gateway;
    installGeneratedHome(gateway, {.devices = 4, .wizards = 3});

    for (const Wizard &wizard : gateway.home.wizards) {
        for (const Condition &condition : wizard.conditions.all())
            EXPECT_EQ(QDateTime::fromSecsSinceEpoch(condition.startTime, Qt::UTC), Clock::now())
                << wizard.name;
    }
}

} // namespace

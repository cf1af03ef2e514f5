/*
 * Feeds network documents to the display and checks the graph made from them: the order and names
 * of its vertices, the links, the layout, the pointer handling, zooming and painting. Documents
 * are put together as text by record() and entry(), and show() turns them into a graph or throws.
 * Vertex positions are in the graph's own coordinates, while the pointer calls take those of its
 * parent, with pointerOn() converting between them. The layout is settled as soon as a document is
 * shown, and after that it moves under the pointer calls and the test clock.
 */
#include "fixtures/CoreFixture.h"
#include "ui/components/networkdisplay/NetworkTopology.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>

using namespace testing;

namespace {

// Compares each coordinate on its own with a tolerance of 0.01, since the expected values are
// rounded to three decimals.
MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "at " << arg.x() << ", " << arg.y();
    return std::abs(arg.x() - x) < 0.01 && std::abs(arg.y() - y) < 0.01;
}

// One neighbour as a device reports it. The address is the id less one, as in entry(), so both
// name the same device in the same way.
QString record(int id, int type = Vertex::Router, int relationship = NeighborRecord::Child)
{
    return QString(R"({"id":%1,"address":%2,"type":%3,"relationship":%4,"link_quality":200})")
        .arg(id)
        .arg(id - 1)
        .arg(type)
        .arg(relationship);
}

/// Device 1 is the coordinator.
QString entry(int id, const QStringList &records = {})
{
    return QString(R"({"id":%1,"address":%2,"records":[%3]})").arg(id).arg(id - 1).arg(records.join(','));
}

QJsonValue parse(const QString &text)
{
    // Text that is no JSON gives an empty array, so "" and "[]" reach the display as the same
    // value.
    return QJsonDocument::fromJson(text.toUtf8()).array();
}

class TopologyGraphTest : public CoreTest
{
public:
    // Throwing ends the test before it can go on with a graph from an earlier document.
    Graph &show(const QStringList &entries)
    {
        if (!display.setData(parse(R"([{"table":[)" + entries.join(',') + "]}]")))
            throw std::runtime_error("The document was refused");
        return *display.graph();
    }

    // Asks the display for its graph at each call, so this and pointerOn() still fit after another
    // document has been shown.
    const Vertex &vertex(size_t index) const { return display.graph()->vertices().at(index); }
    QPointF pointerOn(size_t index) const { return display.graph()->mapToParent(vertex(index).position); }

    void click(QPointF pointer) const
    {
        display.graph()->onMDown(pointer);
        display.graph()->onMUp();
    }

    NetworkTopology display;
};

TEST_F(TopologyGraphTest, SettlesWherePushAndPullAreEqual)
{
    const Graph &alone = show({entry(1)});
    EXPECT_EQ(alone.background(), QRectF(-45, -45, 90, 90));
    // The graph is placed so that its background begins at 10, 10: its corner at -45 plus 55 gives
    // 10.
    EXPECT_THAT(pointerOn(0), IsAt(55, 55));

    const Graph &pair = show({entry(1, {record(2)})});
    // This is 250 away from the coordinator at 0, 0, the distance at which two linked devices
    // rest.
    EXPECT_THAT(vertex(1).position, IsAt(134.257, 210.891));
    EXPECT_THAT(pair.background().bottomRight(), IsAt(179.257, 255.891));

    show({entry(1, {record(2), record(3), record(4), record(5)})});
    // The square of 395.285 is 2.5 times that of 250. That fits a push that falls with the
    // distance and a pull that grows with it: the centre pushes with 1, the opposite neighbour
    // with 1/2, and each of the two at the sides with 1/2 in this direction.
    EXPECT_THAT(vertex(1).position, IsAt(395.285, 0));
    EXPECT_THAT(vertex(2).position, IsAt(0, 395.285));
    EXPECT_THAT(vertex(4).position, IsAt(0, -395.285));
    // The lowest coordinate is now -395.285 - 45 = -440.285, and adding 450.285 again gives 10.
    EXPECT_THAT(pointerOn(0), IsAt(450.285, 450.285));
}

TEST_F(TopologyGraphTest, NamesTypesAndOrdersTheVertices)
{
    gateway.addDevice({.address = 26, .model = "QK-Switch", .name = "Lamp"});
    connectToGateway();
    loadDevices();

    // Ids and addresses may be text or numbers. Device 26 also reports itself, and device 7 is
    // reported with two different types.
    const Graph &graph = show({
        R"({"id":"26","address":"300","records":[)" + record(7, Vertex::EndDevice) + ',' + record(26, 2)
            + "]}",
        entry(5, {record(7, Vertex::Router), record(1, Vertex::Router)}),
        entry(1, {record(5, Vertex::Router)}),
    });

    const auto is = [](const char *id, const char *name, std::optional<int> type) {
        return AllOf(Field(&Vertex::id, id), Field(&Vertex::name, name), Field(&Vertex::reportedType, type));
    };
    // The coordinator comes first, then the router, the device without a type and the end device.
    // Device 1 is the coordinator although device 5 calls it a router, and device 26's report
    // about itself gives it no type. Device 7 has no entry of its own and gets another default
    // name.
    EXPECT_THAT(graph.vertices(),
                ElementsAre(is("1", "Device", Vertex::Coordinator), is("5", "Device", Vertex::Router),
                            is("26", "Lamp", std::nullopt), is("7", "Device name", Vertex::EndDevice)));
    EXPECT_EQ(vertex(2).devIdLabel(), "DevID: 0x1a");
    EXPECT_EQ(vertex(2).netIdLabel(), "NetID: 0x12c");
    // These are 26 to 7, 5 to 7, 5 to 1 and 1 to 5. The record of device 26 about itself makes no
    // link.
    EXPECT_THAT(graph.edges_clip(), SizeIs(4));
}

TEST_F(TopologyGraphTest, SomeLinksPullWithoutBeingDrawn)
{
    const QString textual = R"({"id":2,"address":1,"relationship":"1"})";
    for (const QStringList &entries : {QStringList{entry(1), entry(2)},
                                       {entry(1, {record(2, Vertex::Router, 4)})},
                                       {entry(1, {textual})}}) {
        EXPECT_THAT(show(entries).edges_clip(), IsEmpty());
        // The same place as for a pair with a drawn link, so the pull is there although nothing is
        // drawn.
        EXPECT_THAT(vertex(1).position, IsAt(134.257, 210.891));
    }
}

TEST_F(TopologyGraphTest, AnUnusableDocumentLeavesTheGraphShown)
{
    const Graph *shown = &show({entry(1)});
    // The first two hold no element, the third has no table, and the entry in the last one has no
    // records.
    for (const char *text : {"", "[]", "[{}]", R"([{"table":[{"id":1,"address":0}]}])"}) {
        EXPECT_FALSE(display.setData(parse(text))) << text;
        EXPECT_EQ(display.graph(), shown);
    }

    // An empty table is a valid document, unlike those above: it replaces the graph with an empty
    // one, which must bear fitting and clicking and keep its scale of 1.
    show({});
    display.fit({0, 0, 800, 600});
    click({0, 0});
    EXPECT_TRUE(display.isEmpty());
    EXPECT_EQ(display.graph()->scale(), 1);
}

TEST_F(TopologyGraphTest, ADenseNetworkStaysInBounds)
{
    constexpr int DEVICES = 70;
    QStringList everyone;
    for (int id = 1; id <= DEVICES; ++id)
        everyone.append(record(id));
    QStringList entries;
    for (int id = 1; id <= DEVICES; ++id)
        entries.append(entry(id, everyone));

    // Each of the 70 devices reports all 70, itself included, which gives 4900 records pulling at
    // once.
    for (const Vertex &each : show(entries).vertices())
        ASSERT_LT(each.position.manhattanLength(), 1000);
}

TEST_F(TopologyGraphTest, AVertexDroppedOnAnotherComesFreeAgain)
{
    Graph &graph = show({entry(1, {record(2)})});
    graph.onMDown(pointerOn(1));
    graph.movePointer(pointerOn(0));
    clock.advance(1s);
    graph.onMUp();
    // Both centres now coincide, which leaves no direction in which to push them apart.
    ASSERT_THAT(vertex(1).position, IsAt(0, 0));
    EXPECT_THAT(graph.edges_clip().front().start, IsAt(0, 0));

    for (int step = 0; step < 200; ++step)
        click({-5000, 0});
    // Clicks on the empty stage were enough to bring the pair back to its resting distance. Only
    // the distance is checked, as the direction is open.
    EXPECT_NEAR(QLineF({}, vertex(1).position).length(), 250, 0.01);
}

TEST_F(TopologyGraphTest, TheLayoutRunsOnlyWhileAVertexIsHeld)
{
    Graph &graph = show({entry(1, {record(2)}), entry(2, {record(3)})});
    display.zoom_in(1);
    const qsizetype idleTimers = clock.activeTimerCount();
    const QPointF follower = vertex(2).position;
    const QPointF target = pointerOn(1) + QPointF(400, 0);

    // 80 from the centre would miss a disc at scale 1, whose background reaches 45, so this also
    // checks that the hit test follows the zoom.
    graph.onMDown(pointerOn(1) + QPointF(80, 0));
    graph.movePointer(target);
    clock.advance(5 * Graph::FRAME);
    // The centre itself goes to the pointer: the 80 by which the grip was off are not kept.
    EXPECT_THAT(pointerOn(1), IsAt(target.x(), target.y()));
    EXPECT_GT(vertex(2).position.x(), follower.x() + 10);

    graph.onMUp();
    // Releasing the vertex stops the timer that moved the layout, so the count is back at what it
    // was before.
    EXPECT_EQ(clock.activeTimerCount(), idleTimers);
    EXPECT_FALSE(vertex(1).isDragged);
}

TEST_F(TopologyGraphTest, TheAnchorUntypedVerticesAndTheBackgroundPan)
{
    Graph &graph = show({entry(1), entry(2)});
    // Three grips that move the whole graph: the coordinator, a device whose type nobody reported,
    // and the empty background. At scale 1 the graph's position plus a vertex's position is the
    // point to press.
    for (const QPointF offset : {vertex(0).position, vertex(1).position, QPointF(900, 0)}) {
        const QPointF before = graph.position();
        graph.onMDown(before + offset);
        graph.movePointer(before + offset + QPointF(30, -20));
        clock.advance(Graph::FRAME);
        graph.onMUp();
        // After the release the pointer no longer moves the graph, or the difference below would
        // not be 30, -20.
        graph.movePointer({});
        EXPECT_THAT(graph.position() - before, IsAt(30, -20));
        EXPECT_THAT(vertex(1).position, IsAt(134.257, 210.891));
    }
}

TEST_F(TopologyGraphTest, ASelectionDimsWhatOtherDevicesReport)
{
    const Graph &graph = show({entry(1, {record(2)}), entry(2, {record(1, 0, NeighborRecord::Parent)})});
    const auto opacities = [&] {
        return QList{graph.edges_clip()[0].opacity, graph.edges_clip()[1].opacity};
    };

    click(pointerOn(1));
    // The first link is device 1's report and the second is device 2's. Selecting device 2
    // therefore dims the first.
    EXPECT_THAT(opacities(), ElementsAre(0.1, 1));
    click(pointerOn(0));
    EXPECT_THAT(opacities(), ElementsAre(1, 0.1));
    click({900, 0});
    EXPECT_THAT(opacities(), ElementsAre(1, 1));
}

TEST(LinkShapeTest, CurvesToTheLeftAndPointsAtTheParent)
{
    const auto shape = [](NeighborRecord::Relationship relationship) {
        return LinkShape::between({0, 0}, {100, 0}, {.relationship = relationship}).value();
    };
    const LinkShape toParent = shape(NeighborRecord::Parent);
    // Going from 0, 0 to 100, 0 with y pointing down, left is up, hence the negative y.
    EXPECT_THAT(toParent.textCentre, IsAt(50, -8.333));
    EXPECT_THAT(toParent.control, IsAt(50, -12.5));
    EXPECT_THAT(toParent.start, IsAt(43.66, -10.91));
    EXPECT_THAT(toParent.end, IsAt(56.34, -10.91));
    EXPECT_THAT(toParent.head.tip, IsAt(43.66, -10.91));
    // The parent is at the far end, so the tip at 55 lies beyond the base at 48. For a child the
    // arrow turns round, with its tip at 45.
    EXPECT_THAT(toParent.parentLink.value().head.triangle(),
                ElementsAre(IsAt(55, 0), IsAt(48, 4), IsAt(48, -4)));
    EXPECT_THAT(shape(NeighborRecord::Child).parentLink.value().head.tip, IsAt(45, 0));
    EXPECT_FALSE(shape(NeighborRecord::Sibling).parentLink);
    EXPECT_FALSE(shape(NeighborRecord::Unrelated).parentLink);
}

TEST_F(TopologyGraphTest, ZoomsAboutTheMiddleOfTheStageAndFits)
{
    Graph &graph = show({entry(1)});
    QWindow stage;
    stage.resize(1000, 600);
    display.setStage(&stage);
    graph.place({0, 300}, 1);

    display.zoom_in();
    // The middle of the stage is at 500, 300. The graph was 500 to its left and is now 550, a
    // tenth more. Zooming out takes a tenth of 550, which leaves 495 and so 5 rather than 0.
    EXPECT_THAT(graph.position(), IsAt(-50, 300));
    display.zoom_out();
    EXPECT_THAT(graph.position(), IsAt(5, 300));

    for (int step = 0; step < 12; ++step)
        display.zoom_out();
    EXPECT_NEAR(graph.scale(), 0.1, 1e-9);

    // The disc and its border are 92 across.
    display.fit({10, 10, 800, 184});
    // The height allows 184 / 92 = 2 and the width more than 8, so the smaller scale counts. The
    // disc is then 184 wide and is centred at 10 + (800 - 184) / 2 = 318.
    EXPECT_DOUBLE_EQ(graph.scale(), 2);
    EXPECT_THAT(display.paintedArea().topLeft(), IsAt(318, 10));
    EXPECT_EQ(show({entry(1)}).scale(), 1);
}

TEST_F(TopologyGraphTest, PaintsDiscsInPlaceAtAnyScaleAndDensity)
{
    Graph &graph = show({entry(1, {record(2, Vertex::Router), record(3, Vertex::EndDevice), record(4, 3)})});
    const QRgb fills[] = {0xFFD6FFB7, 0xFFD7E8FF, 0xFFFFFFFF, 0xFF000000};

    for (const auto &[scale, density] : {std::pair(1.0, 1), {0.5, 2}, {2.0, 1}, {5.0, 1}}) {
        for (size_t index = 0; index < std::size(fills); ++index) {
            QImage image(QSize(500, 500) * density, QImage::Format_RGB32);
            image.setDevicePixelRatio(density);
            image.fill(Qt::red);
            // Puts the centre of the vertex at 250, 250 at each scale, so the pixel 38 units below
            // it lies within the disc. At scale 5 that is 440, still inside the image.
            graph.place(QPointF(250, 250) - vertex(index).position * scale, scale);
            QPainter painter(&image);
            display.paint(painter, {0, 0, 500, 500});
            EXPECT_EQ(image.pixel(QPoint(250, 250 + int(38 * scale)) * density), fills[index]) << scale;
        }
    }
}

} // namespace

/*
 * Drives the topology view through user journeys against a simulated gateway, from the request for
 * the table to the drawn graph, its errors and its recovery. The fixture connects and loads the
 * devices; a test then opens the view and either lets the gateway answer or holds the table back
 * and sends its own text as a signal. Input goes through the window as taps, drags and touches,
 * and results are read from the graph object and the visible texts. Time passes through the
 * harness clock, so layout and timeouts move on when a test waits or advances it.
 */
#include "journeys/harness/Journey.h"
#include "simulator/SampleHome.h"
#include "ui/components/popups/MessagePopup.h"
#include "ui/views/settings/TopologyView.h"

#include <QSignalSpy>
#include <QTest>

using namespace testing;

namespace {

constexpr char REQUEST[] = "Nwk_GetTableFromController";
constexpr char REQUESTING[] = "Requesting Network topology, this may take several minutes...";
// Node 1 at address 0 reports one neighbour, node 2 at address 9, which makes a graph of two
// vertices with the neighbour last.
constexpr char PAIR[] = R"([{"table":[{"id":1,"address":0,"records":[
    {"id":2,"address":9,"type":1,"relationship":1,"link_quality":200}]}]}])";

class TopologyJourney : public Journey
{
public:
    TopologyJourney()
    {
        // The home goes in before the link comes up, so that its devices are there when
        // loadDevices() runs.
        sim::installSampleHome(gateway);
        startConnected();
        loadDevices();
    }

    void openTopology() { view = &open<TopologyView>(quint32(1)); }

    /// The gateway accepts the request, and leaves it to the test to send the table.
    void openAndKeepWaiting()
    {
        // Status "0" accepts the request but brings no table, so the view stays in its requesting
        // state until sendTable() is called.
        gateway.server.faults.answer(REQUEST, {"0"});
        openTopology();
        waitFor(REQUESTING);
    }

    void sendTable(const QString &table) { gateway.server.sendSignal("Nwk_ActiveNwkTable", {table}); }

    Graph &graph() const { return *view->graph()->graph(); }
    // Maps a vertex from graph to canvas to scene coordinates and rounds to whole pixels, so that
    // results compare exactly with mouse positions. Panning, zooming and layout all change the
    // result, so take it afresh after each of them.
    QPoint pointOn(const Vertex &vertex)
    {
        return find("graph").mapToScene(graph().mapToParent(vertex.position)).toPoint();
    }

    /// All that is painted lies inside the canvas, with the margin, and clear of what lies above it.
    void expectFitted()
    {
        const QQuickItem &canvas = find("graph");
        const QRectF painted = view->graph()->paintedArea();
        // Brings an overlay's box into canvas coordinates, the same ones that the painted area is
        // compared in.
        const auto boxOf = [&](const QString &name) {
            const QQuickItem &item = find(name);
            return canvas.mapRectFromItem(&item, item.boundingRect());
        };
        const QRectF free =
            canvas.property("freeArea").toRectF().marginsRemoved(QMarginsF(1, 1, 1, 1) * Graph::MARGIN);
        // Half a pixel of slack on each side absorbs rounding.
        EXPECT_TRUE(free.adjusted(-0.5, -0.5, 0.5, 0.5).contains(painted));
        EXPECT_FALSE(painted.intersects(boxOf("legend")));
        if (sees("zoom_buttons"))
            EXPECT_FALSE(painted.intersects(boxOf("zoom_buttons")));
        // The tighter dimension must be used up, or a tiny graph in a corner would pass too.
        // Painted 300 by 200 in a free area of 400 by 200 gives ratios 0.75 and 1, and the larger
        // one counts.
        EXPECT_NEAR(std::max(painted.width() / free.width(), painted.height() / free.height()), 1, 0.01);
    }

    // Null until openTopology() runs, and replaced by each further call; graph() and
    // expectFitted() dereference it unchecked.
    TopologyView *view = nullptr;
};

TEST_P(TopologyJourney, TheUserWorksTheGraph)
{
    openTopology();
    waitFor("Topology loaded.");
    waitUntilGone("Topology loaded.");
    EXPECT_THAT(sent(REQUEST), ElementsAre(ElementsAre("1")));
    EXPECT_THAT(graph().vertices(), Contains(Field(&Vertex::reportedType, Vertex::EndDevice)));
    EXPECT_EQ(graph().scale(), 1);
    EXPECT_TRUE(find("graph").contains(graph().position()));
    screenshot("topology");

    // Fitted, the graph fills its canvas, which is smaller than the window, and nothing lies beyond it.
    tap("fit");
    expectFitted();
    screenshot("topology-fit");
    const double scale = graph().scale();
    tap("zoom_in");
    tap("zoom_in");
    tap("zoom_out");
    // Two steps in and one out leave a single step of 0.1: a fitted scale of 0.6 would end at 0.7.
    EXPECT_NEAR(graph().scale(), scale + 0.1, 1e-9);

    // Bring a router to the middle by dragging the background.
    const auto lamp = std::ranges::find(graph().vertices(), "Floor lamp", &Vertex::name);
    ASSERT_NE(lamp, graph().vertices().end());
    tap("fit");
    const QPoint middle = find("graph").mapToScene(find("graph").boundingRect().center()).toPoint();
    const QPoint corner = find("graph").mapToScene({2, 2}).toPoint();
    // The drag starts near the canvas corner to catch the background, and its length is the lamp's
    // distance from the middle. With the lamp at (100, 300) and the middle at (200, 250), the
    // graph shifts by (100, -50).
    drag(corner, corner + middle - pointOn(*lamp));
    ASSERT_EQ(pointOn(*lamp), middle);

    const QPoint target = middle + QPoint(60, 80);
    QTest::mousePress(&window(), Qt::LeftButton, {}, middle);
    QTest::mouseMove(&window(), target);
    // Time passes with the button still down, so the layout gets its chance to pull the held
    // vertex away from the pointer.
    clock.advance(500ms);
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, target);
    EXPECT_EQ(pointOn(*lamp), target);
    EXPECT_EQ(graph().active_vertex(), &*lamp);
    screenshot("topology-selected");

    // Once settled, the graph must stop emitting changes, or an idle view would go on repainting.
    const QSignalSpy repaints(&graph(), &Graph::changed);
    clock.advance(5s);
    EXPECT_EQ(repaints.size(), 0);

    tap("zoom_in");
    EXPECT_EQ(graph().active_vertex(), nullptr);

    // A fit while a vertex is dragged holds the layout still, inside.
    const QPoint away = middle + QPoint(100, 150);
    QTest::mousePress(&window(), Qt::LeftButton, {}, pointOn(*lamp));
    QTest::mouseMove(&window(), away);
    clock.advance(200ms);
    // Called directly, because the mouse button is still holding the vertex and cannot tap.
    view->fit();
    QTest::mouseMove(&window(), away + QPoint(20, 20));
    clock.advance(1s);
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, away);
    settle();
    expectFitted();
    screenshot("topology-fit-moving");
}

// A star of a few devices, or on the tablet of a score, opens with every disc in view, fitted but never
// magnified.
TEST_P(TopologyJourney, ASmallNetworkOpensWithItsDevicesInView)
{
    openAndKeepWaiting();
    for (const int devices : isTablet() ? std::vector{3, 20} : std::vector{3}) {
        SCOPED_TRACE(devices);
        QStringList records;
        for (int i = 0; i < devices; ++i) {
            // The centre has id 1 and address 0, so the devices count up from id 2 and address 256
            // to stay distinct: three devices get ids 2 to 4.
            records += QString(R"({"id":%1,"address":%2,"type":2,"relationship":1,"link_quality":200})")
                           .arg(i + 2)
                           .arg(0x100 + i);
        }
        sendTable(QString(R"([{"table":[{"id":1,"address":0,"records":[%1]}]}])").arg(records.join(',')));
        waitFor("Topology loaded.");
        settle();
        ASSERT_EQ(graph().vertices().size(), devices + 1);
        const QRectF given = find("graph").property("freeArea").toRectF();
        // An empty free area means that the whole canvas counts.
        const QRectF free = given.isEmpty() ? find("graph").boundingRect() : given;
        for (const Vertex &vertex : graph().vertices())
            EXPECT_TRUE(free.contains(graph().mapToParent(vertex.position))) << vertex.name.toStdString();
        EXPECT_LE(graph().scale(), 1);
        screenshot(QString("topology-star-%1").arg(devices));
        view->refresh();
        // Waiting for the request text makes sure that the next round's "Topology loaded." belongs
        // to its own table.
        waitFor(REQUESTING);
    }
}

TEST_P(TopologyJourney, AFittedGraphStaysWholeWhenTheWindowTurnsUntilTheUserMovesIt)
{
    openTopology();
    waitFor("Topology loaded.");
    waitUntilGone("Topology loaded.");
    tap("fit");
    const QSize size = window().size();
    // No second tap on fit follows, so the view has to refit by itself.
    resize(size.transposed());
    settle();
    expectFitted();
    screenshot("topology-fit-turned");

    tap("zoom_in");
    const double scale = graph().scale();
    resize(size);
    settle();
    EXPECT_EQ(graph().scale(), scale);
}

TEST_P(TopologyJourney, AFingerDragsAndSelects)
{
    openAndKeepWaiting();
    sendTable(PAIR);
    waitFor("graph");
    const Vertex &router = graph().vertices().back();
    const QPoint target = pointOn(router) + QPoint(40, 120);

    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    waitForViewsInPlace();
    // Each touch sequence is sent when its temporary is destroyed at the end of the statement, so
    // press, move and release arrive as separate events.
    QTest::touchEvent(&window(), screen.get()).press(0, pointOn(router));
    QTest::touchEvent(&window(), screen.get()).move(0, target);
    clock.advance(100ms);
    QTest::touchEvent(&window(), screen.get()).release(0, target);
    settle();

    EXPECT_EQ(pointOn(router), target);
    EXPECT_EQ(graph().active_vertex(), &router);
    // A drag makes the vertex active without selecting it.
    EXPECT_EQ(graph().selected_vertex(), nullptr);
}

TEST_P(TopologyJourney, OnlyRefreshGoesPastTheCache)
{
    openTopology();
    waitFor("graph");
    tap("back_button");
    openTopology();
    EXPECT_TRUE(sees("graph"));
    EXPECT_TRUE(isEnabled("fit"));
    // Lets any pending request go out first, so that a late second one would be counted.
    finishRequests();
    EXPECT_THAT(sent(REQUEST), SizeIs(1));

    gateway.server.faults.refuse(REQUEST, {}, 2);
    tap("refresh_button");
    waitFor("Network topology error");
    EXPECT_TRUE(sees("Resource is busy"));
    tap("OK");
    waitUntilGone(REQUESTING, 1s);
    EXPECT_FALSE(sees("graph"));
    screenshot("topology-empty");

    tap("refresh_button");
    waitFor("graph");
}

TEST_P(TopologyJourney, AnUnreadableTableIsAnErrorAndALateOneIsDrawn)
{
    openAndKeepWaiting();
    screenshot("topology-waiting");
    // The limit counts from when the request leaves, on the link's next tick.
    waitFor("No answer yet, the gateway may need more time.", BoundedWait::LIMIT + 1s);
    EXPECT_FALSE(view->strip()->isBusy());

    // The first text is no JSON at all; the second parses, but its node lacks an address and
    // records.
    for (const char *table : {"<html>", R"([{"table":[{"id":1}]}])"}) {
        sendTable(table);
        waitFor("The network topology could not be read.");
        EXPECT_NE(view->strip()->text(), "Topology loaded.");
        tap("OK");
    }

    sendTable(PAIR);
    waitFor("Topology loaded.");
    EXPECT_THAT(graph().vertices(), SizeIs(2));
}

// The link is lost while the table is awaited: the new link asks for it again, and the table comes.
TEST_P(TopologyJourney, ATableAwaitedWhenTheLinkIsLostIsAskedForAgain)
{
    openAndKeepWaiting();
    gateway.server.closeLinks();
    // The loss must be seen first, or the next wait would be met by the old link.
    waitUntil([] { return !communications().IsConnected(); }, 10s);
    waitUntil([] { return communications().IsConnected(); }, 60s);
    clock.advance(3s);
    settle();
    // The test sends no table itself, so the graph can come only from the gateway's answer to the
    // repeated request.
    EXPECT_TRUE(sees("graph"));
    EXPECT_FALSE(sees(REQUESTING));
}

// A request that the gateway refuses with its status is an error; one that meets silence is told as such,
// with no refusal's text.
TEST_P(TopologyJourney, ASilenceIsNoRefusal)
{
    // Each case names the text expected in the popup and in the strip; an empty one means that
    // this channel must stay quiet.
    const struct
    {
        const char *fault;
        std::function<void()> plan;
        QString popup;
        QString strip;
    } cases[] = {
        {"refused", [&] { gateway.server.faults.answer(REQUEST, {"1"}); }, "Network failure", {}},
        {"silent", [&] { gateway.server.faults.drop(REQUEST); }, {}, BoundedWait::NO_ANSWER},
    };
    for (const auto &[fault, plan, popup, strip] : cases) {
        SCOPED_TRACE(fault);
        plan();
        openTopology();
        // Whichever channel speaks first ends the wait, and both are then compared, so an error
        // told in the wrong place fails.
        waitUntil([&] { return MessagePopup::Instance().isOpen() || view->strip()->isAlert(); },
                  BoundedWait::LIMIT);
        EXPECT_EQ(MessagePopup::Instance().isOpen() ? MessagePopup::Instance().message() : QString(), popup);
        EXPECT_EQ(view->strip()->isAlert() ? view->strip()->text() : QString(), strip);
        if (!popup.isEmpty())
            tap("OK");
        app->popToHome();
        settle();
    }
}

// Parameterised tests run only once instantiated, which happens here for the whole suite.
IN_BOTH_LAYOUTS(TopologyJourney);

} // namespace

/*
 * Measures how long single frames take while a list scrolls or a topology node is dragged. Each
 * scenario sets up its view, lets it rest and hands `measureFrames` a step to repeat; the step
 * changes the scene and `App::drawNow` handles the events that gathered and draws. The 95th
 * percentile is then held against one 60 Hz frame.
 */
#include "bench/App.h"
#include "bench/Home.h"
#include "bench/figures/Figures.h"
#include "ui/views/settings/TopologyView.h"

#include <QQuickItem>

#include <cmath>
#include <thread>

namespace bench {
namespace {

constexpr int FRAMES = 180;
constexpr double PIXELS_A_FRAME = 30;
constexpr int TOPOLOGY_NODES = 100;
constexpr double DRAG_RADIUS = 100;

/// Takes a step and draws it, 60 times a second. The event loop stands still between the frames, so
/// whatever else the app has to do counts towards the next one.
void measureFrames(const char *name, App &app, const std::function<void(int frame)> &step)
{
    Samples times;
    for (int frame = 0; frame < FRAMES; ++frame) {
        const double start = stamp();
        step(frame);
        app.drawNow();
        times.push_back(stamp() - start);
        // A frame that took too long makes this negative, which returns at once; the lost time is
        // not caught up.
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(FRAME - times.back()));
    }
    // Of 180 sorted times this is the 171st, so nine slower frames do not show in the figure.
    print({name, "ms", percentile(times, 95), "a frame", FRAME});
}

} // namespace

void measureScrolling(App &app, Home &home)
{
    QQuickItem &list = app.openArea();
    const auto scroll = [&](int) {
        list.setProperty("contentY", list.property("contentY").toDouble() + PIXELS_A_FRAME);
    };
    app.rest(500ms);
    measureFrames("scrolling (95 % of frames)", app, scroll);

    home.startReports();
    measureFrames("scrolling, 200 reports a second (95 %)", app, scroll);
    require(home.stopReports() > 0, "No device reported");
    app.closeView();
}

void measureTopology()
{
    // The coordinator is a node too: 99 devices and it make 100.
    const Home home(TOPOLOGY_NODES - 1);
    App app(home.dataFolder());
    app.waitForDevices();

    Quenlith::Instance().pushContentView<TopologyView>();
    TopologyView *view = nullptr;
    app.waitUntil("the topology", [&] {
        view = qobject_cast<TopologyView *>(Quenlith::Instance().contentActiveView());
        return view && view->graph()->graph();
    });
    app.rest(1s);
    // Fitting comes before the node's scene position is worked out below, so the press uses the
    // final layout.
    view->fit();
    const Graph &graph = *view->graph()->graph();
    const QQuickItem *canvas = app.find("graph");
    require(canvas && graph.vertices().size() == TOPOLOGY_NODES, "The topology is incomplete");

    const QPointF from = canvas->mapToScene(graph.mapToParent(graph.vertices()[1].position));
    app.point(QEvent::MouseButtonPress, from);
    require(graph.selected_vertex(), "The pointer holds no node");
    measureFrames("dragging a 100-node topology (95 %)", app, [&](int frame) {
        const double angle = frame / 10.0;
        // A circle through the press point: frame 0 has offset (0, 0), and half a turn later it is
        // about (0, 200).
        app.point(QEvent::MouseMove, from + DRAG_RADIUS * QPointF(std::sin(angle), 1 - std::cos(angle)));
    });
    app.point(QEvent::MouseButtonRelease, from);
}

} // namespace bench

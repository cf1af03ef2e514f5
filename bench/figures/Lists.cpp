/*
 * Measures how long the app takes to load a large home and to open a device list. Loading is timed
 * from the gateway's connection stamp to the moment the wizards are in, which works because both
 * processes stamp with the same clock. Opening compares the full list with a short one in the same
 * app, so only the number of rows differs.
 */
#include "bench/App.h"
#include "bench/Home.h"
#include "bench/figures/Figures.h"
#include "shared/controllers/CommunicationsController.h"

#include <QQuickItem>

namespace bench {
namespace {

constexpr double FIRST_TICK_DELAY = 1000;
constexpr int OPENINGS = 7;

double timeToOpen(App &app, int area, int rows)
{
    const double start = stamp();
    const QQuickItem &list = app.openArea(area);
    // `openArea` returns once the rows exist; the time runs on to the next finished frame.
    const double time = app.waitForFrame() - start;
    require(list.property("count") == rows, "The list has another length than expected");
    app.closeView();
    return time;
}

} // namespace

void measureLoading(App &app, Home &home)
{
    auto &communications = CommunicationsController::Instance();
    app.waitForDevices();

    QObject listener;
    qsizetype wizards = 0;
    communications.subscribe(VelluneCommunicationEvent::ON_GET_ACTIONS_SUCCEEDED, &listener,
                             [&](const QList<Action> &actions) { wizards = actions.size(); });
    communications.getActions();
    app.waitUntil("the wizards", [&] { return wizards == Home::WIZARDS; });
    // Stamped before the home is asked for its numbers, so those round trips are not counted.
    const double end = stamp();

    const double floor = FIRST_TICK_DELAY + home.requestCount() * Connection().CommunicationTime;
    print({"load 500 devices, 20 areas, 50 wizards", "ms", end - home.connectedAt(), "the protocol's floor",
           floor, 1.1});
}

void measureListOpening(App &app)
{
    const QList<Area> areas = CommunicationsController::Instance().getAreas().value_or(QList<Area>());
    // Matches the count exactly; the generated home cuts its first area to this size for it.
    const auto small = std::ranges::find(areas, Home::FEW_DEVICES, &Area::deviceCount);
    require(small != areas.end(), "No area has the short list");

    Samples many, few;
    for (int round = 0; round < OPENINGS; ++round) {
        few.push_back(timeToOpen(app, small->areaID, Home::FEW_DEVICES));
        // The full list also shows the coordinator, hence one more row than devices.
        many.push_back(timeToOpen(app, Area::LOCAL_ID, MANY_DEVICES + 1));
    }
    print({"opening the list of 500 devices", "ms", median(many), "the list of 20", median(few), 1.5});
}

} // namespace bench

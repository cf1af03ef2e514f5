#include "bench/App.h"
#include "bench/Home.h"
#include "bench/figures/Figures.h"
#include "shared/controllers/CommunicationsController.h"

#include <QQuickItem>

namespace bench {
namespace {

/// As over a poor phone link: the login is answered in time, but only just.
constexpr Milliseconds REPLY_TIME = 2s;
/// The version, a ping, the PIN and the recovery e-mail go ahead of the areas after each login.
constexpr int READS_BEFORE_THE_AREAS = 4;

} // namespace

// Each reply costs the whole reply time, so the replies that the home waits for are what the user waits.
void measureSlowStart()
{
    Home home(0, REPLY_TIME);
    App app(home.dataFolder());
    app.waitUntil("the areas", [&] {
        const QQuickItem *tiles = app.find("tile_group");
        return tiles && tiles->property("count").toInt() > 1;
    });
    const double shown = stamp();
    require(home.loginCount() == 1, "The login was made more than once");

    const auto areas = CommunicationsController::Instance().getAreas().value_or(QList<Area>());
    // The list of areas, then each area; the local area is the app's own.
    const double reads = READS_BEFORE_THE_AREAS + 1 + double(areas.size() - 1);
    print({"replies from login to the home's areas, 2 s each", "", home.requestsBy(shown) - home.loginCount(),
           "the start-up reads", reads, 1.0});
}

} // namespace bench

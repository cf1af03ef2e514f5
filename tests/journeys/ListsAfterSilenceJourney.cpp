#include "journeys/harness/Journey.h"
#include "ui/components/BoundedWait.h"
#include "ui/components/ListReadWait.h"
#include "ui/views/areas/devices/DeviceItemRenderer.h"

namespace {

/// The lists on screen once the gateway is back from a silence or a refusal: each reads again by itself,
/// so that what it shows is what the gateway holds.
class ListsAfterSilenceJourney : public Journey
{
protected:
    void refreshHome()
    {
        tap("home > Menu");
        tap("Refresh");
    }
};

// Another app adds an area while the read of the areas meets a freeze of 13 s, or is refused for 40 s:
// the list tells that no answer came, or that the gateway refused it. The link stays up, and once the gateway
// answers again the list must show the new area, without a word from the user.
TEST_P(ListsAfterSilenceJourney, TheAreasReadAgainOnceTheGatewayAnswers)
{
    sim::Server &server = gateway.server;
    const struct
    {
        const char *outage;
        std::function<void()> begin;
        Milliseconds lasting;
        std::function<void()> end;
        const char *told;
    } cases[] = {
        {"freeze", [&] { server.freeze(); }, 13s, [&] { server.thaw(); }, BoundedWait::NO_ANSWER},
        {"refusal", [&] { server.faults.refuse("Areas_GetAreas", sim::ALWAYS); }, 40s,
         [&] { server.faults.clear(); }, ListReadWait::REFUSED},
    };
    startInSampleHome();
    for (const auto &[outage, begin, lasting, end, told] : cases) {
        SCOPED_TRACE(outage);
        const QString added = QString("Attic after a %1").arg(outage);
        gateway.home.areas.add({.name = added});
        begin();
        refreshHome();
        clock.advance(lasting);
        settle();
        EXPECT_TRUE(sees(told));
        end();
        clock.advance(10s);
        settle();
        EXPECT_TRUE(communications().IsConnected());
        EXPECT_TRUE(sees("tile_group > " + added));
        EXPECT_FALSE(sees(told));
    }
}

// The rows read their devices while the gateway refuses the reads for a moment: 10 s after that, each
// shows its device, and none is left reading.
TEST_P(ListsAfterSilenceJourney, TheRowsReadAgainOnceTheGatewayAnswers)
{
    sim::Server &server = gateway.server;
    startInSampleHome();
    server.faults.refuse("Node_ClusterCommand", sim::ALWAYS);
    openArea("Living Room");
    clock.advance(2s);
    server.faults.clear();
    clock.advance(10s);
    settle();
    EXPECT_FALSE(sees("busy_indicator")) << texts().join(" | ").toStdString();
    EXPECT_FALSE(sees(DeviceItemRenderer::READING));
}

// The wizards and scenes tabs were opened while the app was connected; the gateway reboots, and meanwhile
// another app adds a scene and a wizard. Once the app is connected again each tab shows what the gateway
// holds.
TEST_P(ListsAfterSilenceJourney, TheTabsReadAgainAfterAReconnection)
{
    startInSampleHome();
    for (const char *tab : {"wizards_tab", "scenes_tab"}) {
        SCOPED_TRACE(tab);
        tap(tab);
        finishRequests();
        gateway.server.setOnline(false);
        gateway.server.closeLinks();
        const QString added = QString("Added while away from the %1").arg(tab);
        gateway.home.scenes.add({.name = added, .number = 9});
        gateway.home.wizards.add({.name = added});
        clock.advance(40s);
        gateway.server.setOnline(true);
        waitUntil([] { return communications().IsConnected(); }, 40s);
        clock.advance(10s);
        settle();
        EXPECT_TRUE(sees(added)) << texts().join(" | ").toStdString();
    }
}

// The gateway reboots, and the window turns meanwhile, which makes the home screen anew. After the login
// the first question that the gateway is asked meets silence, or an error. Once it answers again the new
// home screen shows its areas.
TEST_P(ListsAfterSilenceJourney, AGatewaySilentJustAfterTheLoginIsReadOnceItAnswers)
{
    sim::Server &server = gateway.server;
    const struct
    {
        const char *fault;
        std::function<void()> plan;
    } cases[] = {
        {"silence", [&] { server.faults.drop("Sys_GetFWVersion"); }},
        {"refusal", [&] { server.faults.fail("Sys_GetFWVersion"); }},
    };
    startInSampleHome();
    for (const auto &[fault, plan] : cases) {
        SCOPED_TRACE(fault);
        server.setOnline(false);
        server.closeLinks();
        clock.advance(10s);
        resize(isTablet() ? PHONE_SIZE : TABLET_SIZE);
        clock.advance(10s);
        plan();
        server.setOnline(true);
        waitUntil([] { return communications().IsConnected(); }, 40s);
        clock.advance(30s);
        settle();
        EXPECT_TRUE(sees("tile_group > Garage")) << texts().join(" | ").toStdString();
        EXPECT_FALSE(sees(BoundedWait::NO_ANSWER));
    }
}

IN_BOTH_LAYOUTS(ListsAfterSilenceJourney);

} // namespace

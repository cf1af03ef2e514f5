#include "journeys/harness/Journey.h"
#include "ui/components/BoundedWait.h"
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
// the list tells that no answer came. The link stays up, and once the gateway answers again the list
// must show the new area, without a word from the user.
TEST_P(ListsAfterSilenceJourney, TheAreasReadAgainOnceTheGatewayAnswers)
{
    sim::Server &server = gateway.server;
    const struct
    {
        const char *outage;
        std::function<void()> begin;
        Milliseconds lasting;
        std::function<void()> end;
    } cases[] = {
        {"freeze", [&] { server.freeze(); }, 13s, [&] { server.thaw(); }},
        {"refusal", [&] { server.faults.refuse("Areas_GetAreas", sim::ALWAYS); }, 40s,
         [&] { server.faults.clear(); }},
    };
    startInSampleHome();
    for (const auto &[outage, begin, lasting, end] : cases) {
        SCOPED_TRACE(outage);
        const QString added = QString("Attic after a %1").arg(outage);
        gateway.home.areas.add({.name = added});
        begin();
        refreshHome();
        clock.advance(lasting);
        settle();
        EXPECT_TRUE(sees(BoundedWait::NO_ANSWER));
        end();
        clock.advance(10s);
        settle();
        EXPECT_TRUE(communications().IsConnected());
        EXPECT_TRUE(sees("tile_group > " + added));
        EXPECT_FALSE(sees(BoundedWait::NO_ANSWER));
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

IN_BOTH_LAYOUTS(ListsAfterSilenceJourney);

} // namespace

/*
 * Drives the app against a small simulated home and checks that it recovers from broken requests
 * and returns to the same resource level after long repetition. The first three tests record the
 * requests that a login, a list read or a save makes, then replay the steps with a fault struck at
 * each one in turn. The last two repeat a round many times and compare timers, subscriptions,
 * objects and heap before and after. Time comes from the journey's clock, which the tests advance
 * themselves.
 */
#include "journeys/harness/Journey.h"
#include "shared/controllers/PersistenceController.h"
#include "simulator/GeneratedHome.h"
#include "ui/AppWindow.h"

#include <QQmlEngine>

#include <malloc.h>

namespace {

using Events = VelluneCommunicationEvent;
using Strike = void (sim::Faults::*)(const QString &, sim::Occasions);

class EnduranceJourney : public Journey
{
protected:
    EnduranceJourney()
    {
        sim::installGeneratedHome(gateway, {.devices = 2, .areas = 1, .wizards = 1, .scenes = 1});
        startConnected();
        home = gateway.home;
    }

    /// Runs `steps` undisturbed, then once for each of its requests with the link cut there, and once with
    /// the gateway silent there. `prepare` comes before each run, and `check` two minutes after it.
    void strikeEachRequest(const std::function<void()> &prepare, const std::function<void()> &steps,
                           const std::function<void()> &check)
    {
        // The undisturbed run only collects method names. The log is emptied after `prepare`, so
        // that requests made while preparing are not struck. With three requests logged, the steps
        // run seven times in all: once here, then three times for each of the two faults.
        prepare();
        gateway.server.forgetRequests();
        steps();
        clock.advance(5s);
        const QStringList methods = gateway.server.methods();
        // With an empty log the loops below would run no round, and the test would pass without
        // having struck anything.
        ASSERT_FALSE(methods.isEmpty());

        for (const Strike strike : {&sim::Faults::closeLink, &sim::Faults::drop}) {
            for (qsizetype i = 0; i < methods.size(); ++i) {
                SCOPED_TRACE((strike == &sim::Faults::drop ? "silence at " : "cut at ")
                             + methods[i].toStdString());
                // A method may occur several times in the log, so the fault skips its earlier
                // occurrences. For the log A, B, A and i = 2, the first two entries hold one A, so
                // one A is let through and the second is struck.
                prepare();
                (gateway.server.faults.*strike)(methods[i],
                                                {.skip = int(methods.first(i).count(methods[i]))});
                steps();
                clock.advance(2min);
                settle();
                EXPECT_FALSE(sees("busy_indicator"));
                EXPECT_TRUE(communications().IsConnected());
                // Lifted before `check`, whose own requests must be answered.
                gateway.server.faults.clear();
                check();
            }
        }
    }

    void refreshFromTheMenu()
    {
        tap("menu_callout");
        tap("Refresh");
    }

    struct Level
    {
        qsizetype timers = 0;
        qsizetype subscriptions = 0;
        qsizetype objects = 0;
        qsizetype heapBytes = 0;
    };

    /// Empties the test's own logs after each round, as they share the app's heap.
    void repeat(int rounds, const std::function<void()> &round)
    {
        for (int i = 0; i < rounds; ++i) {
            round();
            gateway.server.forgetRequests();
            for (sim::Device *device : gateway.devices())
                device->forgetFrames();
            audit.checkAndForgetTrace();
        }
    }

    // Time passes first so that pending work can end, then garbage is collected, and settling
    // again lets deletions that this caused take place before anything is counted.
    Level level()
    {
        clock.advance(30s);
        settle();
        app->window().engine()->collectGarbage();
        settle();
        return {clock.activeTimerCount(), communications().subscriptionCount(),
                app->findChildren<QObject *>().size() + window().findChildren<QObject *>().size(),
                qsizetype(mallinfo2().uordblks)};
    }

    void expectLevelAfter(int rounds, const std::function<void()> &round)
    {
        constexpr int WARM_UP_ROUNDS = 20;
        // On a busy machine Qt Quick has held up to about a MiB more after a thousand rounds, with no object
        // left behind; a leak of a few KiB a round still shows here, and a leaked object in the count.
        constexpr qsizetype HEAP_SLACK = qsizetype(2) * 1024 * 1024;
        // What the first rounds build once and keep belongs to the level before, and so does not
        // count as growth.
        repeat(WARM_UP_ROUNDS, round);
        const Level before = level();
        repeat(rounds, round);
        const Level after = level();
        // The counts must match exactly; only the heap has slack. Over 1000 rounds 2 MiB comes to
        // about 2 KiB a round, but over 100 rounds to about 21 KiB, so a shorter run notices only
        // larger leaks.
        EXPECT_EQ(after.timers, before.timers);
        EXPECT_EQ(after.subscriptions, before.subscriptions);
        EXPECT_EQ(after.objects, before.objects);
        EXPECT_LT(after.heapBytes - before.heapBytes, HEAP_SLACK);
    }

    // The home as generated, from which the save test restores the gateway before each run.
    sim::Home home;
};

TEST_P(EnduranceJourney, ALoginThatBreaksOffAnywhereRecovers)
{
    const QString area = home.areas.all().first().name;
    // Nothing is prepared, since the connecting itself is what gets struck.
    strikeEachRequest([] {}, [&] { start(); },
                      [&] {
                          refreshFromTheMenu();
                          waitFor("tile_group > " + area);
                      });
}

TEST_P(EnduranceJourney, AWalkThatBreaksOffAnywhereCanBeRepeated)
{
    const std::pair<QString, QString> lists[] = {{"Wizards", home.wizards.all().first().name},
                                                 {"Scenes", home.scenes.all().first().name}};
    for (const auto &list : lists) {
        strikeEachRequest([&] { startConnected(); }, [&] { tap(list.first); },
                          [&] {
                              refreshFromTheMenu();
                              waitFor(list.second);
                          });
    }
}

TEST_P(EnduranceJourney, ASaveThatBreaksOffAnywhereAnnouncesOnlyWhatTheGatewayHolds)
{
    const quint32 lamp = gateway.devices().last()->node.address;
    const Effect effect{.effectID = UNSAVED_ID, .deviceAddress = lamp, .endPoint = 1, .clusterID = 6};
    const ::Action wizard{.actionID = UNSAVED_ID,
                          .actionName = "New",
                          .conditionList = {{.conditionID = UNSAVED_ID, .deviceAddress = NO_DEVICE}},
                          .effectList = {effect, effect}};

    QObject listener;
    const auto watchLists = [&] {
        communications().subscribe(Events::ON_GET_AREAS_SUCCEEDED, &listener, [&](const QList<Area> &areas) {
            // The first area listed has no counterpart in the gateway's home, so it is left out
            // here and accounted for by the `+ 1` in `check`. `sliced(1)` needs a list with at
            // least one area.
            for (const Area &shown : areas.sliced(1)) {
                const sim::Area *held = gateway.home.areas.find(quint16(shown.areaID));
                ASSERT_TRUE(held);
                // A half-finished save may show fewer nodes than the gateway holds, but not more.
                EXPECT_LE(shown.nodes.size(), held->nodes.size());
            }
        });
        communications().subscribe(
            Events::ON_GET_ACTIONS_SUCCEEDED, &listener, [&](const QList<::Action> &wizards) {
                for (const ::Action &shown : wizards) {
                    const sim::Wizard *held = gateway.home.wizards.find(quint16(shown.actionID));
                    ASSERT_TRUE(held);
                    EXPECT_LE(shown.conditionList.size(), held->conditions.size());
                    EXPECT_LE(shown.effectList.size(), held->effects.size());
                }
            });
    };
    const auto prepare = [&] {
        // Undoes what the previous run saved, so that each run starts from the same lists.
        gateway.home = home;
        startConnected();
        watchLists();
    };
    // Compares with what the gateway holds now, whether or not the save got through: with one area
    // held two are expected, with two held three.
    const auto check = [&] {
        communications().getActions(true);
        communications().getAreas(true);
        finishRequests();
        EXPECT_EQ(communications().getActions().value().size(), gateway.home.wizards.size());
        EXPECT_EQ(communications().getAreas().value().size(), gateway.home.areas.size() + 1);
    };
    strikeEachRequest(
        prepare, [&] { communications().saveOrUpdate(wizard); }, check);
    strikeEachRequest(
        prepare,
        [&] {
            communications().saveOrUpdate(Area{UNSAVED_ID, "New", {}, {lamp}});
        },
        check);
}

TEST_P(EnduranceJourney, NavigationLeavesNothingBehind)
{
    expectLevelAfter(1000, [&] {
        tap("tile_group > All Devices");
        clock.advance(1s);
        press(Qt::Key_Escape);
    });
}

TEST_P(EnduranceJourney, ReconnectionsLeaveNothingBehind)
{
    openArea();
    expectLevelAfter(100, [&] {
        // Settling lets the app notice the closed link; otherwise the wait could find it still
        // connected and end at once.
        gateway.server.closeLinks();
        settle();
        waitUntil([] { return communications().IsConnected(); });
        finishRequests();
    });
}

IN_LAYOUT(EnduranceJourney, Phone);

} // namespace

/*
 * Puts the app's one NotificationsManager to work against a simulated gateway and a clock that the
 * tests move by hand. Records come in directly through addNotification() or from the gateway's
 * log, and shown() reduces the manager's list to its texts in the order given. The tests then
 * compare order, read marks, timers and what is reported back to the gateway.
 */
#include "fixtures/CoreFixture.h"
#include "shared/controllers/NotificationsManager.h"

using namespace testing;

namespace {

class NotificationsTest : public CoreTest
{
protected:
    QStringList shown() const
    {
        QStringList texts;
        for (const Notification &record : manager.Notifications())
            texts.append(record.description);
        return texts;
    }

    NotificationsManager &manager = NotificationsManager::Instance();
};

TEST_F(NotificationsTest, KeepsUnreadRecordsNewestFirst)
{
    // "old" goes in first yet is expected last, so the dates set the order. The third unread
    // record is a welcome that these lines do not add.
    manager.addNotification("old", {.date = Clock::now().addDays(-1)});
    manager.addNotification("new", {.date = Clock::now().addDays(1)});
    manager.addNotification("seen", {.read = true});

    EXPECT_THAT(
        shown(),
        ElementsAre("new", Truly([](const QString &text) { return text.startsWith("Welcome"); }), "old"));
    EXPECT_EQ(manager.UnreadNotifications(), 3);
}

TEST_F(NotificationsTest, ShowsTheGatewaysLogAndReportsWhatWasRead)
{
    gateway.home.log = {{.id = 26, .description = "Seen", .time = Clock::now().addSecs(-90), .read = true},
                        {.id = 27,
                         .severity = sim::Severity::Error,
                         .description = "Door forced",
                         .time = Clock::now().addSecs(-60)}};
    connectToGateway();
    gateway.addLogRecord(sim::Severity::Info, "Battery", "Battery low");
    clock.settle();
    ASSERT_THAT(shown(), ElementsAre("Battery low", "Door forced"));
    const Notification door = manager.Notifications().last();
    EXPECT_EQ(door.type, 3);
    EXPECT_EQ(door.date_added / 1000, gateway.home.log.find(27)->time.toSecsSinceEpoch());

    // Marking twice must queue the id once. The record stays in the list until
    // removeNotificationsQueue() takes it out and "[27]" goes off in a single request.
    manager.readNotification(door.id);
    manager.readNotification(door.id);
    EXPECT_THAT(shown(), SizeIs(2));
    manager.removeNotificationsQueue();
    finishRequests();
    EXPECT_THAT(shown(), ElementsAre("Battery low"));
    EXPECT_THAT(sent("Sys_SetReadLogRecords"), ElementsAre(ElementsAre("[27]")));
}

TEST_F(NotificationsTest, OneGatewaysLogIdsNeverGoToTheNext)
{
    gateway.addLogRecord(sim::Severity::Info, "Door", "Door forced");
    connectToGateway();
    // The read id is still unsent when the next connection is made, so the flush at the end must
    // find nothing to report.
    manager.readNotification(manager.Notifications().at(0).id);

    gateway.firmware.version = OLD_FIRMWARE;
    connectToGateway();
    EXPECT_THAT(shown(), IsEmpty());
    manager.removeNotificationsQueue();
    finishRequests();
    EXPECT_THAT(sent("Sys_SetReadLogRecords"), IsEmpty());
}

TEST_F(NotificationsTest, ATimedRecordEndsOneTickAfterItsLifetimeEvenOutsideTheList)
{
    int finished = 0;
    manager.addNotification("Grace", {.lifetime = 3s, .finishCallback = [&] { ++finished; }});
    const EventLog ticks(manager, NotificationsManager::CHANGE_END);
    clock.advance(3s);
    EXPECT_EQ(manager.Notifications().first().timeLeft(), 0);
    EXPECT_EQ(finished, 0);

    // Clearing the list does not stop the timer: the callback still runs, once.
    manager.clearNotifications();
    clock.advance(10s);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(ticks.count(), 7);
}

TEST_F(NotificationsTest, StoppingLeavesEndedRecordsAlone)
{
    int finished = 0;
    manager.addNotification("Search", {.lifetime = 60s, .finishCallback = [&] { ++finished; }});
    manager.stopNotificationTimer("Search");
    const qint64 ended = Clock::now().toMSecsSinceEpoch();
    clock.advance(90s);
    // The 60 s lifetime is long over by now. This second stop must neither move the end date nor
    // call back again.
    manager.stopNotificationTimer("Search");

    EXPECT_EQ(manager.Notifications().first().ended_date, ended);
    EXPECT_EQ(finished, 1);
}

TEST(NotificationTextTest, FormatsDatesAndDurations)
{
    const qint64 date = QDateTime(QDate(2026, 3, 5), QTime(9, 7, 5)).toMSecsSinceEpoch();
    EXPECT_EQ(NotificationsManager::dateToShortString(date), "5/3/26 9:07:05");
    EXPECT_EQ(NotificationsManager::dateToShortString(date, true), "5/3/26\n 9:07:05");
    // 249,500 ms is 249 s with the half dropped, so 4 min 9 s. 3,725 s stays 62 min 5 s, with no
    // hours split off.
    EXPECT_EQ(NotificationsManager::dateToShortString(249'500, false, true), "04:09");
    EXPECT_EQ(NotificationsManager::dateToShortString(3'725'000, false, true), "62:05");
}

} // namespace

#pragma once

#include "platform/EventSource.h"
#include "platform/Singleton.h"
#include "platform/Timer.h"
#include "shared/controllers/Notification.h"
#include "shared/events/GatewayLog.h"

#include <list>

/// Keeps what the notifications drawer shows: the gateway's log and the app's own notices.
class NotificationsManager : public EventSource, public Singleton<NotificationsManager>
{
public:
    /// A record was added, or a timed one has ended.
    static constexpr Event<> COLLECTION_CHANGE{"collectionChange"};
    /// A countdown has ticked, or records were looked at or removed.
    static constexpr Event<> CHANGE_END{"changeEnd"};
    /// The list has been emptied.
    static constexpr Event<> CLEAR{"clear"};

    struct Details
    {
        int logId = Notification::NO_LOG_ID;
        bool read = false;             ///< A record that is read already is not kept.
        std::optional<QDateTime> date; ///< Now unless given.
        int type = Notification::NO_TYPE;
        std::chrono::seconds lifetime{0};
        /// Called when the record ends, even if it has left the list. It must guard what it captures.
        std::function<void()> finishCallback;
    };

    NotificationsManager();

    void addNotification(const QString &description);
    void addNotification(const QString &description, const Details &details);
    /// Replaces the list by the unread records of a log.
    void addLogArray(const QList<Log> &log);
    /// Queues a record that the user has looked at.
    void readNotification(int id);
    /// Removes the queued records and tells the gateway that they were read.
    void removeNotificationsQueue();
    /// Ends the newest record with that text that has not ended yet.
    void stopNotificationTimer(const QString &description);
    void clearNotifications();

    /// Newest first.
    const QList<Notification> &Notifications() const { return m_notifications; }
    int UnreadNotifications() const { return int(m_notifications.size()); }

    /// A date as local time, "5/3/26 9:07:05"; or, with `duration`, a length of time as "04:10".
    static QString dateToShortString(qint64 milliseconds, bool lineBreak = false, bool duration = false);

private:
    /// Apart from its record, since it runs on when that leaves the list.
    struct Countdown
    {
        std::optional<int> id;
        qint64 timeLeft = 0;
        std::function<void()> finishCallback;
        Timer timer;
    };
    using Countdowns = std::list<Countdown>;

    void onLogArrived(const GatewayLog &log);
    void startCountdown(std::optional<int> id, qint64 lifetime, const std::function<void()> &finishCallback);
    void tick(Countdowns::iterator countdown);
    void end(std::optional<int> id, Countdowns::iterator countdown);
    Notification *find(std::optional<int> id);

    QList<Notification> m_notifications;
    QList<int> m_readQueue;
    Countdowns m_countdowns;
    int m_nextId = 0;
};

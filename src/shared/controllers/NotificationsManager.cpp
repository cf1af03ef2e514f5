#include "shared/controllers/NotificationsManager.h"

#include "platform/Json.h"
#include "platform/Numbers.h"
#include "platform/PeerText.h"
#include "shared/controllers/CommunicationsController.h"

#include <QJsonArray>

namespace {

constexpr auto TICK = 500ms;

Log readLogEntry(const QJsonValue &entry)
{
    const auto number = [&](const char *name) { return leadingInteger(textOf(entry[name])).value_or(0); };
    return {.id = int(number("id")),
            .type = int(number("type")),
            .title = peerText(textOf(entry["title"])),
            .description = peerText(textOf(entry["description"])),
            .date = QDateTime::fromSecsSinceEpoch(quint32(number("timestamp"))),
            .opened = isTruthy(entry["read"])};
}

} // namespace

NotificationsManager::NotificationsManager()
{
    CommunicationsController::Instance().subscribe(VelluneCommunicationEvent::LOG_ARRIVED, this,
                                                   &NotificationsManager::onLogArrived);
    addNotification("Welcome to the Quenlith App. You can check Notifications from the Gateway here.");
}

void NotificationsManager::addNotification(const QString &description)
{
    addNotification(description, Details());
}

void NotificationsManager::addNotification(const QString &description, const Details &details)
{
    const qint64 lifetime = std::max<qint64>(Milliseconds(details.lifetime).count(), 0);
    std::optional<int> id;
    if (!details.read) {
        id = m_nextId++;
        const Notification record{.id = *id,
                                  .description = description,
                                  .type = details.type,
                                  .date_added = details.date.value_or(Clock::now()).toMSecsSinceEpoch(),
                                  .lifetime = lifetime,
                                  .ended_date = lifetime > 0 ? Notification::RUNNING : Notification::UNTIMED,
                                  .log_id = details.logId};
        const auto older = std::ranges::lower_bound(std::as_const(m_notifications), record.date_added,
                                                    std::greater(), &Notification::date_added);
        m_notifications.insert(older, record);
    }
    if (lifetime > 0)
        startCountdown(id, lifetime, details.finishCallback);
    raise(COLLECTION_CHANGE);
}

void NotificationsManager::addLogArray(const QList<Log> &log)
{
    clearNotifications();
    for (const Log &entry : log) {
        if (std::ranges::count(std::as_const(m_notifications), entry.id, &Notification::log_id) == 0)
            addNotification(
                entry.description,
                {.logId = entry.id, .read = entry.opened, .date = entry.date, .type = entry.type});
    }
}

void NotificationsManager::readNotification(int id)
{
    if (!find(id))
        return;
    m_readQueue.append(id);
    raise(CHANGE_END);
}

void NotificationsManager::removeNotificationsQueue()
{
    if (m_readQueue.isEmpty())
        return;

    const qsizetype countBefore = m_notifications.size();
    QList<int> logIds;
    for (const int id : std::exchange(m_readQueue, {})) {
        if (const Notification *record = find(id); record && record->log_id != Notification::NO_LOG_ID)
            logIds.append(record->log_id);
        m_notifications.removeIf([id](const Notification &record) { return record.id == id; });
    }
    CommunicationsController::Instance().readNotifications(logIds);
    if (m_notifications.size() != countBefore)
        raise(CHANGE_END);
}

void NotificationsManager::stopNotificationTimer(const QString &description)
{
    const auto record = std::ranges::find_if(m_notifications, [&](const Notification &candidate) {
        return candidate.description == description && candidate.ended_date <= Notification::RUNNING;
    });
    if (record != m_notifications.end())
        end(record->id, std::ranges::find(m_countdowns, std::optional(record->id), &Countdown::id));
}

void NotificationsManager::clearNotifications()
{
    m_notifications.clear();
    m_readQueue.clear();
    raise(CLEAR);
}

QString NotificationsManager::dateToShortString(qint64 milliseconds, bool lineBreak, bool duration)
{
    if (duration) {
        const qint64 seconds = std::max<qint64>(milliseconds, 0) / 1000;
        return QString::asprintf("%02lld:%02lld", seconds / 60, seconds % 60);
    }
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(milliseconds);
    return time.toString(u"d/M/yy") + (lineBreak ? "\n " : " ") + time.toString(u"H:mm:ss");
}

// The log of older gateways is not shown.
void NotificationsManager::onLogArrived(const GatewayLog &log)
{
    const auto *json = std::get_if<QJsonObject>(&log);
    if (!json)
        return;
    const QJsonArray values = json->value("values").toArray();
    QList<Log> entries;
    std::transform(values.begin(), values.end(), std::back_inserter(entries), readLogEntry);
    addLogArray(entries);
}

void NotificationsManager::startCountdown(std::optional<int> id, qint64 lifetime,
                                          const std::function<void()> &finishCallback)
{
    const auto countdown = m_countdowns.emplace(m_countdowns.end());
    countdown->id = id;
    countdown->timeLeft = lifetime;
    countdown->finishCallback = finishCallback;
    countdown->timer.startRepeating(TICK, [this, countdown] { tick(countdown); });
}

// A record shows "00:00" for one tick before it ends.
void NotificationsManager::tick(Countdowns::iterator countdown)
{
    if (countdown->timeLeft > 0) {
        countdown->timeLeft -= TICK.count();
        if (Notification *record = find(countdown->id))
            record->inner_time += TICK.count();
    } else {
        end(countdown->id, countdown);
    }
    raise(CHANGE_END);
}

void NotificationsManager::end(std::optional<int> id, Countdowns::iterator countdown)
{
    if (Notification *record = find(id))
        record->ended_date = Clock::now().toMSecsSinceEpoch();
    if (countdown != m_countdowns.end()) {
        const auto finishCallback = std::move(countdown->finishCallback);
        m_countdowns.erase(countdown);
        if (finishCallback)
            finishCallback();
    }
    raise(COLLECTION_CHANGE);
}

Notification *NotificationsManager::find(std::optional<int> id)
{
    const auto record = std::ranges::find_if(
        m_notifications, [id](const Notification &candidate) { return candidate.id == id; });
    return record == m_notifications.end() ? nullptr : &*record;
}

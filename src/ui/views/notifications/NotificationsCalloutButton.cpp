/*
 * Drives the drawer's handle and fills its list from the notifications manager. A collection
 * change rebuilds the list and brings the handle out for a while; the end of a change or a clear
 * only rebuilds it. Showing, hiding and dragging share m_hidden, which turns true only when the
 * slide out of sight has ended.
 */
#include "ui/views/notifications/NotificationsCalloutButton.h"

#include "shared/controllers/NotificationsManager.h"

namespace {

constexpr Milliseconds SLIDE_TIME = 150ms;
constexpr Milliseconds READING_TIME = 1s;

constexpr double HIDDEN_Y = -5;
constexpr double SLID_OUT_Y = 0;
constexpr double SHOWN_Y_AFTER_RESIZE = -40 / 1.5;

constexpr double TOP_EDGE = 30;
constexpr double HIDING_LINE = 40;

QString iconOf(const Notification &record)
{
    static constexpr const char *ICONS[] = {"err",    "err",  "emer_alert", "emer_alert", "warning",
                                            "notice", "info", "debug",      "debug"};
    // The type is an index into ICONS: 4 gives "assets/icons/warning_icon.png", while 9 is past
    // the end and gives no icon.
    if (record.type < 0 || record.type >= std::ssize(ICONS))
        return {};
    return QString("assets/icons/%1_icon.png").arg(ICONS[record.type]);
}

QString addedTime(const Notification &record)
{
    return NotificationsManager::dateToShortString(record.date_added, true);
}

QString timeLine(const Notification &record)
{
    // ended_date may hold one of two markers instead of a date, so both are ruled out before it is
    // formatted as one.
    if (record.ended_date == Notification::UNTIMED)
        return {};
    if (record.ended_date == Notification::RUNNING)
        return NotificationsManager::dateToShortString(record.timeLeft(), false, true);
    return "Ended at " + NotificationsManager::dateToShortString(record.ended_date);
}

} // namespace

NotificationsCalloutButton::NotificationsCalloutButton()
    : m_rows{{"recordId", &Notification::id},
             {"description", &Notification::description},
             {"icon", iconOf},
             {"addedTime", addedTime},
             {"timeLine", timeLine}}
{
    using Self = NotificationsCalloutButton;
    NotificationsManager &manager = NotificationsManager::Instance();
    manager.subscribe(NotificationsManager::CHANGE_END, this, &Self::rebuildList);
    manager.subscribe(NotificationsManager::CLEAR, this, &Self::rebuildList);
    manager.subscribe(NotificationsManager::COLLECTION_CHANGE, this, &Self::onNewNotification);
    // Loads what the manager already holds, and shows the handle briefly at the start.
    onNewNotification();
}

bool NotificationsCalloutButton::hasUnread() const
{
    return NotificationsManager::Instance().UnreadNotifications() > 0;
}

void NotificationsCalloutButton::show(bool autohide, std::chrono::seconds autohideTime)
{
    // A notification that comes while the handle is out does not restart the autohide time.
    if (!m_hidden)
        return;
    m_hidden = false;
    m_handleY = SLID_OUT_Y;
    if (autohide)
        m_autohide.startOnce(autohideTime, [this] { hide(); });
    emit changed();
}

void NotificationsCalloutButton::hide()
{
    m_handleY = HIDDEN_Y;
    // m_hidden stays false during the slide, so a show() in that time does nothing.
    m_hideSlide.startOnce(SLIDE_TIME, [this] {
        m_hidden = true;
        place();
    });
    emit changed();
}

void NotificationsCalloutButton::place()
{
    m_handleY = m_hidden ? HIDDEN_Y : SHOWN_Y_AFTER_RESIZE;
    emit changed();
}

void NotificationsCalloutButton::drag(double y)
{
    // Moves count only between beginDrag() and endDrag().
    if (!m_startedY)
        return;
    // A drag from 10 to 35 shows the handle, and one from 60 to 39 hides it. A start at exactly 30
    // does neither.
    if (m_hidden && *m_startedY < TOP_EDGE && y > TOP_EDGE) {
        show();
        endDrag();
    } else if (!m_hidden && *m_startedY > TOP_EDGE && y < HIDING_LINE) {
        hide();
        // Ending the drag keeps further moves from calling hide() again, and restarting its timer,
        // while m_hidden is still false.
        endDrag();
    }
}

void NotificationsCalloutButton::openCallout()
{
    show();
    m_open = true;
    emit changed();
}

void NotificationsCalloutButton::closeCallout()
{
    // A close without an open drawer must neither hide the handle nor remove notifications. The
    // new m_open is announced by hide().
    if (!std::exchange(m_open, false))
        return;
    hide();
    NotificationsManager::Instance().removeNotificationsQueue();
}

void NotificationsCalloutButton::rowShown(int id)
{
    // The id is captured, not the row, since the list may be rebuilt within that second.
    callLater(READING_TIME, this, [id] { NotificationsManager::Instance().readNotification(id); });
}

void NotificationsCalloutButton::rebuildList()
{
    m_rows.setRows(NotificationsManager::Instance().Notifications());
    emit changed();
}

void NotificationsCalloutButton::onNewNotification()
{
    rebuildList();
    show(true);
}

#pragma once

#include "platform/Timer.h"
#include "shared/controllers/Notification.h"
#include "ui/models/RowModel.h"

/// The notifications drawer: a handle at the top edge of the window, and the list that it opens.
class NotificationsCalloutButton : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app owns the drawer")
    Q_PROPERTY(bool hidden READ Hidden NOTIFY changed)
    Q_PROPERTY(bool unread READ hasUnread NOTIFY changed)
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    Q_PROPERTY(double handleY MEMBER m_handleY NOTIFY changed)
    Q_PROPERTY(AbstractRowModel *rows READ rows CONSTANT)

public:
    NotificationsCalloutButton();

    bool Hidden() const { return m_hidden; }
    bool hasUnread() const;
    bool isOpen() const { return m_open; }
    AbstractRowModel *rows() { return &m_rows; }

    /// Does nothing unless the handle is hidden.
    void show(bool autohide = false, std::chrono::seconds autohideTime = 5s);
    void hide();
    /// Puts the handle in its place after a resize.
    void place();

    // A drag down from the top edge shows the handle, one up to it hides it.
    void beginDrag(double y) { m_startedY = y; }
    void drag(double y);
    void endDrag() { m_startedY.reset(); }

    Q_INVOKABLE void openCallout();
    /// What the user has read leaves the list.
    Q_INVOKABLE void closeCallout();
    /// The record counts as read one second after its row came on screen.
    Q_INVOKABLE void rowShown(int id);

signals:
    void changed();

private:
    void rebuildList();
    void onNewNotification();

    RowModel<Notification> m_rows;
    bool m_hidden = true;
    bool m_open = false;
    double m_handleY = 0;
    std::optional<double> m_startedY;
    Timer m_autohide;
    Timer m_hideSlide;
};

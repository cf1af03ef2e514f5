#pragma once

#include "platform/SystemClock.h"
#include "qkFramework/BusinessObjects/Area.h"
#include "shared/AppCore.h"
#include "ui/Quenlith.h"

#include <QEvent>
#include <QEventLoop>

class QQuickItem;

namespace bench {

/// The app, put together as its `main` does, and the means to work it on the real clock.
class App : public QObject
{
public:
    explicit App(const QString &dataFolder);

    /// Runs the event loop until `condition` holds; throws if it never does.
    void waitUntil(const QString &what, const std::function<bool()> &condition);
    void rest(Milliseconds duration);
    /// Gives the time at which the next frame was finished.
    double waitForFrame();
    /// Waits for the lists that the home screen asks for by itself.
    void waitForDevices();

    /// Gives the list once its rows are there; they are not drawn yet.
    QQuickItem &openArea(int id = Area::LOCAL_ID);
    void closeView();
    /// The first visible item of that name, or null.
    QQuickItem *find(const QString &objectName) const;
    /// Presses, moves or releases the left button.
    void point(QEvent::Type type, QPointF scenePosition);
    /// Handles what is waiting, and sees that one frame is drawn, without the window's usual pause.
    void drawNow();

private:
    void handleEvents(QEventLoop::ProcessEventsFlags flags);

    SystemClock m_clock;
    AppCore m_core;
    Quenlith m_app;
    double m_drawnAt = 0;
};

} // namespace bench

/*
 * Works the app from inside its own process by pumping Qt's event loop by hand and sending mouse
 * events and frame requests straight to the window. Whatever waits here goes through `waitUntil`,
 * which handles events until its condition holds. The `frameSwapped` handler keeps the stamp of
 * the last finished frame in `m_drawnAt`, and `waitForFrame` and `drawNow` compare against it to
 * notice a new one.
 */
#include "bench/App.h"

#include "bench/Measure.h"
#include "shared/controllers/CommunicationsController.h"
#include "ui/AppWindow.h"
#include "ui/views/areas/devices/AreaDevicesView.h"

#include <QGuiApplication>
#include <QQmlExtensionPlugin>
#include <QQuickItem>

Q_IMPORT_QML_PLUGIN(VellunePlugin)

namespace bench {
namespace {

// Bounds every `waitUntil`, and so `rest` too: a rest longer than this would end in an exception.
constexpr Milliseconds PATIENCE = 60s;

// The app still pays for composing its trace, but that stays out of the table.
void hideTrace(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

QQuickItem *findBelow(QQuickItem *item, const QString &objectName)
{
    // A hidden item rules out its whole subtree, so a match below it is not found.
    if (!item->isVisible())
        return nullptr;
    if (item->objectName() == objectName)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findBelow(child, objectName))
            return found;
    }
    return nullptr;
}

} // namespace

App::App(const QString &dataFolder)
    : m_core(dataFolder)
    , m_app(m_core, {})
{
    qInstallMessageHandler(hideTrace);
    connect(&m_app.window(), &QQuickWindow::frameSwapped, this, [this] { m_drawnAt = stamp(); });
}

void App::waitUntil(const QString &what, const std::function<bool()> &condition)
{
    Timer patience;
    // `WaitForMoreEvents` blocks while nothing happens; the running timer also wakes the loop when
    // patience ends.
    patience.startOnce(PATIENCE, [] {});
    while (!condition()) {
        require(patience.isActive(), "Waited in vain for " + what);
        handleEvents(QEventLoop::WaitForMoreEvents);
    }
}

void App::rest(Milliseconds duration)
{
    Timer timer;
    timer.startOnce(duration, [] {});
    waitUntil("a timer", [&] { return !timer.isActive(); });
}

double App::waitForFrame()
{
    // `before` is copied when the wait begins, so a frame that was already finished does not
    // count.
    waitUntil("a frame", [this, before = m_drawnAt] { return m_drawnAt > before; });
    return m_drawnAt;
}

void App::waitForDevices()
{
    waitUntil("the devices", [] { return CommunicationsController::Instance().getDevicesCount() > 0; });
}

QQuickItem &App::openArea(int id)
{
    m_app.replaceContentView<AreaDevicesView>(Area{.areaID = id});
    QQuickItem *list = nullptr;
    waitUntil("the device list", [&] {
        list = find("device_list");
        return list && list->property("count").toInt() > 0;
    });
    return *list;
}

void App::closeView()
{
    m_app.replaceContentView<EmptyView>();
    rest(300ms);
}

QQuickItem *App::find(const QString &objectName) const
{
    return findBelow(m_app.window().contentItem(), objectName);
}

void App::point(QEvent::Type type, QPointF scenePosition)
{
    // `button` is the one that changed and `buttons` those still down: a move has none and left, a
    // release left and none.
    QMouseEvent event(type, scenePosition, m_app.window().mapToGlobal(scenePosition),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
    event.setTimestamp(Clock::elapsed().count());
    QCoreApplication::sendEvent(&m_app.window(), &event);
}

void App::drawNow()
{
    const double before = m_drawnAt;
    handleEvents(QEventLoop::AllEvents);
    // The waiting events may have drawn a frame already; asking again would charge two frames to
    // one step.
    if (m_drawnAt > before)
        return;
    QEvent frame(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&m_app.window(), &frame);
}

// Outside `exec()`, objects that wait to be deleted must be asked for by name.
void App::handleEvents(QEventLoop::ProcessEventsFlags flags)
{
    QCoreApplication::processEvents(flags);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace bench

#include "ui/AppWindow.h"

#include "ui/Appearance.h"
#include "ui/navigation/ViewHost.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStyleHints>

namespace {

constexpr double DESIGN_DPI = 160;

// Of two fonts of one family and style, the one added last is drawn, so the embedded ones go in once the
// system's are known: the icons then always come from the build's copy, never from another version that the
// system may have. This comes before the window is made, which would otherwise lay out all its text a second
// time at its first frame. It returns the window's parent: none.
QWindow *installFonts()
{
    const QString family = "Inter";
    if (QGuiApplication::font().family() != family) {
        QFontDatabase::families(); // reads the system's fonts first
        for (QDirIterator files(":/fonts"); files.hasNext();)
            QFontDatabase::addApplicationFont(files.next());
        QGuiApplication::setFont(QFont(family));
    }
    return nullptr;
}

// The view on display under the pointer, or holding the focus.
const View *addresseeOf(const QQuickWindow &window, const QEvent &event)
{
    if (event.isPointerEvent()) {
        const auto &points = static_cast<const QPointerEvent &>(event).points();
        const QPointF at = points.isEmpty() ? QPointF() : points.first().scenePosition();
        for (const ViewHost *host : window.contentItem()->findChildren<ViewHost *>()) {
            if (host->isVisible() && host->navigator() && host->contains(host->mapFromScene(at)))
                return host->navigator()->activeView();
        }
        return nullptr;
    }
    for (const QQuickItem *item = window.activeFocusItem(); item; item = item->parentItem()) {
        if (const auto *host = qobject_cast<const ViewHost *>(item))
            return host->navigator() ? host->navigator()->activeView() : nullptr;
    }
    return nullptr;
}

} // namespace

AppWindow::AppWindow(QSize size, bool animated)
    : QQuickView(installFonts())
    , m_size(size)
    , m_gestureInterval(QGuiApplication::styleHints()->mouseDoubleClickInterval())
{
    resize(size);
    setResizeMode(SizeRootObjectToView);
    engine()->addImportPath("qrc:/qt/qml");
    // Or a list builds off-screen rows over several frames, and may finish one whose record has gone.
    engine()->setIncubationController(nullptr);

    // Importing the module registers its types, which the look-up below needs.
    QQmlComponent(engine()).setData("import Vellune; import QtQml; QtObject {}", {});
    engine()
        ->singletonInstance<Appearance *>(qmlTypeId("Vellune", 1, 0, "Appearance"))
        ->setAnimated(animated);
}

double AppWindow::runtimeDpi() const
{
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    return DESIGN_DPI * devicePixelRatio();
#else
    return DESIGN_DPI;
#endif
}

bool AppWindow::event(QEvent *event)
{
    const auto position = [event] {
        return static_cast<QPointerEvent *>(event)->points().value(0).position();
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        emit pointerPressed(position());
        break;
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
        emit pointerMoved(position());
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        emit pointerReleased();
        break;
    default:
        break;
    }
    if (!event->isInputEvent())
        return QQuickView::event(event);
    noteGesture(*event);
    const UserInput input(addresseeOf(*this, *event));
    return QQuickView::event(event);
}

// A tap counts as the finger or the button lifts, as a button takes it then.
void AppWindow::noteGesture(const QEvent &event)
{
    const QStyleHints *hints = QGuiApplication::styleHints();
    switch (event.type()) {
    case QEvent::MouseButtonRelease:
        // A touch that no item took comes again as the mouse: it is the same tap.
        if (static_cast<const QMouseEvent &>(event).source() == Qt::MouseEventNotSynthesized)
            UserInput::noteTap(static_cast<const QMouseEvent &>(event).scenePosition(),
                               hints->mouseDoubleClickDistance(), m_gestureInterval);
        break;
    case QEvent::TouchEnd:
        UserInput::noteTap(static_cast<const QTouchEvent &>(event).points().value(0).scenePosition(),
                           hints->touchDoubleTapDistance(), m_gestureInterval);
        break;
    case QEvent::KeyPress:
        UserInput::endGesture();
        break;
    default:
        break;
    }
}

void AppWindow::resizeEvent(QResizeEvent *event)
{
    QQuickView::resizeEvent(event);
    if (std::exchange(m_size, size()) != size())
        emit resized();
}

void AppWindow::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Menu || key == Qt::Key_F10) {
        if (!event->isAutoRepeat())
            emit menuPressed();
        return;
    }

    event->ignore();
    QQuickView::keyPressEvent(event);
    if (!event->isAccepted() && (key == Qt::Key_Back || key == Qt::Key_Escape)) {
        event->accept();
        if (!event->isAutoRepeat())
            emit backPressed();
    }
}

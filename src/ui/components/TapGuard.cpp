#include "ui/components/TapGuard.h"

#include "ui/navigation/Navigator.h"

#include <QGuiApplication>
#include <QStyleHints>

TapGuard::TapGuard(QQuickItem *parent)
    : QQuickItem(parent)
{
    itemChange(ItemParentHasChanged, parent);
}

void TapGuard::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemParentHasChanged || data.item == m_button)
        return;
    if (m_button) {
        m_button->removeEventFilter(this);
        disconnect(m_toggleWatch);
    }
    m_button = data.item;
    m_pressed = m_canceled = m_letGo = false;
    endPress();
    if (m_button) {
        m_button->installEventFilter(this);
        // A button that is no switch has no such signal, and the connection fails quietly.
        if (m_button->metaObject()->indexOfSignal("toggled()") >= 0)
            m_toggleWatch = connect(m_button, SIGNAL(toggled()), this, SLOT(noteToggle()));
    }
}

void TapGuard::noteToggle()
{
    UserInput::noteToggle();
}

bool TapGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_button || !event->isPointerEvent())
        return false;
    return follow(*m_button, static_cast<QPointerEvent &>(*event));
}

bool TapGuard::follow(QQuickItem &button, QPointerEvent &event)
{
    if (event.pointCount() == 0)
        return false;
    const QPointF point = event.point(0).scenePosition();
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        m_pressPoint = point;
        m_pressed = true;
        m_canceled = m_letGo = false;
        m_holding = true;
        m_pointId = event.point(0).id();
        watchGrab(event.pointingDevice());
        return false;
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
        if (m_letGo) {
            // The list around had the move that went too far and passed this one on: it leaves the press.
            m_letGo = false;
            letGo(button, event);
            return true;
        }
        // Passed on, a move over the button would press it again.
        if (!m_pressed || !hasWandered(point))
            return m_canceled;
        m_pressed = false;
        m_canceled = true;
        // A list takes a swipe at the move after the one that went too far, and only from the press's holder:
        // a press that nobody holds is lost to it. So the button lets go only when the list passes a move on.
        m_letGo = true;
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        m_pressed = false;
        if (std::exchange(m_letGo, false))
            letGo(button, event);
        // Let go before it lifts, the button takes no click from the rest of a gesture that toggled a switch.
        else if (!m_canceled && m_holding && UserInput::repeatsToggle()) {
            letGo(button, event);
            m_canceled = true;
        }
        endPress();
        return std::exchange(m_canceled, false);
    case QEvent::TouchCancel:
        m_pressed = m_letGo = false;
        return std::exchange(m_canceled, false);
    default:
        return false;
    }
}

void TapGuard::letGo(QQuickItem &button, const QPointerEvent &event)
{
    if (event.type() == QEvent::TouchUpdate || event.type() == QEvent::TouchEnd)
        button.ungrabTouchPoints();
    else
        button.ungrabMouse();
}

bool TapGuard::hasWandered(QPointF point) const
{
    const QPointF shift = point - m_pressPoint;
    return std::max(qAbs(shift.x()), qAbs(shift.y())) > QGuiApplication::styleHints()->startDragDistance();
}

void TapGuard::watchGrab(const QPointingDevice *device)
{
    disconnect(m_grabWatch);
    if (device)
        m_grabWatch = connect(device, &QPointingDevice::grabChanged, this,
                              [this](QObject *grabber, QPointingDevice::GrabTransition transition,
                                     const QPointerEvent *, const QEventPoint &point) {
                                  if (point.id() == m_pointId)
                                      onGrabChanged(grabber, transition);
                              });
}

void TapGuard::onGrabChanged(QObject *grabber, QPointingDevice::GrabTransition transition)
{
    using enum QPointingDevice::GrabTransition;
    // Another's grab is the button's loss.
    const bool lost = grabber == m_button ? transition == UngrabExclusive || transition == CancelGrabExclusive
                                          : transition == GrabExclusive;
    if (!lost || !m_holding)
        return;
    m_letGo = false;
    endPress();
    emit pressLost();
}

void TapGuard::endPress()
{
    m_holding = false;
    disconnect(m_grabWatch);
}

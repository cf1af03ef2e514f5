#include "ui/components/SpinnerPointer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStyleHints>

SpinnerPointer::SpinnerPointer(QQuickItem *parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void SpinnerPointer::setControl(QQuickItem *control)
{
    if (control == m_control)
        return;
    disconnect(m_focusWatch);
    m_control = control;
    if (control)
        m_focusWatch =
            connect(control, &QQuickItem::activeFocusChanged, this, &SpinnerPointer::engagedChanged);
    emit controlChanged();
    emit engagedChanged();
}

// The list around takes a drag from here while the wheel is engaged, and the page around while it is not.
void SpinnerPointer::mousePressEvent(QMouseEvent *event)
{
    m_pressPoint = event->position();
    m_pressed = true;
    m_wandered = false;
}

void SpinnerPointer::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF shift = event->position() - m_pressPoint;
    const int threshold = QGuiApplication::styleHints()->startDragDistance();
    m_wandered = m_wandered || std::max(qAbs(shift.x()), qAbs(shift.y())) > threshold;
}

void SpinnerPointer::mouseReleaseEvent(QMouseEvent *event)
{
    if (!std::exchange(m_pressed, false) || m_wandered)
        return;
    if (m_control)
        m_control->forceActiveFocus(Qt::MouseFocusReason);
    emit tapped(event->position());
}

void SpinnerPointer::mouseUngrabEvent()
{
    m_pressed = false;
}

void SpinnerPointer::wheelEvent(QWheelEvent *event)
{
    const int turn = event->angleDelta().y();
    if (turn == 0 || !isEngaged()) {
        event->ignore();
        return;
    }
    // A wheel that scrolls the page keeps scrolling it when the page brings an engaged wheel under it.
    if (QQuickItem *page = movingPage()) {
        const QPointF at = mapToItem(page, event->position());
        QWheelEvent passed(at, event->globalPosition(), event->pixelDelta(), event->angleDelta(),
                           event->buttons(), event->modifiers(), event->phase(), event->inverted(),
                           event->source(), event->pointingDevice());
        passed.setTimestamp(event->timestamp());
        QCoreApplication::sendEvent(page, &passed);
        return;
    }

    // A fine wheel turns by a line only once its turns add up to a notch.
    if ((m_wheelRest < 0) != (turn < 0))
        m_wheelRest = 0;
    m_wheelRest += turn;
    const int notches = m_wheelRest / NOTCH;
    m_wheelRest %= NOTCH;
    if (notches != 0)
        emit turned(-notches);
}

QQuickItem *SpinnerPointer::movingPage() const
{
    const QQuickItem *list = parentItem();
    for (QQuickItem *around = list ? list->parentItem() : nullptr; around; around = around->parentItem()) {
        if (around->inherits("QQuickFlickable") && around->property("moving").toBool())
            return around;
    }
    return nullptr;
}

#include "ui/components/SliderPointer.h"

#include "ui/navigation/Navigator.h"

#include <QGuiApplication>
#include <QStyleHints>

SliderPointer::SliderPointer(QQuickItem *parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void SliderPointer::mousePressEvent(QMouseEvent *event)
{
    m_pressPoint = event->position();
    m_pressed = true;
    m_wandered = false;
}

// A drag belongs to the slider once it runs more along the track than across it. Until then the list
// around may take it as a scroll.
void SliderPointer::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    const QPointF shift = event->position() - m_pressPoint;
    const int threshold = QGuiApplication::styleHints()->startDragDistance();
    if (!m_dragging) {
        m_wandered = m_wandered || std::max(qAbs(shift.x()), qAbs(shift.y())) > threshold;
        if (qAbs(shift.x()) <= threshold || qAbs(shift.x()) < qAbs(shift.y()))
            return;
        setKeepMouseGrab(true);
        setDragging(true);
        parentItem()->forceActiveFocus(Qt::MouseFocusReason);
    }
    moveThumbTo(event->position());
}

void SliderPointer::mouseReleaseEvent(QMouseEvent *event)
{
    if (!std::exchange(m_pressed, false))
        return;
    setKeepMouseGrab(false);
    // A quick swipe may end with no move in between that reached the slider.
    const QPointF shift = event->position() - m_pressPoint;
    const int threshold = QGuiApplication::styleHints()->startDragDistance();
    m_wandered = m_wandered || std::max(qAbs(shift.x()), qAbs(shift.y())) > threshold;
    if (!m_dragging && m_wandered)
        return;
    const bool tapped = !m_dragging;
    // One hasty double or triple tap works one control once. Its later taps would choose again what the
    // first chose, after a report from before that choice may have pulled the thumb back.
    if (tapped && UserInput::repeatsToggle())
        return;
    if (tapped)
        parentItem()->forceActiveFocus(Qt::MouseFocusReason);
    moveThumbTo(event->position());
    setDragging(false);
    emit released();
    if (tapped)
        UserInput::noteToggle();
}

void SliderPointer::mouseUngrabEvent()
{
    if (!std::exchange(m_pressed, false))
        return;
    setKeepMouseGrab(false);
    if (m_dragging) {
        setDragging(false);
        emit canceled();
    }
}

void SliderPointer::moveThumbTo(QPointF point)
{
    QQuickItem &slider = *parentItem();
    const auto number = [&](const char *name) { return slider.property(name).toDouble(); };
    const auto *thumb = slider.property("handle").value<QQuickItem *>();
    const double thumbWidth = thumb ? thumb->width() : 0;
    const double travel = number("availableWidth") - thumbWidth;
    const double x = mapToItem(&slider, point).x() - number("leftPadding") - thumbWidth / 2;
    double share = travel > 0 ? std::clamp(x / travel, 0.0, 1.0) : 0;
    if (slider.property("mirrored").toBool())
        share = 1 - share;

    const double from = number("from");
    const double to = number("to");
    const double step = number("stepSize");
    double value = from + share * (to - from);
    if (step > 0)
        value = std::clamp(from + std::round((value - from) / step) * step, std::min(from, to),
                           std::max(from, to));
    if (value == number("value"))
        return;
    // Written as the slider writes it itself, this keeps the binding that puts the thumb where the value is.
    slider.setProperty("value", value);
    emit moved();
}

void SliderPointer::setDragging(bool dragging)
{
    if (std::exchange(m_dragging, dragging) != dragging)
        emit draggingChanged();
}

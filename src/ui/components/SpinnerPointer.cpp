/*
 * Keeps a list scrolled to its current line and turns taps, wheel notches and finished drags into
 * choices. Each of them ends in `choose`, which only emits `chosen`: the owner is expected to
 * answer with `setCurrentIndex`, and the `align` that follows puts the list back on the old line
 * if it doesn't. The list is the parent item and is read and written through its properties by
 * name, so `listNumber` needs a parent.
 */
#include "ui/components/SpinnerPointer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QStyleHints>

SpinnerPointer::SpinnerPointer(QQuickItem *parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    // A parent given to the base constructor was set before this class's `itemChange` could be
    // called, so the list is watched from here.
    watchList();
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
    // `engaged` is worked out from the control's focus, so another control may change it with no
    // change of focus.
    emit engagedChanged();
}

void SpinnerPointer::setCount(int count)
{
    if (std::exchange(m_count, count) == count)
        return;
    emit countChanged();
    align();
}

void SpinnerPointer::setCurrentIndex(int index)
{
    if (std::exchange(m_currentIndex, index) == index)
        return;
    emit currentIndexChanged();
    align();
}

void SpinnerPointer::setLineHeight(double height)
{
    if (std::exchange(m_lineHeight, height) == height)
        return;
    emit lineHeightChanged();
    align();
}

// An index out of range, such as the -1 for a tap beside the lines, chooses nothing but still
// aligns the list.
void SpinnerPointer::choose(int index)
{
    if (index >= 0 && index < m_count && index != m_currentIndex)
        emit chosen(index);
    align();
}

void SpinnerPointer::turn(int by)
{
    // With no lines the upper bound would be -1, below the lower one, which `std::clamp` doesn't
    // allow.
    if (m_count > 0)
        choose(std::clamp(m_currentIndex + by, 0, m_count - 1));
}

void SpinnerPointer::align()
{
    QQuickItem *list = parentItem();
    if (!list)
        return;
    const QScopedValueRollback aligning(m_aligning, true);
    // The position is that of the line above the current one, which leaves the current line second
    // from the top. With lines of 40 and an origin of 0, index 5 gives 160 and index 0 gives -40.
    // An index of -1 counts as 0.
    list->setProperty("contentY", listNumber("originY") + (std::max(0, m_currentIndex) - 1) * m_lineHeight);
}

void SpinnerPointer::settle()
{
    if (!m_aligning && m_lineHeight > 0)
        choose(qRound((listNumber("contentY") - listNumber("originY")) / m_lineHeight) + 1);
}

// A list in motion is left alone, since aligning would cut the motion short; `settle` aligns it at
// the end.
void SpinnerPointer::contentResized()
{
    if (!parentItem()->property("moving").toBool())
        align();
}

void SpinnerPointer::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged)
        watchList();
}

void SpinnerPointer::watchList()
{
    for (const QMetaObject::Connection &connection : std::exchange(m_listWatch, {}))
        disconnect(connection);
    QQuickItem *list = parentItem();
    if (!list || !list->inherits("QQuickListView"))
        return;
    // The list's class is private to Qt, so its own signals are connected by name. Only
    // `heightChanged` comes from `QQuickItem`.
    m_listWatch = {
        connect(list, SIGNAL(movementEnded()), this, SLOT(settle())),
        connect(list, SIGNAL(contentHeightChanged()), this, SLOT(contentResized())),
        connect(list, SIGNAL(modelChanged()), this, SLOT(align())),
        connect(list, &QQuickItem::heightChanged, this, &SpinnerPointer::align),
    };
    align();
}

double SpinnerPointer::listNumber(const char *name) const
{
    return parentItem()->property(name).toDouble();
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
    int line = -1;
    // `indexAt` expects a point in the scrolled content, while the event's point is relative to
    // this item, which doesn't scroll.
    const QPointF at = event->position() + QPointF(listNumber("contentX"), listNumber("contentY"));
    QMetaObject::invokeMethod(parentItem(), "indexAt", Q_RETURN_ARG(int, line), Q_ARG(qreal, at.x()),
                              Q_ARG(qreal, at.y()));
    choose(line);
}

void SpinnerPointer::mouseUngrabEvent()
{
    m_pressed = false;
}

void SpinnerPointer::wheelEvent(QWheelEvent *event)
{
    const int angle = event->angleDelta().y();
    if (angle == 0 || !isEngaged()) {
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
    if ((m_wheelRest < 0) != (angle < 0))
        m_wheelRest = 0;
    // Three turns of 50 make 150: one notch, with 30 left for the next. A turn the other way drops
    // the rest first.
    m_wheelRest += angle;
    const int notches = m_wheelRest / NOTCH;
    m_wheelRest %= NOTCH;
    if (notches != 0)
        turn(-notches);
}

// The search starts above the list, so the list's own motion never counts.
QQuickItem *SpinnerPointer::movingPage() const
{
    const QQuickItem *list = parentItem();
    for (QQuickItem *around = list ? list->parentItem() : nullptr; around; around = around->parentItem()) {
        if (around->inherits("QQuickFlickable") && around->property("moving").toBool())
            return around;
    }
    return nullptr;
}

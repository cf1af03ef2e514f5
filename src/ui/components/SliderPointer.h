#pragma once

#include <QQuickItem>

/// Takes the pointer for the slider that is its parent, by the rules of a slider in something that
/// scrolls: a press moves nothing, a drag along the track moves the thumb, a tap puts the thumb where it
/// fell, and a swipe that the list around takes away changes nothing. Of a hasty double or triple tap, only
/// the first moves the thumb, as only the first toggles a switch.
class SliderPointer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool dragging READ isDragging NOTIFY draggingChanged)

public:
    explicit SliderPointer(QQuickItem *parent = nullptr);

    bool isDragging() const { return m_dragging; }

signals:
    void draggingChanged();
    /// The thumb has followed the pointer.
    void moved();
    /// A drag along the track or a tap has ended.
    void released();
    /// A drag was taken away before it ended.
    void canceled();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private:
    void moveThumbTo(QPointF point);
    void setDragging(bool dragging);

    QPointF m_pressPoint;
    bool m_pressed = false;
    bool m_wandered = false; ///< The pointer went further than a tap would.
    bool m_dragging = false;
};

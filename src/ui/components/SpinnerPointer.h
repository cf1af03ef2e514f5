#pragma once

#include <QQuickItem>

/// Takes the pointer and the mouse wheel for the wheel of a spinner list, by the rules of a wheel in
/// something that scrolls: it turns only while its `control` has the focus, under a drag along it or the
/// mouse wheel, and a tap picks the line under it and gives the control the focus. Until then, and while
/// the page around is still moving, drags and the mouse wheel scroll the page.
///
/// It lies over the list, as a child of the list itself, so that the list can take a drag from it while
/// it is `engaged`.
class SpinnerPointer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *control READ control WRITE setControl NOTIFY controlChanged)
    Q_PROPERTY(bool engaged READ isEngaged NOTIFY engagedChanged)

public:
    /// What a notch of a mouse wheel turns it by, in eighths of a degree.
    static constexpr int NOTCH = 120;

    explicit SpinnerPointer(QQuickItem *parent = nullptr);

    QQuickItem *control() const { return m_control; }
    void setControl(QQuickItem *control);

    /// The wheel takes drags and the mouse wheel.
    bool isEngaged() const { return m_control && m_control->hasActiveFocus(); }

signals:
    void controlChanged();
    void engagedChanged();
    /// A tap at `point`, in this item's coordinates.
    void tapped(QPointF point);
    /// The mouse wheel turned it by `lines`: negative towards the first line.
    void turned(int lines);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent *event) override;

private:
    /// The nearest page around that is still moving, as it does for a while after a wheel or a swipe.
    QQuickItem *movingPage() const;

    QPointer<QQuickItem> m_control;
    QMetaObject::Connection m_focusWatch;
    QPointF m_pressPoint;
    bool m_pressed = false;
    bool m_wandered = false; ///< The pointer went further than a tap would.
    int m_wheelRest = 0;     ///< What the wheel turned short of a whole notch.
};

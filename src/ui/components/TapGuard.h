#pragma once

#include <QPointingDevice>
#include <QQuickItem>

/// Keeps a swipe from being a tap on the button that is its parent: once the pointer has gone further from
/// where it was pressed than a tap would, the button sees no more of it. It keeps the press for one more
/// move, at which a list around that scrolls that way takes it, by mouse as by finger; a list that can't
/// (it stands at its end, or is swiped across) leaves the press with the button, which then lets it go,
/// since its release on the button would otherwise be a click.
///
/// Of a hasty double or triple tap, only the first may toggle a switch: the button lets the later taps go
/// before they lift, whether it is that switch or what lies beneath.
///
/// It also tells when the button loses a press without its release, to the guard or to a list. The button's
/// own `canceled` misses that when the pointer was no longer over it, as when the list moved it away.
class TapGuard : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TapGuard(QQuickItem *parent = nullptr);

signals:
    void pressLost();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void noteToggle();

private:
    /// Whether the event ends a press that the guard has taken away, and so goes no further.
    bool follow(QQuickItem &button, QPointerEvent &event);
    static void letGo(QQuickItem &button, const QPointerEvent &event);
    bool hasWandered(QPointF point) const;
    void watchGrab(const QPointingDevice *device);
    void onGrabChanged(QObject *grabber, QPointingDevice::GrabTransition transition);
    void endPress();

    QPointer<QQuickItem> m_button;
    QPointF m_pressPoint;
    bool m_pressed = false;
    bool m_canceled = false;
    bool m_letGo = false;   ///< The press went too far, but the button still holds it.
    bool m_holding = false; ///< From the press until its release or its loss.
    int m_pointId = 0;      ///< The finger, or the mouse, that pressed.
    QMetaObject::Connection m_grabWatch;
    QMetaObject::Connection m_toggleWatch;
};

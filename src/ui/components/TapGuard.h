#pragma once

#include <QQuickItem>

/// Keeps a swipe from being a tap on the button that is its parent: once the pointer has gone further from
/// where it was pressed than a tap would, the button loses the press, as it does to a list that scrolls,
/// and ends it as canceled. A list that can't scroll that way (it stands at its end, or is swiped across)
/// leaves the press with the button, whose release on it would otherwise be a click.
class TapGuard : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TapGuard(QQuickItem *parent = nullptr);

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// Whether the event ends a press that the guard has taken away, and so goes no further.
    bool follow(QQuickItem &button, QPointerEvent &event);
    bool hasWandered(QPointF point) const;

    QPointer<QQuickItem> m_button;
    QPointF m_pressPoint;
    bool m_pressed = false;
    bool m_canceled = false;
};

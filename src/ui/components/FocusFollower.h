#pragma once

#include <QQuickItem>

/// Put into a flickable, it scrolls whatever the keyboard moves to into view.
class FocusFollower : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FocusFollower(QQuickItem *parent = nullptr);

    /// Scrolls every flickable around `item` as little as is needed to show it.
    static void reveal(QQuickItem *item);

private:
    void follow();

    QMetaObject::Connection m_focusWatch;
};

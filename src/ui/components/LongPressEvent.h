#pragma once

#include "platform/Timer.h"

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

/// Recognises a long press in the pointer events that its item passes on. `HoldButton` has one built in.
class LongPressEvent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool held READ wasHeld NOTIFY heldChanged)

public:
    using QObject::QObject;

    Q_INVOKABLE void press(double x, double y);
    Q_INVOKABLE void move(double x, double y);
    /// The pointer went up or was taken away.
    Q_INVOKABLE void release();
    /// Follows `release` when the pointer went up on the item.
    Q_INVOKABLE void click();

    /// The last press came to its commit.
    bool wasHeld() const { return m_held; }

signals:
    /// Held for 400 ms without moving more than 35 px.
    void longPressStart();
    /// Held for 300 ms more, moving or not.
    void longPressCommit();
    /// Released or moved before that.
    void longPressCancel();
    /// A click, unless it is the end of a committed press.
    void longPressClick();
    void heldChanged();

private:
    void start();
    void setHeld(bool held);

    Timer m_timer;
    QPointF m_origin;
    bool m_started = false;
    bool m_held = false;
};

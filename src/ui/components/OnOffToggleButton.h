#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// A picture button that steps through Off, On and, where its behaviour allows, Toggle.
class OnOffToggleButton : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls own their buttons")
    Q_PROPERTY(State currentState READ currentState NOTIFY changed)

public:
    enum State { STATE_OFF, STATE_ON, STATE_TOGGLE };
    Q_ENUM(State)

    using QObject::QObject;

    /// `STATE_TOGGLE` lets a tap reach that state; any other keeps the button to On and Off.
    void setBehavior(State behavior) { m_behavior = behavior; }

    State currentState() const { return m_state; }
    void setCurrentState(State state);

    /// The user's tap.
    Q_INVOKABLE void tap();

signals:
    void changed();
    /// Comes after the button has moved on.
    void tapped();

private:
    State m_state = STATE_OFF;
    State m_behavior = STATE_TOGGLE;
};

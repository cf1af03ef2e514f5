#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The Delete and Cancel buttons that a long press lays over a row. `HoldButton` has one built in.
class DeleteOverlay : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)

public:
    using QObject::QObject;

    /// `dispatch` chooses whether Cancel reports `cancelled` or `declined`.
    Q_INVOKABLE void showButton(bool dispatch = true);
    Q_INVOKABLE void reset();

    Q_INVOKABLE void askToDelete();
    Q_INVOKABLE void cancel();

    bool isShown() const { return m_shown; }

signals:
    void shownChanged();
    /// The user answered Yes to this overlay's own question.
    void confirmed();
    void cancelled();
    void declined();

private:
    bool m_shown = false;
    bool m_dispatchEvent = true;
};

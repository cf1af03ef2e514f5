#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The Delete and Cancel buttons that a long press lays over a row. `HoldButton` has one built in.
class DeleteOverlay : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)
    /// Of the item that would go: the overlay shows it, and the question names it.
    Q_PROPERTY(QString name MEMBER m_name NOTIFY nameChanged)

public:
    using QObject::QObject;

    /// `dispatch` chooses whether Cancel reports `cancelled` or `declined`.
    Q_INVOKABLE void showButton(bool dispatch = true);
    Q_INVOKABLE void reset();

    Q_INVOKABLE void askToDelete();
    Q_INVOKABLE void cancel();

    bool isShown() const { return m_shown; }
    /// Asks about the item by its name, or as "this item" while it has none.
    QString question() const;

signals:
    void shownChanged();
    void nameChanged();
    /// The user answered Yes to this overlay's own question.
    void confirmed();
    void cancelled();
    void declined();

private:
    QString m_name;
    bool m_shown = false;
    bool m_dispatchEvent = true;
};

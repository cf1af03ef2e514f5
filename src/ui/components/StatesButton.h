#pragma once

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/// A picture that steps through its owner's entries when tapped.
class StatesButton : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls and rows own their buttons")
    Q_PROPERTY(QString currentState READ currentState NOTIFY changed)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)

public:
    struct Entry
    {
        QString display; ///< One of the 18 states: "cool", "heat", "off", "on", "and", "or", ...
        QVariant key;
        bool operator==(const Entry &) const = default;
    };

    using QObject::QObject;

    /// Starts again at the first entry.
    void setStates(const QList<Entry> &entries);
    const QList<Entry> &InnerStates() const { return m_entries; }

    void nextState();
    /// Shows that state, and makes the first entry that displays it current.
    void setInnerState(const QString &name);
    /// Null without a list or a key.
    QVariant getInnerKey() const { return m_entries.value(m_current).key; }

    /// The user's tap.
    Q_INVOKABLE void tap();

    QString currentState() const { return m_state; }
    QString icon() const;
    QString caption() const;
    QColor color() const;

signals:
    void changed();
    /// Comes after the button has moved on.
    void tapped();

private:
    void select(qsizetype index);
    void display(const QString &name);

    QList<Entry> m_entries;
    qsizetype m_current = -1;
    QString m_state = "cool";
};

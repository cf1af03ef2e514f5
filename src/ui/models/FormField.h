#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/// The value of one input of a form: a text, a flag or the index of a choice. It knows whether the user
/// has changed it, so that a report from the gateway never overwrites what they are typing.
///
///     Q_PROPERTY(FormField *name MEMBER m_name CONSTANT)
///     FormField *const m_name = new FormField(this);
class FormField : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views own their fields")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool on READ isOn NOTIFY changed)
    Q_PROPERTY(int index READ index NOTIFY changed)
    Q_PROPERTY(bool edited READ isEdited NOTIFY changed)
    Q_PROPERTY(QString prompt READ prompt NOTIFY promptChanged)

public:
    explicit FormField(QObject *parent, const QVariant &value = {});

    QString text() const { return m_value.toString(); }
    bool isOn() const { return m_value.toBool(); }
    /// -1 while there is no value.
    int index() const { return m_value.isValid() ? m_value.toInt() : -1; }

    /// The value last given to `reset` or `report`: the gateway's.
    QString storedText() const { return m_stored.toString(); }
    /// The value differs from the one last given to `reset` or `report`.
    bool isEdited() const { return text() != storedText(); }

    /// Shows `value`, whatever the user did.
    void reset(const QVariant &value = {});
    /// Shows `value`, unless the user has edited the field.
    void report(const QVariant &value);
    /// The user's input.
    Q_INVOKABLE void edit(const QVariant &value);

    /// Shown in an empty text field.
    QString prompt() const { return m_prompt; }
    void setPrompt(const QString &prompt);

signals:
    void changed();
    void userEdited();
    void promptChanged();

private:
    QVariant m_value;
    QVariant m_stored;
    QString m_prompt;
};

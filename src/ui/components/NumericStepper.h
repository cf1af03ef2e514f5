#pragma once

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// A whole number between a down and an up control, without bounds.
class NumericStepper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls own their steppers")
    Q_PROPERTY(QString text READ text NOTIFY shownChanged)
    Q_PROPERTY(QColor color READ color NOTIFY shownChanged)
    Q_PROPERTY(bool coloured READ isColoured NOTIFY shownChanged)

public:
    using QObject::QObject;

    QString value() const { return QString::number(m_number); }
    qint32 number() const { return m_number; }
    /// Shows the integer that `text` starts with, or 0. None empties the label and keeps the number.
    void setValue(const std::optional<QString> &text);

    Q_INVOKABLE void up() { step(1); }
    Q_INVOKABLE void down() { step(-1); }

    QString text() const { return m_labelled ? value() : QString(); }
    bool isColoured() const { return m_color.isValid(); }
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    /// The owner's tag.
    QVariant Context() const { return m_context; }
    void setContext(const QVariant &context) { m_context = context; }

signals:
    void shownChanged();
    /// The user stepped.
    void change();

private:
    void step(int by);

    qint32 m_number = 10;
    bool m_labelled = false;
    QColor m_color;
    QVariant m_context;
};

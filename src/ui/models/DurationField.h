#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <chrono>

/// A duration that `DurationSpinners` edits as hours, minutes and seconds. A choice beyond the limit gives
/// the limit.
class DurationField : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls own their fields")
    Q_PROPERTY(int hours READ hours NOTIFY changed)
    Q_PROPERTY(int minutes READ minutes NOTIFY changed)
    Q_PROPERTY(int seconds READ seconds NOTIFY changed)
    Q_PROPERTY(QStringList hourChoices READ hourChoices CONSTANT)
    Q_PROPERTY(QStringList minuteChoices READ minuteChoices CONSTANT)
    Q_PROPERTY(QString limitText READ limitText CONSTANT)

public:
    DurationField(QObject *parent, std::chrono::seconds limit);

    std::chrono::seconds total() const { return m_total; }
    int hours() const;
    int minutes() const;
    int seconds() const;

    void show(std::chrono::seconds total);
    /// The user's input.
    Q_INVOKABLE void edit(int hours, int minutes, int seconds);

    QStringList hourChoices() const;
    /// These serve for the seconds too.
    QStringList minuteChoices() const;
    QString limitText() const;

signals:
    void changed();
    void userEdited();

private:
    std::chrono::seconds m_limit;
    std::chrono::seconds m_total{};
};

/*
 * Holds a time as three fields whose indexes are used directly as numbers: hour 0 to 11, minute 0
 * to 59, and half 0 before noon or 1 from noon on. Seconds are not kept.
 */
#pragma once

#include "ui/components/NumberChoices.h"
#include "ui/models/FormField.h"

#include <QTime>

/// Picks a time of day on the twelve-hour clock.
class TimeSpinner : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Editors own their pickers")
    Q_PROPERTY(FormField *hour MEMBER m_hour CONSTANT)
    Q_PROPERTY(FormField *minute MEMBER m_minute CONSTANT)
    Q_PROPERTY(FormField *half MEMBER m_half CONSTANT)
    Q_PROPERTY(QStringList hourChoices READ hourChoices CONSTANT)
    Q_PROPERTY(QStringList minuteChoices READ minuteChoices CONSTANT)

public:
    TimeSpinner();

    QTime time() const;
    void setTime(QTime time);

    // "12" comes first so that an index equals the hour modulo 12: midnight and noon are both
    // index 0.
    static QStringList hourChoices() { return QStringList("12") + numberChoices(1, 11); }
    static QStringList minuteChoices() { return numberChoices(0, 59, 2); }

signals:
    /// By the user.
    void changed();

private:
    FormField *const m_hour = new FormField(this, 0);
    FormField *const m_minute = new FormField(this, 0);
    FormField *const m_half = new FormField(this, 0);
};

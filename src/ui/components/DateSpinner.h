/*
 * Holds a date as the positions of three fields, which date() puts together: the year counts from
 * m_firstYear, month and day from zero. After a turn by the user, choicesChanged comes before
 * changed.
 */
#pragma once

#include "ui/models/FormField.h"

#include <QDate>

/// Picks a date. It offers only the days that the chosen month has.
class DateSpinner : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Editors own their pickers")
    Q_PROPERTY(FormField *day MEMBER m_day CONSTANT)
    Q_PROPERTY(FormField *month MEMBER m_month CONSTANT)
    Q_PROPERTY(FormField *year MEMBER m_year CONSTANT)
    Q_PROPERTY(QStringList dayChoices READ dayChoices NOTIFY choicesChanged)
    Q_PROPERTY(QStringList monthChoices READ monthChoices CONSTANT)
    Q_PROPERTY(QStringList yearChoices READ yearChoices NOTIFY choicesChanged)

public:
    explicit DateSpinner(QDate date);

    QDate date() const { return firstOfMonth().addDays(m_day->index()); }
    void setDate(QDate date);

    QStringList dayChoices() const;
    static QStringList monthChoices();
    QStringList yearChoices() const;

signals:
    /// By the user.
    void changed();
    void choicesChanged();

private:
    // Uses day 1, which each month has, so the month's length can be asked before the day is
    // clamped to it.
    QDate firstOfMonth() const { return {m_firstYear + m_year->index(), m_month->index() + 1, 1}; }
    void onTurned();

    // The year at index 0 of m_year. Both must be set together, or the same index means another
    // date.
    int m_firstYear = 0;
    int m_lastYear = 0;
    FormField *const m_day = new FormField(this);
    FormField *const m_month = new FormField(this);
    FormField *const m_year = new FormField(this);
};

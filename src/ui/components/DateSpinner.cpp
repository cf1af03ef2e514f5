/*
 * Turns three list positions, for day, month and year, into a date and back, and keeps the day
 * within the chosen month.
 */
#include "ui/components/DateSpinner.h"

#include "platform/Clock.h"
#include "ui/components/NumberChoices.h"

#include <QLocale>

namespace {

constexpr int YEARS_AHEAD = 10;

} // namespace

DateSpinner::DateSpinner(QDate date)
{
    setDate(date);
    for (const FormField *spinner : {m_day, m_month, m_year})
        connect(spinner, &FormField::userEdited, this, &DateSpinner::onTurned);
}

void DateSpinner::setDate(QDate date)
{
    const int thisYear = Clock::now().date().year();
    // The range widens to take in the given date: one from three years back gives 3 + 1 + 10 = 14
    // choices and stands at index 0.
    m_firstYear = std::min(date.year(), thisYear);
    m_lastYear = std::max(date.year(), thisYear + YEARS_AHEAD);
    m_year->reset(date.year() - m_firstYear);
    m_month->reset(date.month() - 1);
    m_day->reset(date.day() - 1);
    emit choicesChanged();
}

QStringList DateSpinner::dayChoices() const
{
    return numberChoices(1, firstOfMonth().daysInMonth());
}

QStringList DateSpinner::monthChoices()
{
    QStringList names;
    for (int month = 1; month <= 12; ++month)
        names.append(QLocale::c().monthName(month, QLocale::ShortFormat));
    return names;
}

QStringList DateSpinner::yearChoices() const
{
    return numberChoices(m_firstYear, m_lastYear);
}

void DateSpinner::onTurned()
{
    // Turned from 31 January to a February of 28 days, index 30 becomes min(30, 27) = 27. Without
    // this, date() would run into March.
    m_day->reset(std::min(m_day->index(), firstOfMonth().daysInMonth() - 1));
    emit choicesChanged();
    emit changed();
}

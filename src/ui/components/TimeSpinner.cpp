/*
 * Converts between a time and the three fields: 15:20 is hour 3, minute 20, half 1, and 12 * 1 + 3
 * is 15.
 */
#include "ui/components/TimeSpinner.h"

TimeSpinner::TimeSpinner()
{
    for (const FormField *spinner : {m_hour, m_minute, m_half})
        connect(spinner, &FormField::userEdited, this, &TimeSpinner::changed);
}

QTime TimeSpinner::time() const
{
    return {12 * m_half->index() + m_hour->index(), m_minute->index()};
}

void TimeSpinner::setTime(QTime time)
{
    m_hour->reset(time.hour() % 12);
    m_minute->reset(time.minute());
    m_half->reset(time.hour() / 12);
}

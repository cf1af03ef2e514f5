/*
 * Holds a duration as one total in seconds and splits it into hours, minutes and seconds on
 * demand. Both show() and edit() pass through the same clamp, so the total stays between zero and
 * the limit.
 */
#include "ui/models/DurationField.h"

#include <algorithm>

namespace {

using Parts = std::chrono::hh_mm_ss<std::chrono::seconds>;

QStringList numbersUpTo(qint64 last)
{
    QStringList numbers;
    // Includes `last`, and each number equals its index.
    for (qint64 number = 0; number <= last; ++number)
        numbers.append(QString::number(number));
    return numbers;
}

} // namespace

DurationField::DurationField(QObject *parent, std::chrono::seconds limit)
    : QObject(parent)
    , m_limit(limit)
{}

int DurationField::hours() const
{
    // Hours don't wrap at a day: 90000 s gives 25.
    return int(Parts(m_total).hours().count());
}

int DurationField::minutes() const
{
    return int(Parts(m_total).minutes().count());
}

int DurationField::seconds() const
{
    return int(Parts(m_total).seconds().count());
}

void DurationField::show(std::chrono::seconds total)
{
    // With a limit of 5400 s, an edit to 1 h 45 min (6300 s) becomes 1 h 30 min.
    m_total = std::clamp(total, std::chrono::seconds::zero(), m_limit);
    emit changed();
}

void DurationField::edit(int hours, int minutes, int seconds)
{
    show(std::chrono::hours(hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds));
    // Emitted after the clamp, so receivers read the final total.
    emit userEdited();
}

QStringList DurationField::hourChoices() const
{
    return numbersUpTo(Parts(m_limit).hours().count());
}

QStringList DurationField::minuteChoices() const
{
    return numbersUpTo(59);
}

QString DurationField::limitText() const
{
    const Parts limit(m_limit);
    return QString("At most %1 h %2 min %3 s")
        .arg(limit.hours().count())
        .arg(limit.minutes().count())
        .arg(limit.seconds().count());
}

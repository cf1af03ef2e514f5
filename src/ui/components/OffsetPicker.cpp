#include "ui/components/OffsetPicker.h"

#include "shared/ConditionTimeHelper.h"
#include "ui/components/NumberChoices.h"

namespace {

constexpr int MOST_DAYS = 365;

} // namespace

OffsetPicker::OffsetPicker(Mode mode)
    : m_mode(mode)
{
    for (const FormField *spinner : {m_days, m_hours, m_minutes, m_seconds}) {
        connect(spinner, &FormField::userEdited, this, [this] {
            m_span = shownTimeSpan();
            emit changed();
        });
    }
    connect(m_minus, &FormField::userEdited, this, &OffsetPicker::changed);
}

void OffsetPicker::setOffset(quint32 seconds)
{
    const auto offset = ConditionTimeHelper::offsetTimeToObject(seconds);
    m_span = seconds;
    m_days->reset(hasDays() ? offset.days : 0);
    m_hours->reset(offset.hours);
    m_minutes->reset(offset.minutes);
    m_seconds->reset(hasSeconds() ? offset.seconds : 0);
    emit offsetSet();
}

quint32 OffsetPicker::shownTimeSpan() const
{
    return ConditionTimeHelper::offsetToTimeSpan(m_days->index(), m_hours->index(), m_minutes->index(),
                                                 m_seconds->index());
}

bool OffsetPicker::hasSign() const
{
    return m_mode == Mode::DaysHoursMinutesPlusMinus || m_mode == Mode::HoursMinutesPlusMinus;
}

bool OffsetPicker::hasDays() const
{
    return m_mode == Mode::DaysHoursMinutes || m_mode == Mode::DaysHoursMinutesPlusMinus;
}

QStringList OffsetPicker::dayChoices() const
{
    return hasDays() ? numberChoices(0, std::max(MOST_DAYS, m_days->index())) : QStringList();
}

QStringList OffsetPicker::hourChoices()
{
    return numberChoices(0, 23);
}

QStringList OffsetPicker::minuteChoices()
{
    return numberChoices(0, 59);
}

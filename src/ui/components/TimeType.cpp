/*
 * Edits the time part of a condition through one set of pickers per state. The constructor fills
 * the pickers from the condition; after that, a picker's change or a new state leads to
 * `assignTimeTypeToCondition`, which writes the type and offset into this object's own copy, keeps
 * the time of day beside it and emits `change`. Sunrise and Sunset share one offset picker, so its
 * value carries over between them.
 */
#include "ui/components/TimeType.h"

#include "shared/ConditionTimeHelper.h"

namespace {

using enum ConditionTimeHelper::TimeType;

// What the pickers show for a condition of another time type, in seconds.
constexpr quint32 USUAL_INTERVAL = 3600;
constexpr quint32 USUAL_SPREAD = 900;
constexpr quint32 USUAL_WINDOW = 3600;

// The plus and minus types fold into one state; which of them it was is read from the condition
// again in `showSunOffset`.
TimeType::State stateOf(quint32 timeType)
{
    switch (timeType) {
    case ABSOLUTE_TIME_TYPE:
        return TimeType::Fixed;
    case INTERVAL_TIME_TYPE:
        return TimeType::Interval;
    case RANDOM_TIME_TYPE:
        return TimeType::Random;
    case WINDOW_TIME_TYPE:
        return TimeType::Window;
    case SUNRISE_TIME_TYPE:
    case SUNRISE_PLUS_TIME_TYPE:
    case SUNRISE_MINUS_TIME_TYPE:
        return TimeType::Sunrise;
    case SUNSET_TIME_TYPE:
    case SUNSET_PLUS_TIME_TYPE:
    case SUNSET_MINUS_TIME_TYPE:
    case SUNSET_TO_SUNRISE_TIME_TYPE:
        return TimeType::Sunset;
    default:
        return TimeType::Anytime;
    }
}

// The time of day is in the local time zone.
QTime timeOfDay(quint32 secondsSinceEpoch)
{
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch).time();
}

} // namespace

TimeType::TimeType(const Condition &condition)
    : m_condition(condition)
    , m_state(stateOf(condition.attributesType))
    , m_startTimePortion(timeOfDay(condition.startTime))
{
    for (TimeSpinner *spinner : {&m_fixedTime, &m_intervalTime, &m_randomTime, &m_windowTime}) {
        spinner->setTime(m_startTimePortion);
        connect(spinner, &TimeSpinner::changed, this, &TimeType::assignTimeTypeToCondition);
    }
    for (const OffsetPicker *picker : {&m_intervalOffset, &m_randomOffset, &m_windowOffset, &m_sunOffset})
        connect(picker, &OffsetPicker::changed, this, &TimeType::assignTimeTypeToCondition);

    // A stored offset goes only to the picker of its own type. For a random condition of 600
    // seconds, the random picker gets 600 and the interval picker 3600.
    m_intervalOffset.setOffset(m_state == Interval ? condition.offsetTime : USUAL_INTERVAL);
    m_randomOffset.setOffset(m_state == Random ? condition.offsetTime : USUAL_SPREAD);
    m_windowOffset.setOffset(m_state == Window ? condition.offsetTime : USUAL_WINDOW);
    if (isSunState())
        showSunOffset();
}

void TimeType::setState(State state)
{
    if (std::exchange(m_state, state) == state)
        return;
    // This must come before the assignment below, which overwrites the offset and type that
    // `showSunOffset` reads. It happens once, so coming back to a sun state keeps what the user
    // set there.
    if (isSunState() && !m_sunOffsetShown) {
        showSunOffset();
        // Of another time type's offset, only what the picker shows may count.
        m_sunOffset.setOffset(m_sunOffset.shownTimeSpan());
    }
    emit stateChanged();
    assignTimeTypeToCondition();
}

void TimeType::showSunOffset()
{
    const quint32 type = m_condition.attributesType;
    m_sunOffset.setOffset(m_condition.offsetTime);
    m_sunOffset.setPlusActive(type == SUNRISE_PLUS_TIME_TYPE || type == SUNSET_PLUS_TIME_TYPE);
    m_sunOffsetShown = true;
}

void TimeType::assignTimeTypeToCondition()
{
    switch (m_state) {
    case Anytime:
        return assign(ANYTIME_TIME_TYPE);
    case Fixed:
        return assign(ABSOLUTE_TIME_TYPE, &m_fixedTime);
    case Interval:
        return assign(INTERVAL_TIME_TYPE, &m_intervalTime, &m_intervalOffset);
    case Random:
        return assign(RANDOM_TIME_TYPE, &m_randomTime, &m_randomOffset);
    case Window:
        return assign(WINDOW_TIME_TYPE, &m_windowTime, &m_windowOffset);
    case Sunrise:
        return assignSunType(SUNRISE_TIME_TYPE, SUNRISE_PLUS_TIME_TYPE, SUNRISE_MINUS_TIME_TYPE);
    case Sunset:
        return assignSunType(SUNSET_TIME_TYPE, SUNSET_PLUS_TIME_TYPE, SUNSET_MINUS_TIME_TYPE);
    }
}

// Without an offset picker the offset becomes 0, so none is left over from the state before. The
// signal comes last, when type, offset and time agree.
void TimeType::assign(quint32 timeType, const TimeSpinner *time, const OffsetPicker *offset)
{
    m_condition.attributesType = timeType;
    m_condition.offsetTime = offset ? offset->getTimeSpan() : 0;
    m_startTimePortion = time ? time->time() : timeOfDay(0);
    emit change();
}

void TimeType::assignSunType(quint32 at, quint32 after, quint32 before)
{
    const quint32 shifted = m_sunOffset.isPlusSet() ? after : before;
    // An offset of 0 gives the plain type whichever direction is set; 900 seconds give `after`
    // with plus and `before` without.
    assign(m_sunOffset.getTimeSpan() == 0 ? at : shifted, nullptr, &m_sunOffset);
}

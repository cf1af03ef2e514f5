#pragma once

#include "qkFramework/BusinessObjects/Condition.h"

#include <QString>

#include <array>

/// The vocabulary in which a condition says when it holds, and the texts that show it. The gateway
/// evaluates conditions; this only names and describes them. Times are shown in the local time zone.
class ConditionTimeHelper
{
public:
    /// The bits of `Condition::conditionDays`.
    enum Weekday : quint32 {
        MONDAY = 1,
        TUESDAY = 2,
        WENESDAY = 4,
        THURSDAY = 8,
        FRIDAY = 16,
        SATURDAY = 32,
        SUNDAY = 64,
    };

    /// The values of `Condition::attributesType`.
    enum TimeType : quint32 {
        ANYTIME_TIME_TYPE,
        ABSOLUTE_TIME_TYPE,
        INTERVAL_TIME_TYPE,
        SUNSET_TIME_TYPE,
        SUNRISE_TIME_TYPE,
        SUNRISE_PLUS_TIME_TYPE,
        SUNRISE_MINUS_TIME_TYPE,
        SUNSET_PLUS_TIME_TYPE,
        SUNSET_MINUS_TIME_TYPE,
        SUNSET_TO_SUNRISE_TIME_TYPE,
        SUNRISE_TO_SUNSET_TIME_TYPE,
        RANDOM_TIME_TYPE,
        WINDOW_TIME_TYPE,
    };

    /// The values of `Condition::conditionDaysSet`.
    enum RepeatSet : quint32 {
        ODD_REPEAT_DAY,
        EVEN_REPEAT_DAY,
        NONE_REPEAT_DAY, ///< The weekdays of `conditionDays`.
    };

    struct Offset
    {
        quint32 days = 0;
        quint32 hours = 0;
        quint32 minutes = 0;
        quint32 seconds = 0;

        bool operator==(const Offset &) const = default;
    };

    static constexpr std::array daysName{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

    /// Monday first.
    static std::array<bool, 7> getDaysArray(quint32 mask);

    static Offset offsetTimeToObject(quint32 offset);
    static quint32 offsetToTimeSpan(quint32 days, quint32 hours, quint32 minutes, quint32 seconds = 0);

    /// "1 minute 30 seconds"
    static QString offsetTimeToString(quint32 offset);

    /// "hour and 30 minutes", to follow "Every ".
    static QString intervalOffsetTimeToString(quint32 offset);

    /// "5 Mar 2024", or "7:05 PM" without the date.
    static QString dateToString(qint64 secondsSinceEpoch, bool withDate = true);

    static QString timeTypeSummary(const Condition &condition);
    static QString daysRepeatSummary(const Condition &condition);

    /// The whole condition in one line, with the sentence of the listed device that it tests.
    static QString buildSummary(const Condition &condition);

    /// The same line around a given device sentence, which may be empty.
    static QString buildSummary(const Condition &condition, const QString &devicePart);
};

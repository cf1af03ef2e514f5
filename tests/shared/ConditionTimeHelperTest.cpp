/*
 * Pins down the English text made from a condition's time fields: an offset in seconds, the same
 * offset as a repeating interval, and the whole summary line with its days and next date.
 */
#include "shared/ConditionTimeHelper.h"

#include "support/Printers.h"

#include <gmock/gmock.h>

namespace {

using Helper = ConditionTimeHelper;

// All samples start on 5 March 2024 at 19:05 local time, the source of both the "7:05 PM" and the
// "next on" date.
Condition timed(quint32 type, quint32 offset, quint32 days, quint32 repeatSet = Helper::NONE_REPEAT_DAY)
{
    return {.attributesType = type,
            .conditionDaysSet = repeatSet,
            .startTime = quint32(QDateTime({2024, 3, 5}, {19, 5}).toSecsSinceEpoch()),
            .offsetTime = offset,
            .conditionDays = days};
}

TEST(ConditionTimeHelperTest, WordsOffsetsAndIntervals)
{
    // The interval form is worded to follow "Every": it drops a leading 1 and puts "and" before
    // the last of several parts. For example, 90000 = 86400 + 3600 gives "day and 1 hour".
    for (const auto &[seconds, offset, interval] :
         {std::tuple{0u, "0", ""},
          {1, "1 second", "second"},
          {61, "1 minute 1 second", "minute and 1 second"},
          {660, "11 minutes", "11 minutes"},
          {90000, "1 day 1 hour", "day and 1 hour"},
          {172860, "2 days 1 minute", "2 days and 1 minute"},
          {Helper::offsetToTimeSpan(1, 2, 3, 4), "1 day 2 hours 3 minutes 4 seconds",
           "day 2 hours 3 minutes and 4 seconds"}}) {
        EXPECT_EQ(Helper::offsetTimeToString(seconds), offset);
        EXPECT_EQ(Helper::intervalOffsetTimeToString(seconds), interval);
    }
}

TEST(ConditionTimeHelperTest, SummarizesAConditionInOneLine)
{
    // The day mask runs from Monday = 1 to Sunday = 64, so 31 is Monday to Friday and 96 = 32 + 64
    // the weekend. An explicit repeat set overrides the mask: 1 gives even days, 0 and 3 odd ones.
    // A window ends at start plus offset: 19:05 + 17700 s (4 h 55 min) is midnight.
    const QList<std::pair<Condition, QString>> cases{
        {timed(1, 0, 127), "At 7:05 PM Every Day"},
        {timed(2, 5400, 0, 0), "Every hour and 30 minutes on Odd Days"},
        {timed(3, 0, 0, 1), "At Sunset on Even Days"},
        {timed(4, 0, 127, 3), "At Sunrise on Odd Days"},
        {timed(5, 1800, 31), "30 minutes after Sunrise on Weekdays"},
        {timed(6, 0, 0), "0 before Sunrise on "},
        {timed(7, 60, 63), "1 minute after Sunset on Mon Tue Wed Thu Fri Sat "},
        {timed(8, 60, 64), "1 minute before Sunset on Sun "},
        {timed(9, 0, 255), " Every Day"},
        {timed(11, 900, 96), "Within 7:05 PM ± 15 minutes on Weekends"},
        {timed(12, 17700, 5), "Time Window is 7:05 PM To 12:00 AM on Mon Wed "},
    };
    for (const auto &[condition, expected] : cases)
        EXPECT_EQ(Helper::buildSummary(condition, ""), expected + ", next on 5 Mar 2024");

    // For type 0 the text passed in opens the line in place of a time.
    EXPECT_EQ(Helper::buildSummary(timed(0, 0, 127), "When Lamp: is On"),
              "When Lamp: is On   Every Day, next on 5 Mar 2024");
}

} // namespace

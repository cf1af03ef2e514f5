#include "shared/ConditionTimeHelper.h"

#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/DeviceDescriptorManager.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

namespace {

constexpr quint32 WEEKEND = ConditionTimeHelper::SATURDAY | ConditionTimeHelper::SUNDAY;
constexpr quint32 WEEKDAYS = ConditionTimeHelper::SATURDAY - 1;
constexpr auto EVERY_DAY = "Every Day";

/// "2 days", "1 minute", ... for the parts of the offset that aren't zero, largest first.
QStringList offsetParts(quint32 offset)
{
    const auto [days, hours, minutes, seconds] = ConditionTimeHelper::offsetTimeToObject(offset);
    QStringList parts;
    for (const auto &[count, unit] :
         {std::pair{days, "day"}, {hours, "hour"}, {minutes, "minute"}, {seconds, "second"}}) {
        if (count > 0)
            parts << QString::number(count) + ' ' + unit + (count == 1 ? "" : "s");
    }
    return parts;
}

} // namespace

std::array<bool, 7> ConditionTimeHelper::getDaysArray(quint32 mask)
{
    std::array<bool, 7> days{};
    for (size_t day = 0; day < days.size(); ++day)
        days[day] = (mask >> day) & 1;
    return days;
}

ConditionTimeHelper::Offset ConditionTimeHelper::offsetTimeToObject(quint32 offset)
{
    return {offset / 86400, offset / 3600 % 24, offset / 60 % 60, offset % 60};
}

quint32 ConditionTimeHelper::offsetToTimeSpan(quint32 days, quint32 hours, quint32 minutes, quint32 seconds)
{
    return (days * 1440 + hours * 60 + minutes) * 60 + seconds;
}

QString ConditionTimeHelper::offsetTimeToString(quint32 offset)
{
    return offset == 0 ? "0" : offsetParts(offset).join(' ');
}

QString ConditionTimeHelper::intervalOffsetTimeToString(quint32 offset)
{
    QStringList parts = offsetParts(offset);
    if (parts.isEmpty())
        return {};
    if (parts.first().startsWith("1 "))
        parts.first().remove(0, 2);
    const QString last = parts.takeLast();
    return parts.isEmpty() ? last : parts.join(' ') + " and " + last;
}

QString ConditionTimeHelper::dateToString(qint64 secondsSinceEpoch, bool withDate)
{
    return QLocale::c().toString(QDateTime::fromSecsSinceEpoch(secondsSinceEpoch),
                                 withDate ? u"d MMM yyyy" : u"h:mm AP");
}

QString ConditionTimeHelper::timeTypeSummary(const Condition &condition)
{
    const QString start = dateToString(condition.startTime, false);
    const QString offset = offsetTimeToString(condition.offsetTime);
    switch (condition.attributesType) {
    case ANYTIME_TIME_TYPE:
        return " ";
    case ABSOLUTE_TIME_TYPE:
        return "At " + start;
    case INTERVAL_TIME_TYPE:
        return "Every " + intervalOffsetTimeToString(condition.offsetTime);
    case SUNSET_TIME_TYPE:
        return "At Sunset";
    case SUNRISE_TIME_TYPE:
        return "At Sunrise";
    case SUNRISE_PLUS_TIME_TYPE:
        return offset + " after Sunrise";
    case SUNRISE_MINUS_TIME_TYPE:
        return offset + " before Sunrise";
    case SUNSET_PLUS_TIME_TYPE:
        return offset + " after Sunset";
    case SUNSET_MINUS_TIME_TYPE:
        return offset + " before Sunset";
    case RANDOM_TIME_TYPE:
        return "Within " + start + " ± " + offset;
    case WINDOW_TIME_TYPE:
        return "Time Window is " + start + " To "
               + dateToString(qint64(condition.startTime) + condition.offsetTime, false);
    default:
        return {};
    }
}

QString ConditionTimeHelper::daysRepeatSummary(const Condition &condition)
{
    const quint32 repeatSet = condition.conditionDaysSet;
    if (repeatSet != NONE_REPEAT_DAY)
        return repeatSet == EVEN_REPEAT_DAY ? "Even Days" : "Odd Days";

    switch (condition.conditionDays & (WEEKDAYS | WEEKEND)) {
    case WEEKDAYS | WEEKEND:
        return EVERY_DAY;
    case WEEKDAYS:
        return "Weekdays";
    case WEEKEND:
        return "Weekends";
    default:
        break;
    }

    const auto days = getDaysArray(condition.conditionDays);
    QString list;
    for (size_t day = 0; day < days.size(); ++day) {
        if (days[day])
            list += QString(daysName[day]) + ' ';
    }
    return list;
}

QString ConditionTimeHelper::buildSummary(const Condition &condition)
{
    const auto device = DeviceDescriptorManager::Instance().extendDevice(
        CommunicationsController::Instance().getDevice(condition.deviceAddress));
    return buildSummary(condition, device ? device->getConditionSummary(condition) : QString());
}

QString ConditionTimeHelper::buildSummary(const Condition &condition, const QString &devicePart)
{
    const QString repeat = daysRepeatSummary(condition);
    return (devicePart.isEmpty() ? QString() : devicePart + ' ') + timeTypeSummary(condition)
           + (repeat == EVERY_DAY ? " " : " on ") + repeat + ", next on " + dateToString(condition.startTime);
}

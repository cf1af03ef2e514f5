#include "qkFramework/Controllers/BOControllers/HolidayMgmt.h"

#include "qkFramework/Communications/Request.h"

namespace {

constexpr auto OBJECT = "ZBP_Holidays";

} // namespace

QString HolidayMgmt::getHolidays()
{
    return Request(OBJECT, "Holidays_GetHolidays").text();
}

QString HolidayMgmt::addHoliday(quint32 holiday)
{
    return Request(OBJECT, "Holidays_AddHoliday").ushort(holiday).text();
}

QString HolidayMgmt::removeHoliday(quint32 holiday)
{
    return Request(OBJECT, "Holidays_RemoveHoliday").ushort(holiday).text();
}

QList<quint32> HolidayMgmt::getHolidayList(const Reply &reply)
{
    return reply.hexList(1);
}

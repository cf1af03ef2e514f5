#include "simulator/Gateway.h"
#include "simulator/gateway/Method.h"

namespace sim {
namespace {

Reply getHolidays(Call &call)
{
    return Reply::ok(call.gateway.home.holidays);
}

Reply addHoliday(Call &call)
{
    if (const quint16 day = call.word(); !call.gateway.home.holidays.contains(day))
        call.gateway.home.holidays.append(day);
    return Reply::ok();
}

Reply removeHoliday(Call &call)
{
    return Reply::okIf(call.gateway.home.holidays.removeOne(call.word()));
}

} // namespace

QList<Method> holidayMethods()
{
    return {
        {"Holidays_GetHolidays", getHolidays, NO_ARGUMENTS},
        {"Holidays_AddHoliday", addHoliday, {USHORT}},
        {"Holidays_RemoveHoliday", removeHoliday, {USHORT}},
    };
}

} // namespace sim

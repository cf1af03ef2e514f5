#pragma once

#include "qkFramework/Communications/Reply.h"

/// The requests and replies of the gateway object "ZBP_Holidays".
namespace HolidayMgmt {

QString getHolidays();
QString addHoliday(quint32 holiday);
QString removeHoliday(quint32 holiday);

QList<quint32> getHolidayList(const Reply &reply);

} // namespace HolidayMgmt

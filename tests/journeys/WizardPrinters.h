/*
 * Lets GoogleTest print the simulator's conditions and effects field by field when a comparison
 * fails, instead of as raw bytes.
 */
#pragma once

#include "simulator/gateway/Home.h"
#include "support/Printers.h"

namespace sim {

template<typename... Fields>
void printFields(std::ostream *out, const Fields &...fields)
{
    QString text;
    (QDebug(&text) << ... << fields);
    *out << text.toStdString();
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Condition.
inline void PrintTo(const Condition &item, std::ostream *out)
{
    printFields(out, item.id, item.name, item.logic, item.type, item.address, item.endpoint, item.cluster,
                item.attribute, item.value, item.timeType, item.startTime, item.offsetTime, item.daysSet,
                item.days, item.comparison, item.active);
}

inline void PrintTo(const Effect &item, std::ostream *out)
{
    printFields(out, item.id, item.name, item.mode, item.address, item.endpoint, item.cluster, item.command,
                item.arguments, item.delay, item.active);
}

} // namespace sim

/*
 * Lets GoogleTest print the simulator's conditions, effects, scenes and links field by field when
 * an expectation on them fails. The overloads stand in the namespace of their types because
 * GoogleTest finds PrintTo by argument-dependent lookup.
 */
#pragma once

#include "simulator/gateway/Home.h"
#include "support/Printers.h"

namespace sim {

// The QDebug is a temporary that is finished at the end of its statement, so `text` is complete
// before it is written out.
template<typename... Fields>
void printFields(std::ostream *out, const Fields &...fields)
{
    QString text;
    (QDebug(&text) << ... << fields);
    *out << text.toStdString();
}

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

inline void PrintTo(const Scene &scene, std::ostream *out)
{
    printFields(out, scene.id, scene.name, scene.picture, scene.enabled, scene.group, scene.number,
                scene.transitionTime);
    // The label marks where each member begins, as every call starts a text of its own.
    for (const SceneController &member : scene.controllers)
        printFields(out, "| controller", member.address, member.endpoint, member.cluster);
    for (const SceneResponder &member : scene.responders)
        printFields(out, "| responder", member.address, member.endpoint, member.state);
}

inline void PrintTo(const Binding &link, std::ostream *out)
{
    printFields(out, link.source, link.sourceEndpoint, link.cluster, link.destination,
                link.destinationEndpoint);
}

} // namespace sim

#include "simulator/Gateway.h"
#include "simulator/gateway/Method.h"

namespace sim {
namespace {

Reply getAreas(Call &call)
{
    return Reply::ok(call.gateway.home.areas.ids());
}

Reply getArea(Call &call)
{
    const Area *area = call.gateway.home.areas.find(call.word());
    if (!area)
        return Reply::failed("no such area");
    return call.item(Reply::ok(area->name, area->picture, area->nodes.size(), area->nodes));
}

Reply addArea(Call &call)
{
    return Reply::ok(call.gateway.home.areas.add({.name = call.text(), .picture = call.text()}));
}

Reply editArea(Call &call)
{
    Area *area = call.gateway.home.areas.find(call.word());
    if (!area)
        return Reply::refused();
    area->name = call.text();
    area->picture = call.text();
    return Reply::ok();
}

Reply removeArea(Call &call)
{
    return Reply::okIf(call.gateway.home.areas.remove(call.word()));
}

Reply addNode(Call &call)
{
    Area *area = call.gateway.home.areas.find(call.word());
    const quint16 node = call.word();
    if (area && !area->nodes.contains(node))
        area->nodes.append(node);
    return Reply::okIf(area);
}

Reply removeNode(Call &call)
{
    Area *area = call.gateway.home.areas.find(call.word());
    if (area)
        area->nodes.removeAll(call.word());
    return Reply::okIf(area);
}

} // namespace

QList<Method> areaMethods()
{
    return {
        {"Areas_GetAreas", getAreas, NO_ARGUMENTS},
        {"Areas_GetArea", getArea, {USHORT}},
        {"Areas_AddArea", addArea, {STRING, STRING}, Method::GivesId},
        {"Areas_EditArea", editArea, {USHORT, STRING, STRING}},
        {"Areas_RemoveArea", removeArea, {USHORT}},
        {"Areas_AddNode", addNode, {USHORT, USHORT}},
        {"Areas_RemoveNode", removeNode, {USHORT, USHORT}},
    };
}

} // namespace sim

#include "qkFramework/Controllers/BOControllers/AreaMgmt.h"

#include "qkFramework/Communications/Request.h"

namespace {

constexpr auto OBJECT = "ZBP_Areas";

} // namespace

QString AreaMgmt::getAreas()
{
    return Request(OBJECT, "Areas_GetAreas").text();
}

QString AreaMgmt::getArea(int areaId)
{
    return Request(OBJECT, "Areas_GetArea").ushort(areaId).text();
}

QString AreaMgmt::addArea(const Area &area)
{
    return Request(OBJECT, "Areas_AddArea").string(area.areaName).string(area.picName).text();
}

QString AreaMgmt::editArea(const Area &area)
{
    return Request(OBJECT, "Areas_EditArea")
        .ushort(area.areaID)
        .string(area.areaName)
        .string(area.picName)
        .text();
}

QString AreaMgmt::removeArea(int areaId)
{
    return Request(OBJECT, "Areas_RemoveArea").ushort(areaId).text();
}

QString AreaMgmt::addNode(int areaId, quint32 node)
{
    return Request(OBJECT, "Areas_AddNode").ushort(areaId).ushort(node).text();
}

QString AreaMgmt::removeNode(int areaId, quint32 node)
{
    return Request(OBJECT, "Areas_RemoveNode").ushort(areaId).ushort(node).text();
}

QList<Area> AreaMgmt::getAreaList(const Reply &reply)
{
    return reply.records(1, &Area::areaID);
}

void AreaMgmt::setAreaData(Area &area, const Reply &reply)
{
    area = {.areaID = area.areaID,
            .areaName = reply.name(1),
            .picName = reply.text(2),
            .nodes = reply.hexList(4)};
}

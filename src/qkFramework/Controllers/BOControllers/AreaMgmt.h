#pragma once

#include "qkFramework/BusinessObjects/Area.h"
#include "qkFramework/Communications/Reply.h"

/// The requests and replies of the gateway object "ZBP_Areas".
namespace AreaMgmt {

QString getAreas();
QString getArea(int areaId);
QString addArea(const Area &area);
QString editArea(const Area &area);
QString removeArea(int areaId);
QString addNode(int areaId, quint32 node);
QString removeNode(int areaId, quint32 node);

/// Records that hold only their ids.
QList<Area> getAreaList(const Reply &reply);
void setAreaData(Area &area, const Reply &reply);

} // namespace AreaMgmt

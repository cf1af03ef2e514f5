#pragma once

#include "qkFramework/BusinessObjects/Area.h"
#include "qkFramework/Controllers/CachedList.h"

/// Keeps the area list in step with the gateway.
class AreaOperations
{
public:
    AreaOperations(GatewayChannel &channel, QList<Area> &areas);

    void walk();
    void refresh(int areaId);
    void save(const Area &area);
    void edit(const Area &area);
    void remove(int areaId);
    void removeNode(int areaId, quint32 node);
    void clear() { m_areas.clear(); }

private:
    void addNodes(int areaId, QList<quint32> nodes);

    GatewayChannel &m_channel;
    CachedList<Area, int, &Area::areaID> m_areas;
};

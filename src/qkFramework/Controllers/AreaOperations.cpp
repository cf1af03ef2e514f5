#include "qkFramework/Controllers/AreaOperations.h"

#include "qkFramework/Controllers/BOControllers/AreaMgmt.h"
#include "qkFramework/Events/ObjectEvent.h"

AreaOperations::AreaOperations(GatewayChannel &channel, QList<Area> &areas)
    : m_channel(channel)
    , m_areas(channel, areas, ObjectEvent::AREA_LIST_CHANGED)
{}

void AreaOperations::walk()
{
    const auto readIds = [this](const Reply &reply) {
        return m_areas.fillDraft(AreaMgmt::getAreaList(reply), AreaMgmt::getArea, AreaMgmt::setAreaData);
    };
    m_areas.walk("Area List Completed", {AreaMgmt::getAreas(), readIds});
}

void AreaOperations::refresh(int areaId)
{
    m_areas.requestRefresh("Get Area Completed", areaId, AreaMgmt::getArea(areaId), AreaMgmt::setAreaData);
}

void AreaOperations::save(const Area &area)
{
    if (area.areaID != UNSAVED_ID) {
        addNodes(area.areaID, area.nodes);
        return;
    }
    m_areas.add(AreaMgmt::addArea(area), [this, area](std::optional<int> id) {
        if (!id) {
            m_areas.announce();
            return;
        }
        m_areas.add({.areaID = *id, .areaName = area.areaName, .picName = area.picName});
        addNodes(*id, area.nodes);
    });
}

void AreaOperations::addNodes(int areaId, QList<quint32> nodes)
{
    if (nodes.isEmpty()) {
        m_areas.announce();
        return;
    }
    const quint32 node = nodes.takeFirst();
    m_areas.change(AreaMgmt::addNode(areaId, node), [this, areaId, node, nodes](bool accepted) {
        m_areas.update(areaId, [&](Area &area) {
            if (accepted && !area.nodes.contains(node))
                area.nodes.append(node);
        });
        addNodes(areaId, nodes);
    });
}

void AreaOperations::edit(const Area &area)
{
    m_areas.requestReplacement(area, AreaMgmt::editArea(area));
}

void AreaOperations::remove(int areaId)
{
    if (areaId != UNSAVED_ID)
        m_areas.requestRemoval(areaId, AreaMgmt::removeArea(areaId));
}

void AreaOperations::removeNode(int areaId, quint32 node)
{
    if (areaId != UNSAVED_ID)
        m_areas.requestChange(areaId, AreaMgmt::removeNode(areaId, node),
                              [node](Area &area) { area.nodes.removeOne(node); });
}

/*
 * Turns the controllers or the responders of a scene into rows, and lets the user add, edit or
 * remove them. The scene belongs to the scene editor, and a removal changes it here directly; an
 * added or edited member comes back through that editor, which then calls fill(). Rows follow the
 * order of the member array, so a row's index is also the member's.
 */
#include "ui/views/scenes/SceneMemberList.h"

#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/ConfigurationManager.h"
#include "shared/controllers/DeviceDescriptorManager.h"
#include "ui/Quenlith.h"
#include "ui/views/Deletion.h"
#include "ui/views/scenes/EditSceneControllerView.h"
#include "ui/views/scenes/EditSceneResponderView.h"

SceneMemberList::SceneMemberList(Kind kind, zScene &scene)
    : m_kind(kind)
    , m_scene(scene)
    , m_rows{{"number", &Row::number},
             {"summary", &Row::summary},
             {"note", &Row::note},
             {"picture", &Row::picture}}
{}

// A device that isn't found gives a row with a note and no summary, such as "Unknown device (12)",
// so the member can still be seen and removed.
template<typename Summarize>
SceneMemberList::Row SceneMemberList::rowOf(int number, quint32 address, Summarize summarize)
{
    const auto device = DeviceDescriptorManager::Instance().extendDevice(
        CommunicationsController::Instance().getDevice(address));
    const QString picture =
        ConfigurationManager::Instance().getDeviceImage(device ? device->devicePicture : "");
    if (!device)
        return {number, {}, QString("Unknown device (%1)").arg(address), picture};
    return {number, summarize(*device).simplified(), {}, picture};
}

void SceneMemberList::fill()
{
    QList<Row> rows;
    if (m_kind == Kind::Controller) {
        for (const scnController &member : std::as_const(m_scene.ControllerArray)) {
            rows.append(rowOf(member.ControllerIndex, member.ControllerAddress,
                              [&](const auto &device) { return device.getSceneControllerSummary(member); }));
        }
    } else {
        for (const scnResponder &member : std::as_const(m_scene.ResponderArray)) {
            rows.append(rowOf(member.ResponderIndex, member.ResponderAddress,
                              [&](const auto &device) { return device.getSceneResponderSummary(member); }));
        }
    }
    m_rows.setRows(rows);
}

void SceneMemberList::add()
{
    if (m_kind == Kind::Controller)
        Quenlith::Instance().pushContentView<EditSceneControllerView>(m_scene);
    else
        Quenlith::Instance().pushContentView<EditSceneResponderView>(m_scene);
}

void SceneMemberList::edit(int index)
{
    // The row check stands in for a range check on the member array, which holds as long as fill()
    // follows each change of the array.
    if (!m_rows.at(index))
        return;
    if (m_kind == Kind::Controller)
        Quenlith::Instance().pushContentView<EditSceneControllerView>(m_scene,
                                                                      m_scene.ControllerArray[index]);
    else
        Quenlith::Instance().pushContentView<EditSceneResponderView>(m_scene, m_scene.ResponderArray[index]);
}

void SceneMemberList::remove(int index)
{
    if (!m_rows.at(index))
        return;
    if (m_kind == Kind::Controller)
        deleteWithPopup("Controller", [&] { m_scene.ControllerArray.removeAt(index); });
    else
        deleteWithPopup("Responder", [&] { m_scene.ResponderArray.removeAt(index); });
    // Without this the rows after the removed one would lead to the wrong members.
    fill();
}

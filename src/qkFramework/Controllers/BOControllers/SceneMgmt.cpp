#include "qkFramework/Controllers/BOControllers/SceneMgmt.h"

#include "qkFramework/Communications/Request.h"

namespace {

using Base = Request::Base;

constexpr auto OBJECT = "ZBP_Scenes";

Request &withScene(Request &request, const zScene &scene)
{
    QList<quint32> controllers;
    QList<quint32> controllerClusters;
    QList<quint32> controllerEndPoints;
    for (const scnController &entry : scene.ControllerArray) {
        if (entry.ControllerAddress == UNSET || entry.ControllerEP == UNSET
            || entry.ControllerCluster == UNSET)
            continue;
        controllers.append(entry.ControllerAddress);
        controllerClusters.append(entry.ControllerCluster);
        controllerEndPoints.append(entry.ControllerEP);
    }

    QList<quint32> responders;
    QList<quint32> responderEndPoints;
    QList<qsizetype> stateLengths;
    Bytes states;
    for (const scnResponder &entry : scene.ResponderArray) {
        if (entry.ResponderAddress == UNSET || entry.ResponderEP == UNSET)
            continue;
        responders.append(entry.ResponderAddress);
        responderEndPoints.append(entry.ResponderEP);
        stateLengths.append(entry.ResponderExtField.size());
        states.append(entry.ResponderExtField);
    }

    return request.ushortVector(controllers)
        .ushortVector(responders)
        .byteArray(responderEndPoints)
        .byteArray(stateLengths)
        .byteArray(states)
        .ushort(scene.GroupID)
        .uchar(scene.SceneID)
        .ushort(scene.TransitionTime)
        .string(scene.scnName)
        .uchar(scene.Enable, Base::Omitted)
        .string(scene.scnPic)
        .ushortVector(controllerClusters)
        .byteArray(controllerEndPoints);
}

// A scene's list of one value may come without its brackets.
QList<quint32> valueList(const Reply &reply, qsizetype position)
{
    const std::optional<quint32> single = reply.optionalHex(position);
    return single ? QList<quint32>{*single} : reply.hexList(position);
}

// In both kinds of entry, the address 0 marks a vacant position.
QList<scnController> readControllers(const Reply &reply)
{
    const QList<quint32> addresses = valueList(reply, 3);
    const QList<quint32> clusters = valueList(reply, 12);
    const QList<quint32> endPoints = valueList(reply, 13);

    QList<scnController> entries;
    for (int i = 0; i < addresses.size(); ++i) {
        if (addresses[i] != 0)
            entries.append(scnController{addresses[i], endPoints.value(i), clusters.value(i), i});
    }
    return entries;
}

QList<scnResponder> readResponders(const Reply &reply)
{
    const QList<quint32> addresses = valueList(reply, 4);
    const QList<quint32> endPoints = valueList(reply, 5);
    const QList<quint32> stateLengths = valueList(reply, 6);
    const QList<quint32> states = valueList(reply, 7);

    QList<scnResponder> entries;
    auto state = states.begin();
    for (int i = 0; i < addresses.size(); ++i) {
        const auto stateEnd = state + std::min<qint64>(stateLengths.value(i), states.end() - state);
        if (addresses[i] != 0)
            entries.append(scnResponder{addresses[i], endPoints.value(i), i, Bytes(state, stateEnd)});
        state = stateEnd;
    }
    return entries;
}

} // namespace

QString SceneMgmt::getScenes()
{
    return Request(OBJECT, "Scene_GetScenes").emptyArguments().text();
}

QString SceneMgmt::getScene(int scnId)
{
    return Request(OBJECT, "Scene_GetScene").ushort(scnId).text();
}

QString SceneMgmt::removeScene(int scnId)
{
    return Request(OBJECT, "Scene_RemoveScene").ushort(scnId).text();
}

QString SceneMgmt::activateScene(int scnId)
{
    return Request(OBJECT, "Scene_ActivateScene").ushort(scnId).text();
}

QString SceneMgmt::deactivateScene(int scnId)
{
    return Request(OBJECT, "Scene_DeactivateScene").ushort(scnId).text();
}

QString SceneMgmt::addScene(const zScene &scene)
{
    Request request(OBJECT, "Scene_AddScene");
    return withScene(request, scene).text();
}

QString SceneMgmt::editScene(const zScene &scene)
{
    return withScene(Request(OBJECT, "Scene_EditScene").ushort(scene.scnID), scene).text();
}

QList<zScene> SceneMgmt::getSceneList(const Reply &reply)
{
    return reply.records(1, &zScene::scnID);
}

void SceneMgmt::setSceneData(zScene &scene, const Reply &reply)
{
    scene = {.scnID = scene.scnID,
             .scnName = reply.name(1),
             .scnPic = reply.text(11),
             .Enable = reply.flag(2),
             .TransitionTime = reply.hex(10),
             .GroupID = reply.hex(8),
             .SceneID = reply.hex(9),
             .ControllerArray = readControllers(reply),
             .ResponderArray = readResponders(reply)};
}

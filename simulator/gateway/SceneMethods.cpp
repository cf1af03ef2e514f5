#include "simulator/Gateway.h"
#include "simulator/gateway/Method.h"

#include <numeric>

namespace sim {
namespace {

/// None when the parallel lists don't line up.
std::optional<Scene> readScene(Call &call)
{
    const QList<quint16> controllers = call.words();
    const QList<quint16> responders = call.words();
    const Bytes responderEndpoints = call.bytes();
    const Bytes stateLengths = call.bytes();
    const Bytes states = call.bytes();
    Scene scene{.group = call.word(), .number = call.byte(), .transitionTime = call.word()};
    scene.name = call.text();
    scene.enabled = call.flag();
    scene.picture = call.text();
    const QList<quint16> controllerClusters = call.words();
    const Bytes controllerEndpoints = call.bytes();

    if (controllerClusters.size() != controllers.size() || controllerEndpoints.size() != controllers.size()
        || responderEndpoints.size() != responders.size() || stateLengths.size() != responders.size()
        || std::accumulate(stateLengths.begin(), stateLengths.end(), 0) != states.size())
        return std::nullopt;

    for (qsizetype i = 0; i < controllers.size(); ++i)
        scene.controllers.append({controllers[i], controllerEndpoints[i], controllerClusters[i]});
    for (qsizetype i = 0, start = 0; i < responders.size(); start += stateLengths[i++])
        scene.responders.append({responders[i], responderEndpoints[i], states.mid(start, stateLengths[i])});
    return scene;
}

template<typename Entry, typename Field>
QList<Field> column(const QList<Entry> &entries, Field Entry::*field)
{
    QList<Field> values;
    for (const Entry &entry : entries)
        values.append(entry.*field);
    return values;
}

Reply getScenes(Call &call)
{
    return Reply::ok(call.gateway.home.scenes.ids());
}

Reply getScene(Call &call)
{
    const Scene *scene = call.gateway.home.scenes.find(call.word());
    if (!scene)
        return Reply::failed("no such scene");

    Bytes stateLengths;
    Bytes states;
    for (const SceneResponder &responder : scene->responders) {
        stateLengths.append(quint8(responder.state.size()));
        states.append(responder.state);
    }
    return call.item(Reply::ok(scene->name, scene->enabled,
                               column(scene->controllers, &SceneController::address),
                               column(scene->responders, &SceneResponder::address),
                               column(scene->responders, &SceneResponder::endpoint), stateLengths, states,
                               scene->group, scene->number, scene->transitionTime, scene->picture,
                               column(scene->controllers, &SceneController::cluster),
                               column(scene->controllers, &SceneController::endpoint)));
}

Reply addScene(Call &call)
{
    const std::optional<Scene> scene = readScene(call);
    return scene ? Reply::ok(call.gateway.home.scenes.add(*scene)) : Reply::failed("uneven lists");
}

Reply editScene(Call &call)
{
    Scene *stored = call.gateway.home.scenes.find(call.word());
    std::optional<Scene> edited = readScene(call);
    if (!edited)
        return Reply::failed("uneven lists");
    if (!stored)
        return Reply::refused();
    edited->id = stored->id;
    *stored = *edited;
    return Reply::ok();
}

Reply removeScene(Call &call)
{
    return Reply::okIf(call.gateway.home.scenes.remove(call.word()));
}

template<bool Active>
Reply switchScene(Call &call)
{
    const Scene *scene = call.gateway.home.scenes.find(call.word());
    if (!scene)
        return Reply::refused();
    for (const SceneResponder &responder : scene->responders) {
        Device *device = call.gateway.findDevice(responder.address);
        if (!device || device->isMuted())
            continue;
        if (Active)
            device->recallScene(responder.endpoint, responder.state);
        else
            device->leaveScene(responder.endpoint);
    }
    return Reply::ok();
}

} // namespace

QList<Method> sceneMethods()
{
    const Parameters scene{USHORTS, USHORTS, BYTES,  BYTES,  BYTES,
                           USHORT,  UCHAR,   USHORT, STRING, FLAG.withoutBase(),
                           STRING,  USHORTS, BYTES};
    return {
        {"Scene_GetScenes", getScenes, EMPTY_ARGUMENTS},
        {"Scene_GetScene", getScene, {USHORT}},
        {"Scene_AddScene", addScene, scene, Method::GivesId},
        {"Scene_EditScene", editScene, Parameters{USHORT} + scene},
        {"Scene_RemoveScene", removeScene, {USHORT}},
        {"Scene_ActivateScene", switchScene<true>, {USHORT}},
        {"Scene_DeactivateScene", switchScene<false>, {USHORT}},
    };
}

} // namespace sim

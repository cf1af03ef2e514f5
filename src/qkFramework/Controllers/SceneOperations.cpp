#include "qkFramework/Controllers/SceneOperations.h"

#include "qkFramework/Controllers/BOControllers/SceneMgmt.h"
#include "qkFramework/Events/ObjectEvent.h"

SceneOperations::SceneOperations(GatewayChannel &channel, QList<zScene> &scenes)
    : m_channel(channel)
    , m_scenes(channel, scenes, ObjectEvent::SCENE_LIST_CHANGED)
{}

void SceneOperations::walk()
{
    if (isBusy())
        return;
    const auto readIds = [this](const Reply &reply) {
        return m_scenes.fillDraft(SceneMgmt::getSceneList(reply), SceneMgmt::getScene,
                                  SceneMgmt::setSceneData);
    };
    m_scenes.startWalk("Scene List Completed", {SceneMgmt::getScenes(), readIds}, ListWalk::Timing::Untimed);
}

void SceneOperations::refresh(int scnId)
{
    if (isBusy())
        return;
    m_refreshing = true;
    const auto read = [this, scnId](const Reply &reply) {
        m_scenes.update(scnId, [&](zScene &scene) { SceneMgmt::setSceneData(scene, reply); });
        m_refreshing = false;
        qCDebug(trace) << "Scene Item Completed";
        m_scenes.announce();
    };
    m_channel.fetch(SceneMgmt::getScene(scnId), read, [this] { m_refreshing = false; });
}

void SceneOperations::save(const zScene &scene)
{
    if (scene.scnID != UNSAVED_ID) {
        m_scenes.requestReplacement(scene, SceneMgmt::editScene(scene));
        return;
    }
    m_channel.add(SceneMgmt::addScene(scene), [this, scene](std::optional<int> id) {
        if (id) {
            zScene added = scene;
            added.scnID = *id;
            m_scenes.add(added);
        }
        if (m_scenes.announce() && id)
            m_channel.raise(ObjectEvent::SCENE_ADDED, *id);
    });
}

void SceneOperations::remove(int scnId)
{
    m_scenes.requestRemoval(scnId, SceneMgmt::removeScene(scnId));
}

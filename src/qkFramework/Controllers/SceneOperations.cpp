/*
 * Pairs each scene operation with its request and hands both to `m_scenes`, except that an unsaved
 * scene joins the list only once the gateway's reply has given it an id.
 */
#include "qkFramework/Controllers/SceneOperations.h"

#include "qkFramework/Controllers/BOControllers/SceneMgmt.h"
#include "qkFramework/Events/ObjectEvent.h"

SceneOperations::SceneOperations(GatewayChannel &channel, QList<zScene> &scenes)
    : m_channel(channel)
    , m_scenes(channel, scenes, ObjectEvent::SCENE_LIST_CHANGED)
{}

void SceneOperations::walk()
{
    // The first reply gives only ids; `fillDraft` gets `getScene` and `setSceneData` to read and
    // fill in the records.
    const auto readIds = [this](const Reply &reply) {
        return m_scenes.fillDraft(SceneMgmt::getSceneList(reply), SceneMgmt::getScene,
                                  SceneMgmt::setSceneData);
    };
    m_scenes.walk("Scene List Completed", {SceneMgmt::getScenes(), readIds}, ListWalk::Timing::Untimed);
}

// A walk under way takes what this reads into its draft too, so neither waits for the other.
void SceneOperations::refresh(int scnId)
{
    m_scenes.requestRefresh("Scene Item Completed", scnId, SceneMgmt::getScene(scnId),
                            SceneMgmt::setSceneData);
}

void SceneOperations::save(const zScene &scene)
{
    if (scene.scnID != UNSAVED_ID) {
        m_scenes.requestReplacement(scene, SceneMgmt::editScene(scene));
        return;
    }
    m_scenes.add(SceneMgmt::addScene(scene), [this, scene](std::optional<int> id) {
        if (id) {
            zScene added = scene;
            added.scnID = *id;
            m_scenes.add(added);
        }
        // The list change is announced whether or not an id came. `SCENE_ADDED` follows only if
        // `announce` gives true, since a handler may have destroyed the controller, and
        // `m_channel` with it.
        if (m_scenes.announce() && id)
            m_channel.raise(ObjectEvent::SCENE_ADDED, *id);
    });
}

void SceneOperations::remove(int scnId)
{
    m_scenes.requestRemoval(scnId, SceneMgmt::removeScene(scnId));
}

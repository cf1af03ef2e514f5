#pragma once

#include "qkFramework/BusinessObjects/zScene.h"
#include "qkFramework/Controllers/CachedList.h"

/// Keeps the scene list in step with the gateway.
class SceneOperations
{
public:
    SceneOperations(GatewayChannel &channel, QList<zScene> &scenes);

    /// While a walk is under way, walks the list again once it has ended.
    void walk();
    void refresh(int scnId);

    void save(const zScene &scene);
    void remove(int scnId);
    void clear() { m_scenes.clear(); }

private:
    GatewayChannel &m_channel;
    CachedList<zScene, int, &zScene::scnID> m_scenes;
};

#pragma once

#include "qkFramework/BusinessObjects/zScene.h"
#include "qkFramework/Controllers/CachedList.h"

/// Keeps the scene list in step with the gateway.
class SceneOperations
{
public:
    SceneOperations(GatewayChannel &channel, QList<zScene> &scenes);

    /// Both are ignored while either is under way; that one's event serves both callers.
    void walk();
    void refresh(int scnId);

    void save(const zScene &scene);
    void remove(int scnId);
    void clear() { m_scenes.clear(); }

private:
    bool isBusy() const { return m_refreshing || m_scenes.isWalking(); }

    GatewayChannel &m_channel;
    CachedList<zScene, int, &zScene::scnID> m_scenes;
    bool m_refreshing = false;
};

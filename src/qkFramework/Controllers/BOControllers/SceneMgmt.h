#pragma once

#include "qkFramework/BusinessObjects/zScene.h"
#include "qkFramework/Communications/Reply.h"

/// The requests and replies of the gateway object "ZBP_Scenes".
namespace SceneMgmt {

QString getScenes();
QString getScene(int scnId);
QString removeScene(int scnId);
QString activateScene(int scnId);
QString deactivateScene(int scnId);
/// These two leave out the entries whose device has not been chosen.
QString addScene(const zScene &scene);
QString editScene(const zScene &scene);

/// Records that hold only their ids.
QList<zScene> getSceneList(const Reply &reply);
void setSceneData(zScene &scene, const Reply &reply);

} // namespace SceneMgmt

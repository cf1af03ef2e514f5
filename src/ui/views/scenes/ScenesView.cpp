#include "ui/views/scenes/ScenesView.h"

#include "shared/controllers/CommunicationsController.h"
#include "ui/Quenlith.h"
#include "ui/views/Destinations.h"
#include "ui/views/WhenConnected.h"
#include "ui/views/scenes/EditSceneView.h"

namespace {

QString responderCount(const zScene &scene)
{
    const qsizetype count = scene.ResponderArray.size();
    return count == 1 ? "1 responder" : QString("%1 responders").arg(count);
}

void openGatewayList()
{
    if (Quenlith::IsTablet())
        Quenlith::Instance().replaceContentView<EmptyView>();
    Quenlith::Instance().pushOverHome(destinations::settings());
}

} // namespace

ScenesView::ScenesView()
    : AutomationListView("Scenes", CommunicationsController::SCENES_KEY, "Scene_GetScene")
    , m_rows{{"sceneId", &zScene::scnID}, {"name", &zScene::scnName}, {"summary", responderCount}}
{}

void ScenesView::openScene(int index)
{
    const zScene *scene = m_rows.at(index);
    const auto *shown = qobject_cast<EditSceneView *>(Quenlith::Instance().contentActiveView());
    // A second editor would leave the first beneath it, to undo the changes when it is saved.
    if (scene && !(shown && shown->scene().scnID == scene->scnID))
        Quenlith::Instance().pushContentView<EditSceneView>(*scene);
}

void ScenesView::activateScene(int index)
{
    if (const zScene *scene = m_rows.at(index))
        CommunicationsController::Instance().ActivateScene(*scene);
}

void ScenesView::deactivateScene(int index)
{
    if (const zScene *scene = m_rows.at(index))
        CommunicationsController::Instance().DeactivateScene(*scene);
}

void ScenesView::deleteScene(int index)
{
    if (!m_rows.at(index))
        return;
    const zScene scene = *m_rows.at(index);
    // The row stays until a list without it shows the deletion done.
    m_deletion.start(VelluneCommunicationEvent::ON_GET_SCENES_SUCCEEDED, &zScene::scnID, scene.scnID);
    CommunicationsController::Instance().remove(scene);
    awaitListAfterRemoval();
}

void ScenesView::opened()
{
    AutomationListView::opened();
    CommunicationsController::Instance().subscribe(VelluneCommunicationEvent::ON_GET_SCENES_SUCCEEDED, this,
                                                   &ScenesView::checkCachedScenes);
    whenConnected(*this, std::bind_front(&ScenesView::getScenesFromServer, this), openGatewayList);
}

void ScenesView::getScenesFromServer()
{
    if (const auto cached = CommunicationsController::Instance().getScenes())
        awaitList([this, cached] { checkCachedScenes(*cached); });
    else
        awaitList();
}

void ScenesView::checkCachedScenes(const QList<zScene> &scenes)
{
    m_lastList = scenes;
    listArrived();
}

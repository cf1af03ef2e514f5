/*
 * Lists the gateway's scenes and sends the commands that start, stop and delete them. A list that
 * arrives, or one already at hand, passes through checkCachedScenes() into m_lastList, from which
 * showLastList() fills the rows. A command takes its scene from the row at the given index and
 * does nothing without such a row. The wait for its outcome is set up before the command is sent.
 */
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
    : AutomationListView("Scenes", CommunicationsController::SCENES_KEY,
                         CommunicationsController::SCENE_READS)
    , m_rows{{"sceneId", &zScene::scnID}, {"name", &zScene::scnName}, {"summary", responderCount}}
{}

void ScenesView::openScene(int index)
{
    const zScene *scene = m_rows.at(index);
    // Null when another kind of view is active, and then the editor opens.
    const auto *shown = qobject_cast<EditSceneView *>(Quenlith::Instance().contentActiveView());
    // A second editor would leave the first beneath it, to undo the changes when it is saved.
    if (scene && !(shown && shown->scene().scnID == scene->scnID))
        Quenlith::Instance().pushContentView<EditSceneView>(*scene);
}

void ScenesView::activateScene(int index)
{
    switchScene(index, true);
}

void ScenesView::deactivateScene(int index)
{
    switchScene(index, false);
}

// The gateway tells no scene's state, so its answer is all that says how a command went.
void ScenesView::switchScene(int index, bool start)
{
    const zScene *scene = m_rows.at(index);
    if (!scene)
        return;
    // The callback may run when the rows have been replaced, so it gets a copy of the name instead
    // of the pointer.
    const QString name = scene->scnName;
    const QString done = start ? "started" : "stopped";
    // The busy text is built from a stem: for a scene named Evening, Start gives "Starting
    // Evening..." and Stopp gives "Stopping Evening...".
    const bool sent =
        m_switching.start({start ? "Scene_ActivateScene" : "Scene_DeactivateScene"},
                          QString("%1ing %2...").arg(start ? "Start" : "Stopp", name),
                          QString("The scene %1 could not be %2, please try again.").arg(name, done), {},
                          [this, name, done] { strip()->showNotice(name + ' ' + done, NOTICE_TIME); });
    // No command goes out without a wait for its answer.
    if (!sent)
        return;
    if (start)
        CommunicationsController::Instance().ActivateScene(*scene);
    else
        CommunicationsController::Instance().DeactivateScene(*scene);
}

void ScenesView::deleteScene(int index)
{
    if (!m_rows.at(index))
        return;
    // A copy, as the pointer leads into the rows, which a new list replaces.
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
    // Kept before the base class hears of the list, since showLastList() reads it from here.
    m_lastList = scenes;
    listArrived();
}

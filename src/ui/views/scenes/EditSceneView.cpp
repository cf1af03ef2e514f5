/*
 * Edits a working copy of a scene and sends it whole on save. Both member lists refer to that
 * copy, so what they remove, and what a member's editor hands back through uncovered(), lands in
 * what save() sends. A new scene first needs the gateway's scene list, from which startNewScene()
 * takes its number and name. save() checks the copy, sends it and has the list read again; the
 * scene counts as saved once a list holds it as it was sent, and the editor then closes unless
 * more has been changed.
 */
#include "ui/views/scenes/EditSceneView.h"

#include "shared/controllers/CommunicationsController.h"
#include "ui/components/popups/MessagePopup.h"
#include "ui/views/SaveChecks.h"

namespace {

// The numbers of the scenes made here.
constexpr quint32 FIRST_NUMBER = 129;
constexpr quint32 LAST_NUMBER = 255;

constexpr int USUAL_LONGEST_TRANSITION = 60;

// Numbers run from 0 in list order. Removing the middle one of 0, 1 and 2 leaves 0 and 2, which
// become 0 and 1 here.
zScene withMembersNumbered(zScene scene)
{
    for (int number = 0; scnController & controller : scene.ControllerArray)
        controller.ControllerIndex = number++;
    for (int number = 0; scnResponder & responder : scene.ResponderArray)
        responder.ResponderIndex = number++;
    return scene;
}

} // namespace

EditSceneView::EditSceneView(const std::optional<zScene> &scene)
    : EditorView(scene ? "Edit Scene" : "New Scene",
                 "The configuration of this Scene has changed, do you want to save the changes?",
                 "Unsaved Scene")
    , m_scene(withMembersNumbered(scene.value_or(zScene{.scnID = UNSAVED_ID})))
{
    setKeptWhenCovered(true);
    connect(m_name, &FormField::userEdited, this, [this] { m_scene->scnName = m_name->text(); });
}

int EditSceneView::longestTransition() const
{
    // A scene stored with 90 seconds gets a range up to 90 instead of 60, so its own value stays
    // within reach.
    return std::max(USUAL_LONGEST_TRANSITION, int(m_scene.original().TransitionTime));
}

void EditSceneView::setTransitionTime(int seconds)
{
    m_scene->TransitionTime = quint32(seconds);
    emit changed();
}

bool EditSceneView::isChanged() const
{
    // A gap that a removal left in the numbers is no change in itself, so the copy is compared
    // with its members numbered anew.
    return withMembersNumbered(*m_scene) != m_scene.original();
}

void EditSceneView::save()
{
    auto &communications = CommunicationsController::Instance();
    if (m_scene->ResponderArray.isEmpty()) {
        MessagePopup::show("Invalid scene", "Please add at least 1 responder.");
        return;
    }
    if (!SaveChecks::isName(m_name->text(), "scene") || !SaveChecks::isConnected())
        return;
    const QList<zScene> scenes = communications.getScenes().value_or(QList<zScene>());
    if (!validateName(scenes)) {
        MessagePopup::show("Invalid name",
                           "This name is already assigned to another Scene, please select a different one.");
        return;
    }
    // Another scene may have taken the number since this one was begun.
    if (isNew() && !getNextId(scenes))
        return;

    // A save that still waits for its answer is not sent again.
    if (m_answer.isActive())
        return;

    m_scene->scnPic = "default.jpg";
    zScene sent = withMembersNumbered(*m_scene);
    sent.scnName = SaveChecks::storedName(sent.scnName);
    QList<int> known;
    for (const zScene &scene : scenes)
        known.append(scene.scnID);
    // A new scene has no id of its own yet, so it is recognized by an id that was not listed
    // before and by equality in the rest. An existing one must match in full.
    const auto findSent = [sent, known](const QList<zScene> &list) {
        return std::ranges::find_if(list, [&](const zScene &scene) {
            zScene expected = sent;
            if (sent.scnID == UNSAVED_ID && !known.contains(scene.scnID))
                expected.scnID = scene.scnID;
            return scene == expected;
        });
    };
    // A new scene has its number now, and what the user changed after a silence stays, as a change.
    const auto accepted = [this, findSent, typed = m_scene->scnName](const QList<zScene> &list) {
        // The name as typed for the save is saved, blanks and all.
        zScene stored = *findSent(list);
        stored.scnName = typed;
        m_scene->scnID = stored.scnID;
        m_scene.markSaved(stored);
        if (!isChanged())
            close();
    };
    m_answer.start(
        {"Scene_AddScene", "Scene_EditScene"}, VelluneCommunicationEvent::ON_GET_SCENES_SUCCEEDED,
        [findSent](const QList<zScene> &list) { return findSent(list) != list.end(); },
        "The scene could not be saved, please try again.", accepted,
        [] { CommunicationsController::Instance().getScenes(true); });
    communications.saveOrUpdate(sent);
    communications.getScenes(true);
}

void EditSceneView::opened()
{
    auto &communications = CommunicationsController::Instance();
    communications.subscribe(VelluneCommunicationEvent::ON_GET_DEVICES_SUCCEEDED, this,
                             &EditSceneView::fillLists);
    fillLists();
    if (!isNew())
        return;

    if (const auto scenes = communications.getScenes()) {
        startNewScene(*scenes);
    } else {
        beginWaitForGateway("Loading Scene...", {"Scene_GetScenes", "Scene_GetScene"});
        // Once, as a later list would replace the number and the name and mark the user's edits as
        // saved.
        communications.subscribe(VelluneCommunicationEvent::ON_GET_SCENES_SUCCEEDED, this,
                                 &EditSceneView::startNewScene, {.once = true});
    }
}

// A member's editor returns its whole copy of the scene. Without one the working copy stays as it
// is, apart from the numbering. The assignment is made in place, since the lists refer to this
// object.
void EditSceneView::uncovered()
{
    *m_scene = withMembersNumbered(returnedObject<zScene>().value_or(*m_scene));
    fillLists();
}

void EditSceneView::startNewScene(const QList<zScene> &scenes)
{
    endWait();
    if (!getNextId(scenes)) {
        close();
        return;
    }
    // Number 129 tries New Scene 1 first and number 131 tries New Scene 3, going up while the name
    // is taken.
    quint32 suffix = m_scene->SceneID - FIRST_NUMBER;
    do {
        m_scene->scnName = QString("New Scene %1").arg(++suffix);
    } while (!validateName(scenes));
    // The number and name that a new scene is given are no change of the user's.
    m_scene.markSaved();
    m_name->reset(m_scene->scnName);
    emit changed();
}

// A free number below the highest is not used again.
bool EditSceneView::getNextId(const QList<zScene> &scenes)
{
    // Scenes 129 and 131 give 132. Scene 255 gives 256, which is refused. Starting from the number
    // already held keeps it on a later call unless another scene has reached it.
    qint64 number = std::max(FIRST_NUMBER, m_scene->SceneID);
    for (const zScene &other : scenes)
        number = std::max(number, qint64(other.SceneID) + 1);
    if (number > LAST_NUMBER) {
        MessagePopup::show("Error", "You have exceeded the limit of scenes allowed");
        return false;
    }
    m_scene->SceneID = m_scene->GroupID = quint32(number);
    return true;
}

bool EditSceneView::validateName(const QList<zScene> &scenes) const
{
    return std::ranges::none_of(scenes, [this](const zScene &other) {
        return other.scnName == m_scene->scnName && other.scnID != m_scene->scnID;
    });
}

void EditSceneView::fillLists()
{
    m_controllers.fill();
    m_responders.fill();
}

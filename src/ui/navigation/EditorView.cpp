/*
 * Guards an editor's unsaved changes on the way back, and shows the state of the link in its strip
 * while no wait is running. Leaving goes through depart: without changes it discards at once,
 * otherwise the question ends in a save, a discard or a stay. Save and discard run through answer.
 */
#include "ui/navigation/EditorView.h"

#include "shared/controllers/CommunicationsController.h"
#include "ui/navigation/SaveQuestion.h"
#include "ui/views/settings/ConnectionProgress.h"

#include <QScopedValueRollback>

EditorView::EditorView(const QString &title, const QString &question, const QString &questionTitle)
    : View(title)
    , m_question(question)
    , m_questionTitle(questionTitle)
{
    // Without a core there is no link to tell of.
    if (CommunicationsController::hasInstance())
        CommunicationsController::Instance().subscribe(
            VelluneCommunicationEvent::ON_COMMUNICATION_STATE_CHANGE, this, &EditorView::onLinkChange);
}

void EditorView::depart()
{
    if (!isChanged())
        return answer(&EditorView::discard);
    askToSave(
        m_questionTitle, m_question, this, [this] { answer(&EditorView::saveWhenLeaving); },
        [this] { answer(&EditorView::discard); }, [this] { stay(); });
}

void EditorView::answer(void (EditorView::*handler)())
{
    // While this is set, holdsChanges is false, so navigation by the handler is not stopped by the
    // same question. The old value comes back however the handler returns.
    const QScopedValueRollback answering(m_answering, true);
    (this->*handler)();
}

// A running wait has the strip to itself: it fails by itself if the link is gone.
void EditorView::onLinkChange(const CommunicationStateChange &change)
{
    if (isBusy())
        return;
    showConnectionProgress(*strip(), change);
    // A later success hides the strip only if a source change was noted here first, and only once.
    if (change.State == CommunicationState::ON_CONNECTION_SOURCE_CHANGED)
        m_tellsLink = true;
    else if (change.State == CommunicationState::ON_AUTHENTICATIONSUCCESS
             && std::exchange(m_tellsLink, false))
        strip()->hide();
}

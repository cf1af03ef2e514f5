/*
 * Shows a busy popup for a deletion and replaces its text with the outcome, which comes from the
 * gateway's answer or from the lists that follow. Both ways of starting go through begin, which
 * clears the previous deletion, starts the wait and returns the source to subscribe to. After a
 * silence only the list subscription and the re-read go on.
 */
#include "ui/views/ConfirmedDeletion.h"

#include "shared/controllers/CommunicationsController.h"
#include "ui/components/popups/MessagePopup.h"

ConfirmedDeletion::ConfirmedDeletion(const QString &item, int listsToCome, std::function<void()> reread)
    : m_item(item)
    , m_listsToCome(listsToCome)
    , m_reread(std::move(reread))
{}

void ConfirmedDeletion::start(Event<bool> answered, std::function<void()> onDeleted)
{
    // begin runs before the subscription is made, as it drops those this object already owns.
    begin(std::move(onDeleted)).subscribe(answered, this, &ConfirmedDeletion::onAnswered);
}

EventSource &ConfirmedDeletion::begin(std::function<void()> onDeleted)
{
    m_listsWithItem = 0;
    m_silent = false;
    m_onDeleted = std::move(onDeleted);
    MessagePopup::showBusy("Delete " + m_item, "Deleting...", false, this);
    // The user may have closed the popup of an earlier deletion that is still unanswered.
    CommunicationsController::Instance().unsubscribeAll(this);
    CommunicationsController::Instance().unsubscribeAll(&m_lists);
    // Its removal or the re-read that follows: either leaves the outcome unknown.
    const auto onSilence = [this] {
        m_silent = true;
        holdInput(false);
        CommunicationsController::Instance().unsubscribeAll(this);
        MessagePopup::finishBusy(AwaitedAnswer::TITLE, AwaitedAnswer::text("removal"));
    };
    const auto onUnsent = [this] {
        finish("Nothing was deleted. Please connect to a Gateway.", "Not connected");
    };
    m_answer.start(AwaitedAnswer::ANY_REQUEST, {.silent = onSilence, .reread = m_reread, .unsent = onUnsent});
    holdInput(true);
    return CommunicationsController::Instance();
}

void ConfirmedDeletion::holdInput(bool held)
{
    // Null if no view was given or the view is gone.
    if (m_view)
        m_view->setSaving(held);
}

void ConfirmedDeletion::onListArrived(bool hasItem)
{
    // With two lists to come, the first that holds the item is only counted and the second tells a
    // failure; a list without it confirms the deletion at once.
    if (!hasItem || (!m_silent && ++m_listsWithItem == m_listsToCome))
        onAnswered(!hasItem);
}

void ConfirmedDeletion::onAnswered(bool deleted)
{
    if (deleted) {
        finish(m_item + " deleted.");
        // Taken out of the member first, so the callback runs once and may start another deletion.
        if (const std::function<void()> onDeleted = std::exchange(m_onDeleted, nullptr))
            onDeleted();
    } else
        finish("The " + m_item.toLower() + " could not be deleted, please try again.");
}

void ConfirmedDeletion::finish(const QString &outcome, const QString &title)
{
    holdInput(false);
    m_answer.finish();
    CommunicationsController::Instance().unsubscribeAll(this);
    CommunicationsController::Instance().unsubscribeAll(&m_lists);
    MessagePopup::finishBusy(title.isEmpty() ? "Delete " + m_item : title, outcome);
}

/*
 * Keeps a wizard's rows from taking input while a command of theirs is unanswered. sendCommand
 * starts the wait, disables the list and then sends; the end of the wait enables it again. A
 * removal is followed separately, and its signal lets the editor wait for the next list.
 */
#include "ui/views/actions/WizardItemList.h"

#include "platform/Timer.h"
#include "shared/controllers/CommunicationsController.h"
#include "ui/views/actions/Wizards.h"

WizardItemList::WizardItemList(View &editor, const QString &kind, const Action &wizard)
    : m_wizard(wizard)
    , m_command(editor)
    , m_deletion(kind, 2, [] { CommunicationsController::Instance().getActions(true); })
{}

void WizardItemList::setEnabled(bool enabled)
{
    // A fill that comes during a wait asks for true but leaves the list disabled, so a second
    // command can't start before the first is answered.
    enabled &= !m_command.isActive();
    if (std::exchange(m_enabled, enabled) != enabled)
        emit enabledChanged();
}

bool WizardItemList::sendCommand(const QStringList &methods, const QString &busy, const QString &refusal,
                                 const std::function<void()> &send, std::optional<Milliseconds> reloadAfter)
{
    auto &communications = CommunicationsController::Instance();
    const auto reread = [&communications] { communications.getActions(true); };
    // The list that follows the outcome may have come while the wait ran.
    if (!m_command.start(methods, busy, refusal, reread, {}, [this] { setEnabled(true); })) {
        fill();
        return false;
    }
    setEnabled(false);
    send();
    // The controller owns the call, so that it is made although the user leaves.
    if (reloadAfter && !wizards::readsSingleItems())
        callLater(*reloadAfter, &communications, reread);
    return true;
}

void WizardItemList::awaitRemoval(const std::function<bool(const Action &)> &hasItem)
{
    // The id is copied because the check runs on lists that arrive later. A wizard missing from
    // such a list counts as no longer holding the item.
    m_deletion.start(VelluneCommunicationEvent::ON_GET_ACTIONS_SUCCEEDED,
                     [id = m_wizard.actionID, hasItem](const QList<Action> &actions) {
                         const auto wizard = std::ranges::find(actions, id, &Action::actionID);
                         return wizard != actions.end() && hasItem(*wizard);
                     });
    emit removed();
}

#include "ui/views/actions/WizardItemList.h"

#include "platform/Timer.h"
#include "shared/controllers/CommunicationsController.h"
#include "ui/views/actions/Wizards.h"

WizardItemList::WizardItemList(const QString &kind, const Action &wizard)
    : m_wizard(wizard)
    , m_deletion(kind, 2, [] { CommunicationsController::Instance().getActions(true); })
{}

void WizardItemList::setEnabled(bool enabled)
{
    if (std::exchange(m_enabled, enabled) != enabled)
        emit enabledChanged();
}

void WizardItemList::awaitChange(Milliseconds reloadAfter)
{
    setEnabled(false);
    emit changing();

    // The controller owns the call, so that it is made although the user leaves.
    auto &communications = CommunicationsController::Instance();
    if (!wizards::readsSingleItems())
        callLater(reloadAfter, &communications, [&communications] { communications.getActions(true); });
}

void WizardItemList::awaitRemoval(const std::function<bool(const Action &)> &hasItem)
{
    m_deletion.start(VelluneCommunicationEvent::ON_GET_ACTIONS_SUCCEEDED,
                     [id = m_wizard.actionID, hasItem](const QList<Action> &actions) {
                         const auto wizard = std::ranges::find(actions, id, &Action::actionID);
                         return wizard != actions.end() && hasItem(*wizard);
                     });
    emit removed();
}

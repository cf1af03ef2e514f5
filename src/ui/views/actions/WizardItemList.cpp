#include "ui/views/actions/WizardItemList.h"

#include "platform/Timer.h"
#include "shared/controllers/CommunicationsController.h"
#include "ui/views/actions/Wizards.h"

WizardItemList::WizardItemList(const Action &wizard)
    : m_wizard(wizard)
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

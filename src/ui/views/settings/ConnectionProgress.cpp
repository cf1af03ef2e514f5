#include "ui/views/settings/ConnectionProgress.h"

#include "shared/events/CommunicationStateChange.h"
#include "ui/components/BusyNotificator.h"

namespace {

constexpr auto WRONG_PASSWORD = "Incorrect Password, please check your password and try again.";

} // namespace

void showConnectionProgress(BusyNotificator &strip, const CommunicationStateChange &change,
                            const QString &wrongPasswordText)
{
    switch (change.State) {
    case CommunicationState::ON_CONNECTION_SOURCE_CHANGED:
        strip.showBusy(change.Data);
        break;
    case CommunicationState::ON_CONNECTIONERROR:
        strip.showAlert("Gateway offline, check connections.", 0ms);
        break;
    case CommunicationState::ON_AUTHETICATIONERROR:
        strip.showAlert(wrongPasswordText.isEmpty() ? WRONG_PASSWORD : wrongPasswordText, 0ms);
        break;
    default:
        break;
    }
}

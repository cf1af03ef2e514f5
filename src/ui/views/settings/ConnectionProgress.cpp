#include "ui/views/settings/ConnectionProgress.h"

#include "shared/events/CommunicationStateChange.h"
#include "ui/components/BusyNotificator.h"

void showConnectionProgress(BusyNotificator &strip, const CommunicationStateChange &change)
{
    switch (change.State) {
    case CommunicationState::ON_CONNECTION_SOURCE_CHANGED:
        strip.showBusy(change.Data);
        break;
    case CommunicationState::ON_CONNECTIONERROR:
        strip.showAlert("Gateway offline, check connections.", 0ms);
        break;
    case CommunicationState::ON_AUTHETICATIONERROR:
        strip.showAlert("Incorrect Password, please check your password and try again.", 0ms);
        break;
    default:
        break;
    }
}

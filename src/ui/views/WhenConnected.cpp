#include "ui/views/WhenConnected.h"

#include "shared/controllers/CommunicationsController.h"
#include "ui/components/popups/MessagePopup.h"
#include "ui/navigation/View.h"

namespace {

void showInStrip(BusyNotificator &strip, const CommunicationStateChange &change)
{
    if (change.State == CommunicationState::ON_CONNECTION_SOURCE_CHANGED)
        strip.showBusy(change.Data);
    else if (change.State == CommunicationState::ON_CONNECTIONERROR)
        strip.showAlert("Gateway offline, check connections.", 0ms);
    else if (change.State == CommunicationState::ON_AUTHETICATIONERROR)
        strip.showAlert("Incorrect Password, please check your password and try again.", 0ms);
    else if (change.State == CommunicationState::ON_AUTHENTICATIONSUCCESS)
        strip.hide();
}

} // namespace

void whenConnected(View &view, const std::function<void()> &onConnected,
                   const std::function<void()> &onNoGateway)
{
    auto &communications = CommunicationsController::Instance();
    if (communications.IsConnected()) {
        onConnected();
        return;
    }

    communications.subscribe(VelluneCommunicationEvent::ON_COMMUNICATION_STATE_CHANGE, &view,
                             [&view, onConnected](const CommunicationStateChange &change) {
                                 showInStrip(*view.strip(), change);
                                 if (change.State == CommunicationState::ON_AUTHENTICATIONSUCCESS)
                                     onConnected();
                             });
    const auto nothingToConnectTo = [&view, onNoGateway] {
        view.strip()->hide();
        MessagePopup::show("Not connected", "Please connect to a Gateway.", MessagePopup::OK_TYPE,
                           onNoGateway ? &view : nullptr, {.onCommit = onNoGateway});
    };
    communications.subscribe(VelluneCommunicationEvent::NO_CONNECTION_CONFIGURED, &view, nothingToConnectTo);
    communications.subscribe(VelluneCommunicationEvent::NO_CONNECTION_ACTIVE, &view, nothingToConnectTo);
    view.strip()->showBusy("Loading...");
    communications.connectToAvailableConnections();
}

#include "ui/views/WhenConnected.h"

#include "shared/controllers/CommunicationsController.h"
#include "ui/components/popups/MessagePopup.h"
#include "ui/navigation/View.h"
#include "ui/views/ConnectionWatch.h"
#include "ui/views/settings/ConnectionProgress.h"

void whenConnected(View &view, const std::function<void()> &onConnected,
                   const std::function<void()> &onNoGateway)
{
    // A running wait has the strip to itself: it fails by itself if the link is gone. What was read over a
    // link that is lost since may be out of date, or may never have come.
    const auto onChange = [&view, onConnected](const CommunicationStateChange &change) {
        if (!view.isBusy())
            showConnectionProgress(*view.strip(), change);
        if (change.State == CommunicationState::ON_AUTHENTICATIONSUCCESS) {
            if (!view.isBusy())
                view.strip()->hide();
            onConnected();
        }
    };
    new ConnectionWatch(onChange, &view);

    auto &communications = CommunicationsController::Instance();
    if (communications.IsConnected()) {
        onConnected();
        return;
    }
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

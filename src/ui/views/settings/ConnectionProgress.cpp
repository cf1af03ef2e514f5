#include "ui/views/settings/ConnectionProgress.h"

#include "shared/controllers/CommunicationsController.h"
#include "shared/events/CommunicationStateChange.h"
#include "ui/components/BusyNotificator.h"

namespace {

constexpr auto WRONG_PASSWORD = "Incorrect Password, please check your password and try again.";

} // namespace

QString offlineText(std::optional<Milliseconds> nextLook)
{
    if (!nextLook)
        return "Gateway offline, check connections.";
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(*nextLook).count();
    return QString("Gateway offline, check connections. Trying again in %1 s.").arg(seconds);
}

void showConnectionProgress(BusyNotificator &strip, const CommunicationStateChange &change,
                            const QString &wrongPasswordText)
{
    switch (change.State) {
    case CommunicationState::ON_CONNECTION_SOURCE_CHANGED:
        strip.showBusy(change.Data);
        break;
    case CommunicationState::ON_CONNECTIONERROR:
        strip.showAlert(offlineText(CommunicationsController::Instance().nextLookIn()), 0ms);
        break;
    case CommunicationState::ON_AUTHETICATIONERROR:
        strip.showAlert(wrongPasswordText.isEmpty() ? WRONG_PASSWORD : wrongPasswordText, 0ms);
        break;
    default:
        break;
    }
}

void showUntilConnected(BusyNotificator &strip, const QString &text)
{
    static constexpr auto STATE_CHANGED = VelluneCommunicationEvent::ON_COMMUNICATION_STATE_CHANGE;
    strip.showAlert(text);
    CommunicationsController &communications = CommunicationsController::Instance();
    communications.unsubscribe(STATE_CHANGED, &strip);
    communications.subscribe(STATE_CHANGED, &strip, [&strip, text](const CommunicationStateChange &change) {
        if (change.State != CommunicationState::ON_SERVER_READY)
            return;
        CommunicationsController::Instance().unsubscribe(STATE_CHANGED, &strip);
        strip.withdraw(text);
    });
}

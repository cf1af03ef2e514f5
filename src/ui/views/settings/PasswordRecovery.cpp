#include "ui/views/settings/PasswordRecovery.h"

#include "shared/controllers/CommunicationsController.h"
#include "ui/Quenlith.h"
#include "ui/components/popups/MessagePopup.h"
#include "ui/views/SaveChecks.h"

namespace {

constexpr auto TITLE = "Recover password";
constexpr Milliseconds ADDRESS_LIMIT = 10s;
constexpr Milliseconds EXIT_DELAY = 5s;

CommunicationsController &controller()
{
    return CommunicationsController::Instance();
}

} // namespace

void PasswordRecovery::start()
{
    stopWaiting();
    MessagePopup::showBusy(TITLE, "Getting recovery email address...", false, this);
    m_addressWait.startOnSending(
        {"Sys_GetRecoverMail"}, [this] { giveUp(); },
        [this] {
            stopWaiting();
            SaveChecks::tellNotConnected("sent");
        },
        ADDRESS_LIMIT);
    controller().subscribe(VelluneCommunicationEvent::CONTROLLER_INFO_ARRIVED, this,
                           &PasswordRecovery::onInfo);
    controller().GetRecoverMail();
}

void PasswordRecovery::onInfo(const ControllerInfo &info)
{
    if (info.State != InfoKind::RECOVER_EMAIL_ARRIVED)
        return;
    stopWaiting();

    const QString address = controller().RecoverEmail().value_or(QString());
    if (address.isEmpty() || address == "null") {
        MessagePopup::show(TITLE, "Email address for Password Recovery does not exist.");
        return;
    }
    MessagePopup::confirm(
        TITLE, "The temporary password will be sent to:\r\n" + address + "\r\n \r\nAre you sure?\r\n", this,
        [this] { send(); });
}

void PasswordRecovery::send()
{
    MessagePopup::showBusy(TITLE, "Sending recovery password...", false, this);
    // Unanswered, the gateway may still send the mail: that is not told as a failure to send it.
    m_answerWait.start(
        {"Sys_RecoverPwd"},
        [] { MessagePopup::show(AwaitedAnswer::TITLE, AwaitedAnswer::text("password recovery")); }, {});
    controller().subscribe(VelluneCommunicationEvent::ON_RECOVER_PASSWORD, &m_answerWait,
                           [this](int status) { onAnswer(status); });
    controller().recoverPassword();
}

void PasswordRecovery::onAnswer(int status)
{
    stopWaiting();
    if (status == 0) {
        MessagePopup::show(TITLE, "The temporary password was sent. Please check your email for the new "
                                  "Password.\r\n\r\nClosing iQuenlith App..");
        // The old password is gone, and the user comes back with the mailed one. The app, not this view,
        // owns the delay, so leaving the view doesn't keep the app open.
        callLater(EXIT_DELAY, &Quenlith::Instance(), [] { Quenlith::Instance().exit(); });
    } else {
        MessagePopup::show("Recover password error",
                           "The temporary password was not sent, please contact support!");
    }
}

void PasswordRecovery::giveUp()
{
    stopWaiting();
    MessagePopup::show(TITLE, "Unable to send the request.\r\n Please try again.");
}

void PasswordRecovery::stopWaiting()
{
    m_addressWait.finish();
    m_answerWait.finish();
    controller().unsubscribeAll(this);
}

#include "ui/views/GatewayRestart.h"

#include "shared/controllers/CommunicationsController.h"
#include "ui/Quenlith.h"
#include "ui/components/popups/MessagePopup.h"
#include "ui/views/AwaitedAnswer.h"

namespace {

constexpr Milliseconds REBOOT_TIME = 10s;
constexpr char WAIT_NAME[] = "gatewayRestart";

CommunicationsController &controller()
{
    return CommunicationsController::Instance();
}

void reconnectAfterReboot()
{
    callLater(REBOOT_TIME, &Quenlith::Instance(), [] {
        controller().closeConnection();
        Quenlith::Instance().popToHome();
        controller().connectToAvailableConnections();
        MessagePopup::close();
    });
}

} // namespace

void GatewayRestart::reboot()
{
    Quenlith &app = Quenlith::Instance();
    auto *wait = app.findChild<AwaitedAnswer *>(WAIT_NAME, Qt::FindDirectChildrenOnly);
    if (!wait) {
        wait = new AwaitedAnswer(&app);
        wait->setObjectName(WAIT_NAME);
    }
    // No check of the link: asked after a login, the restart may go out before the link counts as ready.
    if (wait->isActive())
        return;
    wait->start(
        {"Sys_Reboot"},
        {.accepted = reconnectAfterReboot,
         .refused = [] { MessagePopup::finishBusy("Error", REFUSED); },
         .silent = [] { MessagePopup::finishBusy(AwaitedAnswer::TITLE, AwaitedAnswer::text(CHANGE)); }});
    MessagePopup::showBusy("Rebooting", "Please wait, gateway is restarting");
    controller().rebootController();
}

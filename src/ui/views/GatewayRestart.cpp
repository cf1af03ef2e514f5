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

void reconnectAfterReboot(const QString &news)
{
    callLater(REBOOT_TIME, &Quenlith::Instance(), [news] {
        controller().closeConnection();
        Quenlith::Instance().popToHome();
        controller().connectToAvailableConnections();
        if (news.isEmpty())
            MessagePopup::close();
        else
            MessagePopup::show("Gateway restarted", news);
    });
}

} // namespace

void GatewayRestart::reboot(const QString &news)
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
        {.accepted = [news] { reconnectAfterReboot(news); },
         .refused = [] { MessagePopup::finishBusy("Error", REFUSED); },
         .silent = [] { MessagePopup::finishBusy(AwaitedAnswer::TITLE, AwaitedAnswer::text(CHANGE)); }});
    MessagePopup::showBusy("Rebooting", "Please wait, gateway is restarting");
    controller().rebootController();
}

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

/// The address that the app tries first: the local one where it is set, else the remote one.
std::pair<QString, int> firstAddress(const Connection &connection)
{
    const QString local = connection.LocalHostName.value_or(QString());
    if (!local.isEmpty() && connection.LocalPort.value_or(0) > 0)
        return {local, *connection.LocalPort};
    return {connection.Hostname.value_or(QString()), connection.Port.value_or(0)};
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
    auto news = std::make_shared<QString>();
    wait->start(
        {"Sys_Reboot"},
        {.accepted = [news] { reconnectAfterReboot(*news); },
         .refused = [] { MessagePopup::finishBusy("Error", REFUSED); },
         .silent = [] { MessagePopup::finishBusy(AwaitedAnswer::TITLE, AwaitedAnswer::text(CHANGE)); }});
    // The saved connection follows new network settings as the gateway takes the restart, just before the
    // wait hears of it.
    controller().subscribe(
        VelluneCommunicationEvent::CONNECTION_FOLLOWED, wait, [news](const Connection &followed) {
            const auto [host, port] = firstAddress(followed);
            *news = QString("The connection \"%1\" now reaches the gateway at %2, port %3.")
                        .arg(followed.ConnectionName, host)
                        .arg(port);
        });
    MessagePopup::showBusy("Rebooting", "Please wait, gateway is restarting");
    controller().rebootController();
}

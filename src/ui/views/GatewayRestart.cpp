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

// A connection without a local address reaches the gateway over its remote one only, which is then what
// followed.
QString followedText(const Connection &followed)
{
    const auto endpoint = [](const std::optional<QString> &host, const std::optional<int> &port) {
        if (!host || host->isEmpty())
            return QString();
        return port && *port > 0 ? QString("%1, port %2").arg(*host).arg(*port) : *host;
    };
    QString at = endpoint(followed.LocalHostName, followed.LocalPort);
    if (at.isEmpty())
        at = endpoint(followed.Hostname, followed.Port);
    if (at.isEmpty())
        return QString("The connection \"%1\" now follows the gateway's new settings.")
            .arg(followed.ConnectionName);
    return QString("The connection \"%1\" now reaches the gateway at %2.").arg(followed.ConnectionName, at);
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
    controller().subscribe(VelluneCommunicationEvent::CONNECTION_FOLLOWED, wait,
                           [news](const Connection &followed) { *news = followedText(followed); });
    MessagePopup::showBusy("Rebooting", "Please wait, gateway is restarting");
    controller().rebootController();
}

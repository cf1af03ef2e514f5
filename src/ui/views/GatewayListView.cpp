/*
 * Takes a list view from no connection to a loaded list. connectOrLoad sets up the watch and then
 * loads or starts connecting; from there onStateChange writes the progress into the strip and
 * calls load once the server is ready.
 */
#include "ui/views/GatewayListView.h"

#include "shared/controllers/CommunicationsController.h"
#include "ui/views/settings/ConnectionProgress.h"

namespace {

constexpr auto ATTEMPTING_CONNECTION = "Attempting connection...";

} // namespace

GatewayListView::GatewayListView(const QString &title, const QString &wrongPasswordText)
    : View(title)
    , m_wrongPasswordText(wrongPasswordText)
{}

void GatewayListView::connectOrLoad()
{
    auto &controller = CommunicationsController::Instance();
    // Made before connecting starts, so that the attempt's first states are heard. A repeated call
    // replaces the earlier watch.
    m_connection.emplace(std::bind_front(&GatewayListView::onStateChange, this));
    if (controller.IsConnected()) {
        load();
        return;
    }
    // An attempt that is already under way announces nothing new, yet it is what the spinner waits for.
    strip()->Label(ATTEMPTING_CONNECTION);
    controller.connectToAvailableConnections();
}

void GatewayListView::awaitList(const QStringList &reads)
{
    m_listWait.start(reads, [this](const char *outcome) { strip()->showAlert(outcome); });
}

void GatewayListView::onStateChange(const CommunicationStateChange &change)
{
    showConnectionProgress(*strip(), change, m_wrongPasswordText);
    switch (change.State) {
    case CommunicationState::ON_CONNECTION_SOURCE_CHANGED:
        endListWait();
        break;
    case CommunicationState::ON_CONNECTIONSUCCESS:
        break;
    case CommunicationState::ON_AUTHENTICATIONSUCCESS:
        strip()->Label("Authentication successful.");
        // A login does not yet mean that lists can be read. This wait covers the gap until
        // ON_SERVER_READY.
        awaitList({"Sys_GetFWVersion"});
        break;
    case CommunicationState::ON_SERVER_READY:
        endListWait();
        load();
        break;
    case CommunicationState::ON_CONNECTIONERROR:
    case CommunicationState::ON_AUTHETICATIONERROR:
        // Ended first, so that the wait can't later write over the connection error in the strip.
        endListWait();
        onConnectionFailed();
        break;
    }
}

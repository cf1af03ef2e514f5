#include "ui/views/GatewayListView.h"

#include "shared/controllers/CommunicationsController.h"

GatewayListView::GatewayListView(const QString &title, const QString &wrongPasswordText)
    : View(title)
    , m_wrongPasswordText(wrongPasswordText)
{}

void GatewayListView::connectOrLoad()
{
    auto &controller = CommunicationsController::Instance();
    controller.subscribe(VelluneCommunicationEvent::ON_COMMUNICATION_STATE_CHANGE, this,
                         &GatewayListView::onStateChange);
    controller.subscribe(VelluneCommunicationEvent::REQUEST_FAILED, this, &GatewayListView::onRequestFailed);
    if (controller.IsConnected())
        load();
    else
        controller.connectToAvailableConnections();
}

void GatewayListView::awaitList(const QString &methodPrefix)
{
    m_awaitedMethods = methodPrefix;
    m_listWait.start([this] { strip()->showAlert(BoundedWait::NO_ANSWER); });
}

void GatewayListView::onStateChange(const CommunicationStateChange &change)
{
    switch (change.State) {
    case CommunicationState::ON_CONNECTION_SOURCE_CHANGED:
        endListWait();
        strip()->showBusy(change.Data);
        break;
    case CommunicationState::ON_CONNECTIONSUCCESS:
        break;
    case CommunicationState::ON_AUTHENTICATIONSUCCESS:
        strip()->Label("Authentication successful.");
        awaitList("Sys_GetFWVersion");
        break;
    case CommunicationState::ON_SERVER_READY:
        endListWait();
        load();
        break;
    case CommunicationState::ON_CONNECTIONERROR:
        failConnection("Gateway offline, check connections.");
        break;
    case CommunicationState::ON_AUTHETICATIONERROR:
        failConnection(m_wrongPasswordText);
        break;
    }
}

void GatewayListView::onRequestFailed(const QString &method)
{
    if (!m_listWait.isActive() || !method.startsWith(m_awaitedMethods))
        return;
    endListWait();
    strip()->showAlert(BoundedWait::NO_ANSWER);
}

void GatewayListView::failConnection(const QString &text)
{
    endListWait();
    strip()->showAlert(text, 0ms);
    onConnectionFailed();
}

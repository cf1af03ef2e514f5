/*
 * Subscribes on construction to the core's messages and the gateway's, and shows both in the
 * message popup. A plain gateway message also starts a wait for a new device, which the first
 * event to bring an address ends.
 */
#include "ui/GatewayMessages.h"

#include "shared/UserMessages.h"
#include "shared/controllers/CommunicationsController.h"
#include "ui/components/popups/MessagePopup.h"

GatewayMessages::GatewayMessages()
{
    UserMessages::Instance().subscribe(UserMessages::SHOW, this, [](const UserMessage &message) {
        MessagePopup::show(message.title, message.text);
    });
    CommunicationsController::Instance().subscribe(VelluneCommunicationEvent::MESSAGE_FROM_SERVER, this,
                                                   &GatewayMessages::onMessage);
}

void GatewayMessages::onMessage(const ServerMessage &message)
{
    const QString title = "Message from Gateway";
    const QString &text = message.message;
    // Returns early, so a wait message never starts listening for a new device.
    if (message.type == "wait") {
        MessagePopup::showBusy(title, text, true);
        return;
    }
    MessagePopup::show(title, text);

    // A plain message that tells of no error asks the user to pair a device.
    const bool plain = message.type.isEmpty() || message.type == "none";
    // `contains` minds case here, hence the two spellings.
    if (plain && !text.contains("Error") && !text.contains("error"))
        CommunicationsController::Instance().subscribe(VelluneCommunicationEvent::ON_NEW_NODE_ADDED, this,
                                                       &GatewayMessages::onNewNode);
}

void GatewayMessages::onNewNode(std::optional<quint32> address)
{
    // Without an address the subscription stays, so a later event can still announce the device.
    if (!address)
        return;
    CommunicationsController::Instance().unsubscribe(VelluneCommunicationEvent::ON_NEW_NODE_ADDED, this);
    MessagePopup::show("New Device Added!", "Device address: " + QString::number(*address));
}

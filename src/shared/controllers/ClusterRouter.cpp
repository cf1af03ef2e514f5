#include "shared/controllers/ClusterRouter.h"

#include "shared/controllers/CommunicationsController.h"
#include "shared/extended/ExtendedDevice.h"
#include "shared/templates/ComponentTemplate.h"

#include <QScopedValueRollback>

#include <utility>

using Events = VelluneCommunicationEvent;

ClusterRouter::ClusterRouter()
{
    auto &communications = CommunicationsController::Instance();
    for (const Event<ClusterObject> event :
         {Events::CLUSTER_DATA_ARRIVED, Events::CLUSTER_COMMAND_UNANSWERED, Events::CLUSTER_COMMAND_ANSWERED,
          Events::CLUSTER_COMMAND_REFUSED, Events::CLUSTER_COMMAND_UNSENT})
        communications.subscribe(event, this,
                                 [this, event](const ClusterObject &frame) { route(event, frame); });
    communications.subscribe(Events::ON_COMMUNICATION_STATE_CHANGE, this,
                             &ClusterRouter::onCommunicationStateChanged);
    communications.subscribe(Events::NO_CONNECTION_CONFIGURED, this, &ClusterRouter::giveUp);
    communications.subscribe(Events::NO_CONNECTION_ACTIVE, this, &ClusterRouter::giveUp);
    // A cycle that somebody else starts may lead to another gateway.
    communications.subscribe(Events::ON_COMMUNICATION_START, this, [this] {
        if (!m_startingCycle)
            giveUp();
    });
}

ClusterRouter::~ClusterRouter() = default;

void ClusterRouter::route(Event<ClusterObject> event, const ClusterObject &frame)
{
    if (const auto listeners = m_reports.find(frame.deviceAddress); listeners != m_reports.end())
        listeners->second.raise(event, frame);
}

bool ClusterRouter::sendOrReconnect(ComponentTemplate &sender, const ClusterObject &frame)
{
    if (isConnected()) {
        sender.ParentExtendedDevice().sendCluster(frame);
        return true;
    }
    if (m_reconnecting)
        return false;
    m_sender = &sender;
    m_waitingCommand = frame;
    reconnect();
    return true;
}

bool ClusterRouter::readOrReconnect(ComponentTemplate &sender, const ClusterObject &frame)
{
    if (isConnected())
        return sender.ParentExtendedDevice().sendCluster(frame, Urgency::Own);
    if (!m_reconnecting)
        reconnect();
    return false;
}

bool ClusterRouter::isConnected()
{
    if (!CommunicationsController::Instance().IsConnected())
        return false;
    m_reconnecting = false;
    return true;
}

void ClusterRouter::reconnect()
{
    m_reconnecting = true;
    const QScopedValueRollback starting(m_startingCycle, true);
    CommunicationsController::Instance().connectToAvailableConnections();
}

void ClusterRouter::withdraw(const ComponentTemplate &sender)
{
    if (m_sender == &sender)
        m_sender.clear();
}

void ClusterRouter::onCommunicationStateChanged(const CommunicationStateChange &change)
{
    using enum CommunicationState;
    // The command's address means another device on another gateway.
    const bool isElsewhere = change.State == ON_AUTHENTICATIONSUCCESS
                             && !CommunicationsController::Instance().isSameGatewayAsBefore();
    if (isElsewhere || change.State == ON_CONNECTIONERROR || change.State == ON_AUTHETICATIONERROR) {
        giveUp();
    } else if (change.State == ON_SERVER_READY) {
        if (const ComponentTemplate *sender = std::exchange(m_sender, nullptr))
            sender->ParentExtendedDevice().sendCluster(m_waitingCommand);
    }
}

// The command may unlock a door, so it must not go out at some later connection.
void ClusterRouter::giveUp()
{
    m_reconnecting = false;
    if (const QPointer<ComponentTemplate> sender = std::exchange(m_sender, nullptr))
        sender->commandNotSent();
}

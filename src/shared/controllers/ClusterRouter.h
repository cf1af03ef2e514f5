#pragma once

#include "platform/EventSource.h"
#include "platform/Singleton.h"
#include "shared/events/VelluneCommunicationEvent.h"

#include <QPointer>

#include <map>

class ComponentTemplate;

/// What all devices share on their road to the gateway. It hands each report to the listeners of that one
/// address, and keeps the one command that may wait for a reconnection.
class ClusterRouter : public QObject, public Singleton<ClusterRouter>
{
public:
    ClusterRouter();
    ~ClusterRouter() override;

    /// Raises `CLUSTER_DATA_ARRIVED` for the reports of one device, and `CLUSTER_COMMAND_ANSWERED`,
    /// `CLUSTER_COMMAND_REFUSED`, `CLUSTER_COMMAND_UNANSWERED` or `CLUSTER_COMMAND_UNSENT` for its frames
    /// that the gateway took, refused or never answered, or that never left.
    EventSource &reportsOf(quint32 address) { return m_reports[address]; }

    /// Without a gateway, the first command starts a reconnection and waits for it; later ones are lost.
    /// False when the command is lost. One that waited and that the reconnection can't deliver is lost
    /// later: its sender hears of it through `ComponentTemplate::commandNotSent`.
    bool sendOrReconnect(ComponentTemplate &sender, const ClusterObject &frame);
    /// A read goes behind the commands. Without a gateway it is lost, as it is asked again anyway, but the
    /// first one starts a reconnection. True when it joined the same read still queued, whose one answer
    /// serves both.
    bool readOrReconnect(ComponentTemplate &sender, const ClusterObject &frame);

    /// Drops the waiting command if it is this component's.
    void withdraw(const ComponentTemplate &sender);

private:
    /// A gateway is connected, which ends any reconnection that a frame started.
    bool isConnected();
    void reconnect();
    void route(Event<ClusterObject> event, const ClusterObject &frame);
    void onCommunicationStateChanged(const CommunicationStateChange &change);
    void giveUp();

    std::map<quint32, EventSource> m_reports;
    bool m_reconnecting = false;
    bool m_startingCycle = false;
    QPointer<ComponentTemplate> m_sender;
    ClusterObject m_waitingCommand;
};

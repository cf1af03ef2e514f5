#pragma once

#include "shared/controllers/cloud/CloudAccount.h"

/// The gateways as the cloud service knows them: those of the account, and those found nearby.
class CloudGateways : public QObject
{
public:
    /// Ends a synchronization in which the service refused a gateway. The user has been told.
    static constexpr Event<> SYNC_REFUSED{"onCloudSyncGatewayRefused"};

    /// The outcomes are raised on `events`.
    CloudGateways(EventSource &events, CloudAccount &account);

    void requestList();
    void discover();
    /// False when the connection has no address, which raises the probe's error at once.
    bool probe(const Connection &connection);
    void synchronize(const QList<Connection> &connections, bool discovery);
    void unlink(const Connection &connection);

private:
    void finishDiscovery(const CloudReply &reply);
    void finishProbe(const Connection &probed, bool answered);
    void finishSynchronization(const CloudReply &reply);

    EventSource &m_events;
    CloudAccount &m_account;
};

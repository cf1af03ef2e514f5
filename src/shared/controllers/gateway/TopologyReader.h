#pragma once

#include "shared/controllers/gateway/GatewayService.h"

/// Reads and caches the coordinators' tables of the radio network.
class TopologyReader final : public GatewayService
{
public:
    static constexpr char UNREADABLE[] = "The network topology could not be read.";

    using GatewayService::GatewayService;

    std::optional<QString> request(std::optional<quint32> address, bool useCache);

private:
    void attach(VelluneController &controller) override;
    void onRequestFailed(const QString &method) override;
    void ask(VelluneController &controller, quint32 coordinator);
    void onAnswer(const QString &text);
    void onStatus(QChar status);
    void onTable(const QString &text);

    // No answer names its coordinator. A request is first answered with a status, and then with the table;
    // one that joined another still queued is answered with that one's.
    QList<quint32> m_awaitingStatus;
    QList<quint32> m_awaitingTable;
    bool m_silent = false; ///< The request that fails next met silence.
    bool m_unsent = false; ///< The request that fails next never left.
};

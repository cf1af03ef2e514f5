#pragma once

#include <QPointer>
#include <QTcpServer>

namespace sim {

class Gateway;

/// Stands in for the cloud mediator: it passes a connection to the gateway whose id the login names. A
/// login for a gateway that is unknown or offline is met with silence. It starts listening on a free port
/// of 127.0.0.1.
class Mediator : public QObject
{
public:
    Mediator();

    [[nodiscard]] bool listen(quint16 port);
    quint16 port() const { return m_listener.serverPort(); }
    QString errorString() const { return m_listener.errorString(); }

    void add(Gateway &gateway);

    /// The gateway id that each connection asked for, in order; empty where it named none.
    const QStringList &requestedIds() const { return m_requestedIds; }

private:
    void route(QTcpSocket *socket);

    QTcpServer m_listener;
    QList<QPointer<Gateway>> m_gateways;
    QStringList m_requestedIds;
};

} // namespace sim

/*
 * Opens a session for each client that connects to its local port, and can disconnect them all.
 */
#include "simulator/ftp/FtpService.h"

#include "simulator/ftp/FtpSession.h"

namespace sim {

FtpService::FtpService(quint16 port)
{
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        // The session belongs to its socket, which deletes itself once disconnected.
        while (QTcpSocket *socket = m_server.nextPendingConnection())
            new FtpSession(*this, socket);
    });
    m_server.listen(QHostAddress::LocalHost, port);
}

void FtpService::dropClients()
{
    // Accepted sockets are children of the server, so no list is needed.
    for (QTcpSocket *socket : m_server.findChildren<QTcpSocket *>(Qt::FindDirectChildrenOnly))
        socket->disconnectFromHost();
}

} // namespace sim

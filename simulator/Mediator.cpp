/*
 * Accepts connections and holds each until its first message, which ends with a zero byte, has
 * arrived whole. The gateway id in it then picks the online gateway that adopts the socket;
 * without a match the socket stays open and unanswered.
 */
#include "simulator/Mediator.h"

#include "simulator/Gateway.h"
#include "simulator/gateway/Link.h"

namespace sim {

Mediator::Mediator()
{
    if (!listen(0))
        throw std::runtime_error("The simulated mediator finds no port: " + errorString().toStdString());

    connect(&m_listener, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_listener.nextPendingConnection()) {
            socket->setReadBufferSize(Link::LONGEST_MESSAGE);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { route(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

bool Mediator::listen(quint16 port)
{
    m_listener.close();
    return m_listener.listen(QHostAddress::LocalHost, port);
}

void Mediator::add(Gateway &gateway)
{
    m_gateways.append(&gateway);
}

// The login is only peeked at, so that the gateway gets it too.
void Mediator::route(QTcpSocket *socket)
{
    const QByteArray received = socket->peek(socket->bytesAvailable());
    const qsizetype end = received.indexOf('\0');
    if (end < 0)
        return;
    // Later data must not lead to route() again, or the login would be recorded twice.
    socket->disconnect(this);

    const QString id = Request::parse(received.first(end)).value_or(Request()).gatewayId.value_or(QString());
    m_requestedIds.append(id);
    for (Gateway *gateway : std::as_const(m_gateways)) {
        if (gateway && gateway->server.isOnline() && gateway->settings.gatewayId == id) {
            // Drops the deleteLater connection made on accepting, so the mediator no longer
            // decides when the adopted socket is deleted.
            socket->disconnect(socket);
            return gateway->server.adopt(socket);
        }
    }
}

} // namespace sim

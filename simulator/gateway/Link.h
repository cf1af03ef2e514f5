#pragma once

#include "platform/Timer.h"

#include <QTcpSocket>

namespace sim {

/// The gateway's end of one connection: messages that each end in a zero byte. It deletes itself once
/// the connection has ended.
class Link : public QObject
{
public:
    using Receiver = std::function<void(Link &, const QByteArray &message)>;

    /// A client that sends a longer message is cut off.
    static constexpr qsizetype LONGEST_MESSAGE = 1 << 20;

    /// Takes over `socket`, with any bytes that wait in it.
    Link(QTcpSocket *socket, Receiver receiver, QObject *parent);

    void send(const QByteArray &message);

    /// Sends a part now and the rest a moment later; later messages wait behind it.
    void sendSplit(const QByteArray &message);

    /// Sends the bytes as they are, with no zero byte added.
    void write(const QByteArray &bytes);

    void close();
    bool isOpen() const { return m_socket->state() == QAbstractSocket::ConnectedState; }

    bool authenticated = false;

private:
    void read();

    QTcpSocket *m_socket;
    Receiver m_receiver;
    QByteArray m_incoming;
    QByteArray m_withheld;
    Timer m_release;
};

} // namespace sim

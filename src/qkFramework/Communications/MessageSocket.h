#pragma once

#include "platform/EventSource.h"
#include "platform/Timer.h"
#include "qkFramework/Communications/MessageFramer.h"

#include <QAbstractSocket>

class QTcpSocket;

/// A TCP connection that carries messages, each ended by a zero byte. No event is raised from within a
/// call, and a handler may close or destroy the socket.
class MessageSocket : public EventSource
{
public:
    static constexpr Event<> CONNECTED{"connected"};
    /// The attempt failed or ran out of time. Carries the reason: `REFUSED` where the host answered that
    /// nothing listens at the port.
    static constexpr Event<QString> CONNECT_FAILED{"connectFailed"};
    static constexpr auto REFUSED = "Connection refused";
    /// The system does not let the app make this connection.
    static constexpr Event<QString> ACCESS_DENIED{"accessDenied"};
    static constexpr Event<QByteArray> MESSAGE{"message"};
    static constexpr Event<QString> IO_ERROR{"ioError"};
    /// The peer closed the connection, or lost it by sending too long a message.
    static constexpr Event<> CLOSED{"closed"};

    MessageSocket();
    ~MessageSocket() override;

    void open(const QString &host, int port, Milliseconds timeout = 1s);
    /// Raises nothing.
    void close();
    bool isConnected() const { return m_connected; }

    void send(const QString &message);

private:
    void onConnected();
    void onError(QAbstractSocket::SocketError error);
    void onReadyRead();
    void drop();
    void failToConnect(Event<QString> event, const QString &reason);

    std::unique_ptr<QTcpSocket> m_socket;
    MessageFramer m_framer;
    Timer m_connectTimeout;
    bool m_connected = false;
};

/*
 * Wraps a QTcpSocket and turns its signals into events. open() makes a new socket for each
 * attempt, with a timer that runs until it connects; arriving bytes go through the framer, and
 * each whole message is raised on its own. Failures and closings go through close() before their
 * event, so that a handler finds the socket closed and may open it again at once.
 */
#include "qkFramework/Communications/MessageSocket.h"

#include "platform/Trace.h"

#include <QPointer>
#include <QTcpSocket>

namespace {

constexpr qint64 READ_BUFFER_SIZE = qint64(256) * 1024;

} // namespace

MessageSocket::MessageSocket() = default;
MessageSocket::~MessageSocket() = default;

void MessageSocket::open(const QString &host, int port, Milliseconds timeout)
{
    close();
    if (host.isEmpty() || port <= 0 || port > 0xFFFF) {
        // Reported from a timer, so that the caller of open() never gets the event from within the
        // call.
        m_connectTimeout.startOnce(0ms, [this] { failToConnect(CONNECT_FAILED, "Invalid address"); });
        return;
    }

    m_socket = std::make_unique<QTcpSocket>();
    QTcpSocket *socket = m_socket.get();
    // Qt then stops reading at this size, so a fast peer can't fill memory ahead of onReadyRead().
    socket->setReadBufferSize(READ_BUFFER_SIZE);

    // Queued, so that a handler never destroys the socket under its own feet; and queued on the socket,
    // so that what is still pending goes with it.
    const auto listen = [socket](auto signal, auto slot) {
        connect(socket, signal, socket, slot, Qt::QueuedConnection);
    };
    listen(&QTcpSocket::connected, [this] { onConnected(); });
    listen(&QTcpSocket::errorOccurred, [this](QAbstractSocket::SocketError error) { onError(error); });
    listen(&QTcpSocket::readyRead, [this] { onReadyRead(); });
    listen(&QTcpSocket::disconnected, [this] { drop(); });

    m_connectTimeout.startOnce(timeout, [this] { failToConnect(CONNECT_FAILED, "Timed out"); });
    socket->connectToHost(host, quint16(port));
}

void MessageSocket::close()
{
    m_connected = false;
    m_connectTimeout.stop();
    m_socket.reset();
    // Half a message from the old connection must not run into the first one of the next.
    m_framer = {};
}

void MessageSocket::send(const QString &message)
{
    Q_ASSERT(m_connected);
    m_socket->write(message.toUtf8() + '\0');
    m_socket->flush();
}

void MessageSocket::onConnected()
{
    m_connected = true;
    m_connectTimeout.stop();
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    raise(CONNECTED);
}

void MessageSocket::onError(QAbstractSocket::SocketError error)
{
    const QString reason =
        error == QAbstractSocket::ConnectionRefusedError ? REFUSED : m_socket->errorString();
    // Before the connection stands, an error ends the attempt. Afterwards the peer's closing isn't
    // raised as an error, since the disconnected signal leads to CLOSED.
    if (!m_connected)
        failToConnect(error == QAbstractSocket::SocketAccessError ? ACCESS_DENIED : CONNECT_FAILED, reason);
    else if (error != QAbstractSocket::RemoteHostClosedError)
        raise(IO_ERROR, reason);
}

void MessageSocket::onReadyRead()
{
    const QPointer<QTcpSocket> socket = m_socket.get();
    m_framer.append(socket->readAll());
    while (std::optional<QByteArray> message = m_framer.takeMessage()) {
        raise(MESSAGE, std::move(*message));
        // A handler that closed or reopened the connection has deleted this socket and emptied the
        // framer, so the loop must not go on.
        if (!socket)
            return;
    }
    if (m_framer.overflowed()) {
        qCWarning(trace) << "Dropping the connection: a message is too long";
        drop();
    }
}

void MessageSocket::drop()
{
    close();
    raise(CLOSED);
}

void MessageSocket::failToConnect(Event<QString> event, const QString &reason)
{
    close();
    raise(event, reason);
}

/*
 * Finds out whether a gateway answers at its local or its outside address, and reports once
 * through a callback. The constructor starts the first attempt; a failure of any kind leads to
 * `onAttemptFailed`, which tries the outside address or gives up. Success and final failure both
 * end in `finish`, after which the object deletes itself, so it has to be created with `new`.
 */
#include "shared/controllers/cloud/GatewayProbe.h"

#include "qkFramework/Controllers/BOControllers/SystemMgmt.h"
#include "shared/Settings.h"

namespace {

/// For connecting and answering together.
constexpr Milliseconds ATTEMPT_LIMIT = 5s;

bool isSet(const std::optional<QString> &host, std::optional<int> port)
{
    return host && !host->isEmpty() && port.value_or(0) != 0;
}

} // namespace

// Must hold before a probe is made, since the constructor takes an address for granted.
bool GatewayProbe::hasAddress(const Connection &connection)
{
    return isSet(connection.LocalHostName, connection.LocalPort)
           || isSet(connection.Hostname, connection.Port);
}

GatewayProbe::GatewayProbe(Connection connection, QObject *parent, Callback done)
    : QObject(parent)
    , m_connection(std::move(connection))
    , m_done(std::move(done))
{
    m_socket.subscribe(MessageSocket::CONNECTED, this, [this] {
        m_socket.send(SystemMgmt::Authenticate(Settings::Instance().probePassword()));
    });
    // Any message counts as an answer; its content isn't looked at, so the login need not succeed.
    m_socket.subscribe(MessageSocket::MESSAGE, this, [this] { finish(true); });
    m_socket.subscribe(MessageSocket::CLOSED, this, &GatewayProbe::onAttemptFailed);
    for (const auto failure :
         {MessageSocket::CONNECT_FAILED, MessageSocket::ACCESS_DENIED, MessageSocket::IO_ERROR})
        m_socket.subscribe(failure, this, &GatewayProbe::onAttemptFailed);

    if (isSet(m_connection.LocalHostName, m_connection.LocalPort))
        attempt(*m_connection.LocalHostName, *m_connection.LocalPort);
    else
        attempt(m_connection.Hostname.value(), m_connection.Port.value());
}

void GatewayProbe::attempt(const QString &host, int port)
{
    // Also ends an attempt where the gateway accepts the connection but stays silent.
    m_limit.startOnce(ATTEMPT_LIMIT, [this] { onAttemptFailed(); });
    m_socket.open(host, port, ATTEMPT_LIMIT);
}

void GatewayProbe::onAttemptFailed()
{
    // Clearing the mark allows one fallback at most: the next failure finds it false and ends the
    // probe. The callback also learns from it that the local address failed.
    if (std::exchange(m_connection.LocalConnectionActive, false)
        && isSet(m_connection.Hostname, m_connection.Port))
        attempt(*m_connection.Hostname, *m_connection.Port);
    else
        finish(false);
}

void GatewayProbe::finish(bool answered)
{
    m_limit.stop();
    m_socket.close();
    // Deletion is deferred because this runs inside a callback of the socket or timer that the
    // object owns, and `m_done` still needs its members.
    deleteLater();
    m_done(m_connection, answered);
}

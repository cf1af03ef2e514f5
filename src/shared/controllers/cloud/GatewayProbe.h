#pragma once

#include "qkFramework/BusinessObjects/Connection.h"
#include "qkFramework/Communications/MessageSocket.h"

#include <functional>

/// Finds out whether a gateway answers at its local address or, failing that, at its remote one. Any
/// message will do for an answer. The probe deletes itself when it is done.
class GatewayProbe : public QObject
{
public:
    /// `probed` has lost its `LocalConnectionActive` if the first attempt failed.
    using Callback = std::function<void(const Connection &probed, bool answered)>;

    static bool hasAddress(const Connection &connection);

    /// `connection` must have an address. `done` is never called from within this call.
    GatewayProbe(Connection connection, QObject *parent, Callback done);

private:
    void attempt(const QString &host, int port);
    void onAttemptFailed();
    void finish(bool answered);

    Connection m_connection;
    Callback m_done;
    MessageSocket m_socket;
    Timer m_limit;
};

#pragma once

#include <QString>

/// The steps of connecting to a gateway.
enum class CommunicationState {
    ON_CONNECTION_SOURCE_CHANGED, ///< An address is about to be tried.
    ON_CONNECTIONSUCCESS,         ///< The link is up.
    ON_AUTHENTICATIONSUCCESS,
    ON_SERVER_READY,       ///< The gateway's type and version are known, and with them its features.
    ON_CONNECTIONERROR,    ///< Final: the last attempt found no gateway, or a silent one. Its data says
                           ///< "Nothing answers at <host>, port <port>." where the host refused the link.
    ON_AUTHETICATIONERROR, ///< Final: the last attempt's password was rejected.
};

struct CommunicationStateChange
{
    CommunicationState State = CommunicationState::ON_CONNECTION_SOURCE_CHANGED;
    QString Data; ///< "Attempting connection...", or the message of an authentication error.

    bool operator==(const CommunicationStateChange &) const = default;
};

#pragma once

#include "platform/Event.h"

#include <QString>

/// The connection and authentication events of a `VelluneController`. Each carries a message, which
/// is mostly empty.
struct VelluneEvent
{
    /// Raised with "connected." once, and then without a message every 5 s while the link is up.
    static constexpr Event<QString> ON_CONNECTIONSUCCESS{"onConnectionSuccess"};
    static constexpr Event<QString> ON_CONNECTIONERROR{"onConnectionError"};
    /// The gateway closed the connection or stopped answering.
    static constexpr Event<QString> ON_CONNECTIONCLOSE{"onConnectionClose"};
    static constexpr Event<QString> ON_AUTHENTICATIONSUCCESS{"onAunthenticationSuccess"};
    /// The password was rejected, or any request was refused as "not authenticated".
    static constexpr Event<QString> ON_AUTHETICATIONERROR{"onAuthenticationError"};
    static constexpr Event<QString> ON_POLICYERROR{"onPolicyError"};
};

#pragma once

#include "ui/views/AwaitedAnswer.h"

/// Waits for the gateway to open its network for new devices, as a discovery asks it to: a network that it
/// keeps closed ends the discovery, and the user is told.
inline bool awaitNetworkOpening(AwaitedCommand &wait)
{
    return wait.start({"Node_PermitJoin"}, "Opening the network for new devices...",
                      "The gateway did not open its network for new devices, please try again.", {});
}

#pragma once

#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/cloud/CloudGateways.h"
#include "shared/controllers/gateway/AutomationEdits.h"
#include "shared/controllers/gateway/CachedLists.h"
#include "shared/controllers/gateway/DeviceDiscovery.h"
#include "shared/controllers/gateway/DeviceEdits.h"
#include "shared/controllers/gateway/GatewayConnection.h"
#include "shared/controllers/gateway/GatewaySecurity.h"
#include "shared/controllers/gateway/GatewaySettings.h"
#include "shared/controllers/gateway/ReplyRelay.h"
#include "shared/controllers/gateway/TopologyReader.h"

/// What does the work of the `CommunicationsController`; for its own source files only.
struct CommunicationsController::Collaborators
{
    explicit Collaborators(CommunicationsController &controller)
        : front(controller)
    {}

    CommunicationsController &front;
    GatewayConnection connection{front};
    CachedLists lists{front, connection};
    DeviceEdits devices{front, connection};
    AutomationEdits automation{front, connection};
    GatewaySettings settings{front, connection};
    GatewaySecurity security{front, connection};
    DeviceDiscovery discovery{front, connection};
    TopologyReader topology{front, connection};
    CloudAccount cloudAccount{front};
    CloudGateways cloudGateways{front, cloudAccount};
    /// Last, so that the others have taken note of a failed request before it is announced.
    ReplyRelay replies{front, connection};
};

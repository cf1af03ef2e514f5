#pragma once

#include "shared/devices/Dev_Coordinator.h"

/// A Smart Energy coordinator, on which devices are registered by address and key.
class Dev_SECoordinator : public Dev_Coordinator
{
public:
    using Dev_Coordinator::Dev_Coordinator;
};

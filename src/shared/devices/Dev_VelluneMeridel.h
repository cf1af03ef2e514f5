#pragma once

#include "shared/devices/Dev_Coordinator.h"

/// The coordinator of the Meridel edition of the gateway.
class Dev_VelluneMeridel : public Dev_Coordinator
{
public:
    using Dev_Coordinator::Dev_Coordinator;
};

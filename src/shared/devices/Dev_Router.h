#pragma once

#include "shared/devices/Dev_Coordinator.h"

/// A gateway radio that has joined another network as a router.
class Dev_Router : public Dev_Coordinator
{
public:
    using Dev_Coordinator::Dev_Coordinator;
};

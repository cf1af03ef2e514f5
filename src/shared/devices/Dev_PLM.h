#pragma once

#include "shared/devices/Dev_Coordinator.h"

/// The power-line modem, behind which the Insteon and X10 devices are.
class Dev_PLM : public Dev_Coordinator
{
public:
    using Dev_Coordinator::Dev_Coordinator;

    bool IsOTAUpgradeAvailable() const override { return false; }
    bool IsChannelAvailable() const override { return false; }
    bool IsRestartAvailable() const override { return false; }
};

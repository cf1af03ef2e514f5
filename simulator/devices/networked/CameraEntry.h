#pragma once

#include "simulator/devices/Device.h"

namespace sim {

/// An IP camera as the gateway knows it: only a record with parameters. The app talks to the camera itself.
class CameraEntry : public Device
{
protected:
    void handle(const Frame &) override {}
};

} // namespace sim

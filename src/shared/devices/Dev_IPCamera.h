#pragma once

#include "shared/devices/NetworkDevice.h"

/// A camera, which the app talks to itself, past the gateway.
class Dev_IPCamera : public NetworkDevice
{
public:
    using NetworkDevice::NetworkDevice;

    QString Path() const { return Params.value("picture_path"); }
    QString ControlPath() const { return Params.value("control_path"); }
    QString Username() const { return Params.value("username"); }
    QString Pass() const { return Params.value("pass"); }

    /// The picture is shown turned by 180 degrees.
    bool UpsideDown() const { return Params.value("upside_down") == u"1"; }
};

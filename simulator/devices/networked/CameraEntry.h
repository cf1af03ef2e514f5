#pragma once

#include "simulator/devices/Device.h"
#include "simulator/web/Camera.h"

#include <optional>

namespace sim {

/// An IP camera as the gateway knows it: only a record with parameters. The app talks to the camera itself.
class CameraEntry : public Device
{
public:
    /// Starts a camera, and points the parameters at it.
    void plugIn()
    {
        camera.emplace();
        node.parameters = {{"ip", "127.0.0.1"},
                           {"port", QString::number(camera->port())},
                           {"picture_path", Camera::PICTURE_PATH},
                           {"control_path", Camera::CONTROL_PATH},
                           {"username", camera->user},
                           {"pass", camera->password},
                           {"upside_down", "0"}};
    }

    std::optional<Camera> camera;

protected:
    void handle(const Frame &) override {}
};

} // namespace sim

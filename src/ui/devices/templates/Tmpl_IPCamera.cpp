#include "ui/devices/templates/Tmpl_IPCamera.h"

#include "shared/devices/Dev_IPCamera.h"

void Tmpl_IPCamera::initializeState(const std::optional<QString> &state, bool)
{
    if (state)
        setCurrentState(*state);
}

void Tmpl_IPCamera::updateState()
{
    raise(CHANGE);
    const auto *device = dynamic_cast<Dev_IPCamera *>(&Component().ParentExtendedDevice());
    if (!device || !isOnStage() || currentState() != DEVICE_STATE) {
        m_camera->disconnect();
        return;
    }

    const auto ifStored = [device](const char *key, const QString &value) {
        return device->Params.contains(key) ? std::optional(value) : std::nullopt;
    };
    m_camera->subscribe(IPCamera::IP_CAMERA_DRAW, this, [this] { raise(CHANGE); });
    m_camera->connect({.host = device->Host(),
                       .path = device->Path(),
                       .port = device->Port(),
                       .user = ifStored("username", device->Username()),
                       .pass = ifStored("pass", device->Pass())},
                      device->ControlPath(), device->UpsideDown());
}

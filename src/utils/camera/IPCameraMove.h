#pragma once

#include "utils/camera/CameraAddress.h"

#include <QObject>

/// Pans and tilts a camera, with one request a command. Failures are silent.
class IPCameraMove : public QObject
{
public:
    enum Command { MOVE_UP, MOVE_DOWN, MOVE_LEFT, MOVE_RIGHT, RESET };

    explicit IPCameraMove(CameraAddress address);

    void move(Command command);

private:
    CameraAddress m_address;
};

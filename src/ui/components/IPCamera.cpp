#include "ui/components/IPCamera.h"

#include <array>

bool IPCamera::connect(const CameraAddress &address, const QString &movePath, bool upsideDown)
{
    m_client = std::make_unique<IPCameraJPEG>(address);
    m_client->subscribe(IP_CAMERA_CONNECTED, this, [this] { raise(IP_CAMERA_CONNECTED); });
    m_client->subscribe(IPCameraJPEG::IP_CAMERA_DRAW, this, &IPCamera::onPicture);
    for (const Event<> reason : {IP_CAMERA_TIMEOUT, IP_CAMERA_REFUSED})
        m_client->subscribe(reason, this, [this, reason] { onGivenUp(reason); });

    CameraAddress moves = address;
    moves.path = movePath;
    m_mover = std::make_unique<IPCameraMove>(moves);

    m_upsideDown = upsideDown;
    show({});
    return !m_client->isIdle();
}

void IPCamera::disconnect()
{
    m_client.reset();
    show({});
}

void IPCamera::moveCamera(IPCameraMove::Command command)
{
    // By command: what the camera must do for it when its picture is turned.
    static constexpr std::array TURNED{IPCameraMove::MOVE_DOWN, IPCameraMove::MOVE_UP,
                                       IPCameraMove::MOVE_RIGHT, IPCameraMove::MOVE_LEFT,
                                       IPCameraMove::RESET};
    if (m_mover)
        m_mover->move(m_upsideDown ? TURNED.at(command) : command);
}

void IPCamera::onPicture(const QByteArray &jpeg)
{
    if (const QImage picture = QImage::fromData(jpeg, "JPEG"); !picture.isNull())
        show(picture);
    raise(IP_CAMERA_DRAW);
}

// The last picture would pass for a live one.
void IPCamera::onGivenUp(Event<> reason)
{
    show({});
    raise(IP_CAMERA_DRAW);
    raise(reason);
}

void IPCamera::show(const QImage &picture)
{
    m_picture = picture;
    emit changed();
}

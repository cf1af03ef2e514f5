#pragma once

#include "utils/camera/IPCameraJPEG.h"
#include "utils/camera/IPCameraMove.h"

#include <QImage>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/// The live picture of a camera, and the way to turn it.
class IPCamera : public EventSource
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views and controls own their cameras")
    Q_PROPERTY(QVariant picture READ picture NOTIFY changed)
    Q_PROPERTY(bool upsideDown MEMBER m_upsideDown NOTIFY changed)

public:
    static constexpr Event<> IP_CAMERA_CONNECTED = IPCameraJPEG::IP_CAMERA_CONNECTED;
    static constexpr Event<> IP_CAMERA_TIMEOUT = IPCameraJPEG::IP_CAMERA_TIMEOUT;
    static constexpr Event<> IP_CAMERA_REFUSED = IPCameraJPEG::IP_CAMERA_REFUSED;
    /// The wait is over: a picture has come, or the client has given up, which the time-out or the
    /// refusal that follows tells.
    static constexpr Event<> IP_CAMERA_DRAW{"IPCamera_draw"};

    using EventSource::EventSource;

    /// Starts anew with the pictures at `address`. False when that names no usable host and port.
    bool connect(const CameraAddress &address, const QString &movePath, bool upsideDown);
    /// Ends the pictures. The camera can still be moved.
    void disconnect();
    bool IsConnected() const { return m_client && m_client->IsConnected(); }

    /// A `QImage`, null while there is no live picture.
    QVariant picture() const { return m_picture; }

    /// Moves what the user sees, which is turned with a camera that is mounted upside down. Does nothing
    /// before the first `connect`.
    void moveCamera(IPCameraMove::Command command);

signals:
    void changed();

private:
    void onPicture(const QByteArray &jpeg);
    void onGivenUp(Event<> reason);
    void show(const QImage &picture);

    std::unique_ptr<IPCameraJPEG> m_client;
    std::unique_ptr<IPCameraMove> m_mover;
    QImage m_picture;
    bool m_upsideDown = false;
};

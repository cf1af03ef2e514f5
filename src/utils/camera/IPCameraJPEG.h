#pragma once

#include "platform/EventSource.h"
#include "platform/Timer.h"
#include "utils/camera/CameraAddress.h"
#include "utils/camera/JpegCutter.h"

#include <QTcpSocket>

/// Asks a camera for one picture after another, from its creation to its destruction. It reads no HTTP but
/// only looks for pictures, so it follows no redirect. Its handlers must not destroy it.
class IPCameraJPEG : public EventSource
{
public:
    static constexpr Event<> IP_CAMERA_CONNECTED{"IPCamera_connected"};
    /// Carries the picture, not yet decoded.
    static constexpr Event<QByteArray> IP_CAMERA_DRAW{"IPCamera_draw"};
    /// The fourth error of its life: it makes no further attempt.
    static constexpr Event<> IP_CAMERA_TIMEOUT{"IPCamera_timeout"};
    /// The camera has refused the user name and password. Asking again would not change its mind, so it
    /// makes no further attempt.
    static constexpr Event<> IP_CAMERA_REFUSED{"IPCamera_refused"};

    static constexpr Milliseconds RETRY_DELAY = 1500ms;
    /// This long without a byte of a picture is an error.
    static constexpr Milliseconds SILENCE_LIMIT = 10s;

    explicit IPCameraJPEG(CameraAddress address);

    /// It has no usable host or port, and will never connect or raise anything.
    bool isIdle() const;
    /// From the first connection that opens until it gives up: it stays true between the connections to a
    /// camera that closes after each picture, and while it tries again after an error.
    bool IsConnected() const { return m_connected; }

private:
    void open();
    void requestPicture();
    void awaitPicture();
    void onConnected();
    void onReadyRead();
    void onSocketError(QAbstractSocket::SocketError error);
    bool isRefusal(const QByteArray &bytes);
    void drop();
    void fail();
    void giveUp(Event<> reason);

    CameraAddress m_address;
    JpegCutter m_cutter;
    bool m_connected = false;
    bool m_delivered = false; ///< This connection has brought a picture.
    /// The start of this connection's first answer, until its status line has come whole.
    std::optional<QByteArray> m_head;
    int m_retryCount = 0;
    Timer m_nextStep;
    Timer m_silence;
    QTcpSocket m_socket;
};

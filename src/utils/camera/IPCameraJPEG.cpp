/*
 * Runs a request loop over one socket: open() connects, onConnected() asks for a picture, and
 * onReadyRead() feeds the cutter and asks again for each picture it yields. m_silence runs while a
 * connection is being tried or used, and its end counts as an error. m_nextStep holds the one
 * pending step: opening, retrying or a postponed request. drop() clears what belongs to a
 * connection, and giveUp() ends the loop with an event.
 */
#include "utils/camera/IPCameraJPEG.h"

#include <QRegularExpression>

#include <utility>

namespace {

constexpr int MOST_RETRIES = 3;
constexpr Milliseconds REOPEN_DELAY = 1ms;
constexpr Milliseconds BACKLOG_DELAY = 1000ms;
constexpr qsizetype LONGEST_STATUS_LINE = 256;

QByteArray requestText(const CameraAddress &address)
{
    QByteArray text = "GET " + address.encodedPath() + " HTTP/1.1\r\nHost: localhost:80\r\n";
    if (const auto authorization = address.authorization())
        text += "Authorization: " + *authorization + "\r\n";
    return text + "Connection: keep-alive\r\n\r\n";
}

/// Whether the status line at the start of an answer refuses the credentials; none until it has come whole.
std::optional<bool> refusesLogin(const QByteArray &head)
{
    const qsizetype end = head.indexOf('\n');
    // Without a line end the answer is judged once 256 bytes are there, so the wait for one can't
    // go on for ever.
    if (end < 0 && head.size() < LONGEST_STATUS_LINE)
        return std::nullopt;
    static const QRegularExpression REFUSAL(R"(\AHTTP/\d\.\d (401|403)\b)");
    return REFUSAL.match(QString::fromLatin1(end < 0 ? head : head.first(end))).hasMatch();
}

} // namespace

IPCameraJPEG::IPCameraJPEG(CameraAddress address)
    : m_address(std::move(address))
{
    connect(&m_socket, &QTcpSocket::connected, this, &IPCameraJPEG::onConnected);
    connect(&m_socket, &QTcpSocket::readyRead, this, &IPCameraJPEG::onReadyRead);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, &IPCameraJPEG::onSocketError);
    // Once the creator has subscribed: a connection may open, or fail, within the call.
    if (!isIdle())
        m_nextStep.startOnce(0ms, [this] { open(); });
}

bool IPCameraJPEG::isIdle() const
{
    return !m_address.checkedHost() || m_address.port == 0 || !std::in_range<quint16>(m_address.port);
}

void IPCameraJPEG::open()
{
    awaitPicture();
    m_head.emplace();
    // The constructor schedules the first open() only if isIdle() is false, so the host is present
    // and the port fits 16 bits.
    m_socket.connectToHost(*m_address.checkedHost(), quint16(m_address.port));
}

void IPCameraJPEG::requestPicture()
{
    if (m_socket.state() != QAbstractSocket::ConnectedState)
        return;
    // The last request hasn't even left yet, so another would only pile up behind it.
    if (m_socket.bytesToWrite() > 0) {
        m_nextStep.startOnce(BACKLOG_DELAY, [this] { requestPicture(); });
        return;
    }
    // A postponed request may still be pending when a picture triggers this one; without the stop
    // both would be sent.
    m_nextStep.stop();
    m_socket.write(requestText(m_address));
    m_socket.flush();
}

void IPCameraJPEG::awaitPicture()
{
    m_silence.startOnce(SILENCE_LIMIT, [this] { fail(); });
}

void IPCameraJPEG::onConnected()
{
    m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_connected = true;
    requestPicture();
    raise(IP_CAMERA_CONNECTED);
}

void IPCameraJPEG::onReadyRead()
{
    const QByteArray bytes = m_socket.readAll();
    if (isRefusal(bytes)) {
        giveUp(IP_CAMERA_REFUSED);
        return;
    }
    m_cutter.append(bytes);
    while (const auto picture = m_cutter.next()) {
        m_delivered = true;
        // The next request goes out before the handlers run, so the camera can work while they
        // deal with this picture.
        awaitPicture();
        requestPicture();
        raise(IP_CAMERA_DRAW, *picture);
    }
    // Only a picture under way extends the silence limit. A camera that keeps sending other text
    // still runs into it.
    if (m_cutter.isOverflowing())
        fail();
    else if (m_cutter.isInPicture())
        awaitPicture();
}

// Many cameras close after each answer. One that closes without a picture would do so for ever.
void IPCameraJPEG::onSocketError(QAbstractSocket::SocketError error)
{
    // drop() stops m_silence, so an inactive timer means that this connection has already been
    // dealt with.
    if (!m_silence.isActive())
        return;
    // A close after a picture is normal and costs no retry; a close before the first one counts as
    // an error.
    if (error != QAbstractSocket::RemoteHostClosedError || !m_delivered) {
        fail();
        return;
    }
    drop();
    m_nextStep.startOnce(REOPEN_DELAY, [this] { open(); });
}

// Only the status of a connection's first answer is read. The pictures that follow are cut out of the
// stream whatever lies around them.
bool IPCameraJPEG::isRefusal(const QByteArray &bytes)
{
    if (!m_head)
        return false;
    *m_head += bytes.first(std::min(bytes.size(), LONGEST_STATUS_LINE));
    const std::optional<bool> refused = refusesLogin(*m_head);
    if (refused)
        m_head.reset();
    return refused.value_or(false);
}

void IPCameraJPEG::drop()
{
    m_silence.stop();
    m_socket.abort();
    // Half a picture must not be joined to the bytes of the next connection.
    m_cutter = {};
    m_delivered = false;
}

void IPCameraJPEG::fail()
{
    drop();
    m_nextStep.startOnce(RETRY_DELAY, [this] {
        // The count is never reset, not even by a picture. The first three errors see 0, 1 and 2
        // and open again; the fourth sees 3 and gives up.
        if (m_retryCount++ < MOST_RETRIES)
            open();
        else
            giveUp(IP_CAMERA_TIMEOUT);
    });
}

void IPCameraJPEG::giveUp(Event<> reason)
{
    drop();
    m_nextStep.stop();
    m_connected = false;
    raise(reason);
}

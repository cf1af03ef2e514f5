/*
 * Uploads a file over passive FTP, with the server's replies as the driving force. readReplies()
 * hands each reply to handleReply(), which answers with the next step: 220 leads to USER, 331 to
 * PASS, 230 to TYPE, 200 to PASV, and 227 to a data connection that sends STOR or LIST. 150 starts
 * the sending of the file and 226 ends the transfer. m_isBusy decides whether replies and a lost
 * control connection matter, and results are raised from a zero timer, after the running call has
 * returned.
 */
#include "utils/desktop/FTPClientDesktop.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

constexpr Milliseconds CONNECT_LIMIT = 5s;
constexpr Milliseconds SILENCE_LIMIT = 30s;
constexpr Milliseconds SEND_TICK = 300ms;
// Each reply decides the next command, so a confused server could lead the client in a circle for ever.
constexpr int MOST_COMMANDS = 32;

enum ReplyCode {
    OpeningDataConnection = 150,
    CommandOkay = 200,
    ServiceReady = 220,
    TransferComplete = 226,
    EnteringPassiveMode = 227,
    LoggedIn = 230,
    NeedPassword = 331,
    FirstNegative = 400,
    TransferAborted = 426,
};

/// Such an argument would end its command and start another.
bool breaksCommand(const QString &argument)
{
    return argument.contains('\r') || argument.contains('\n') || argument.contains(QChar::Null);
}

/// The port in "(h1,h2,h3,h4,p1,p2)"; 0 when there is none.
quint16 passivePort(const FTPReply &reply)
{
    static const QRegularExpression ADDRESS(R"(\((?:\s*\d+\s*,){4}\s*(\d{1,3})\s*,\s*(\d{1,3})\s*\))");
    const QRegularExpressionMatch match = ADDRESS.match(QString::fromUtf8(reply.text));
    // The last two numbers 19 and 137 give 19 * 256 + 137 = 5001. Without a match both captures
    // are empty and read as 0, which is the "none" result.
    const uint high = match.captured(1).toUInt();
    const uint low = match.captured(2).toUInt();
    return high > 255 || low > 255 ? 0 : quint16(high * 256 + low);
}

bool isOpen(const QTcpSocket *socket)
{
    return socket && socket->state() == QAbstractSocket::ConnectedState;
}

} // namespace

void FTPClientDesktop::Dropper::operator()(QTcpSocket *socket) const
{
    // Disconnecting first keeps abort() from calling back into the client. The deletion is put off
    // because a socket may be dropped from within its own signal.
    socket->disconnect();
    socket->abort();
    socket->deleteLater();
}

FTPClientDesktop::~FTPClientDesktop() = default;

void FTPClientDesktop::connect(const QString &host, const QString &user, const QString &password,
                               const QString &remoteFolder, quint16 port)
{
    // Kept beyond this call: uploadFile() logs in again with them when the connection has gone.
    m_host = host;
    m_port = port;
    m_user = user;
    m_password = password;
    m_remoteFolder = remoteFolder;
    openControlConnection();
}

void FTPClientDesktop::uploadFile(const QString &localFile, const QString &remoteName)
{
    if (localFile.isEmpty())
        return;

    m_isUpload = true;
    m_remoteFile = remoteName.isEmpty() ? QFileInfo(localFile).fileName() : remoteName;
    // QFile takes a new name only while it is closed.
    m_localFile.close();
    m_localFile.setFileName(localFile);
    if (breaksCommand(m_remoteFile))
        return failConnection();
    if (!m_localFile.open(QIODevice::ReadOnly))
        return failTransfer();
    if (!isOpen(m_control.get()))
        return openControlConnection();

    // A CONNECTED still pending from the listing reads m_isUpload when it fires, and would now
    // come out as UPLOAD_COMPLETE.
    m_outcome.stop();
    m_isBusy = true;
    sendCommand("TYPE I");
}

void FTPClientDesktop::close()
{
    m_isBusy = false;
    m_isFileSent = false;
    m_commandsSent = 0;
    m_control.reset();
    m_data.reset();
    m_replies = {};
    m_sendTimer.stop();
    m_watchdog.stop();
    m_outcome.stop();
}

void FTPClientDesktop::openControlConnection()
{
    if (std::ranges::any_of(std::array{m_user, m_password, m_remoteFolder, m_remoteFile}, breaksCommand))
        return failConnection();

    // Must come before m_isBusy is set, since it clears the flag. It leaves m_isUpload and the
    // opened local file alone, so an upload that has to log in first carries on to STOR.
    close();
    m_isBusy = true;
    m_control = makeSocket();
    QObject::connect(m_control.get(), &QTcpSocket::readyRead, this, &FTPClientDesktop::readReplies);
    QObject::connect(m_control.get(), &QTcpSocket::errorOccurred, this, [this] {
        // A server may drop an idle client; `uploadFile` logs in again.
        if (m_isBusy)
            failConnection(m_control->errorString());
    });
    // Covers the connection attempt only; once connected, noteProgress switches to the longer
    // limit.
    awaitServer(CONNECT_LIMIT);
    m_control->connectToHost(m_host, m_port);
}

void FTPClientDesktop::openDataConnection(const FTPReply &passiveReply)
{
    const quint16 port = passivePort(passiveReply);
    if (port == 0)
        return failConnection();

    m_isFileSent = false;
    m_data = makeSocket();
    const auto refusal = QObject::connect(m_data.get(), &QTcpSocket::errorOccurred, this,
                                          [this] { failConnection(m_data->errorString()); });
    QObject::connect(m_data.get(), &QTcpSocket::connected, this, [this, refusal] {
        // From here on, the server's reply or the send timer tells what a close means.
        QObject::disconnect(refusal);
        sendCommand(m_isUpload ? "STOR " + m_remoteFile : "LIST " + m_remoteFolder);
    });
    QObject::connect(m_data.get(), &QTcpSocket::readyRead, this, [this] { m_data->readAll(); });
    // The host that the reply names is ignored: it would let a server aim the file at any machine.
    m_data->connectToHost(m_control->peerAddress(), port);
}

FTPClientDesktop::Socket FTPClientDesktop::makeSocket()
{
    auto *socket = new QTcpSocket(this);
    const auto noteProgress = [this] {
        // Bytes that arrive after the work is done must not start the watchdog again, or an idle
        // connection would end in an error.
        if (m_isBusy)
            awaitServer(SILENCE_LIMIT);
    };
    QObject::connect(socket, &QTcpSocket::connected, this, [socket, noteProgress] {
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        noteProgress();
    });
    QObject::connect(socket, &QTcpSocket::readyRead, this, noteProgress);
    QObject::connect(socket, &QTcpSocket::bytesWritten, this, noteProgress);
    return Socket(socket);
}

void FTPClientDesktop::readReplies()
{
    m_replies.append(m_control->readAll());
    while (const std::optional<FTPReply> reply = m_replies.next()) {
        // Replies to an idle client are taken out and dropped. handleReply() may close everything,
        // so m_control must not be used once the loop has begun.
        if (m_isBusy)
            handleReply(*reply);
    }
    if (m_replies.isOverflowing())
        failConnection();
}

void FTPClientDesktop::handleReply(const FTPReply &reply)
{
    switch (reply.code) {
    case ServiceReady:
        return sendCommand("USER " + m_user);
    case NeedPassword:
        return sendCommand("PASS " + m_password);
    case LoggedIn:
        return sendCommand("TYPE I ");
    case CommandOkay:
        return sendCommand("PASV ");
    case EnteringPassiveMode:
        return openDataConnection(reply);
    case OpeningDataConnection:
        // A second 150 during an upload must not rewind the file, hence the check of the timer. A
        // listing needs nothing here, as its bytes are read and discarded until 226 comes.
        if (m_isUpload && !m_sendTimer.isActive() && m_localFile.seek(0))
            m_sendTimer.startRepeating(SEND_TICK, [this] { sendFile(); });
        return;
    case TransferComplete:
        return finishTransfer();
    case TransferAborted:
        return failTransfer();
    default:
        // Other codes below 400 are passed over, and the watchdog keeps running.
        if (reply.code >= FirstNegative)
            failConnection();
    }
}

void FTPClientDesktop::sendCommand(const QString &command)
{
    // Login and listing take five commands and an upload on the same connection three more, so a
    // normal session stays at 8. Only close() resets the count.
    if (++m_commandsSent > MOST_COMMANDS)
        return failConnection();
    awaitServer(SILENCE_LIMIT);
    m_control->write(command.toUtf8() + '\n');
}

void FTPClientDesktop::sendFile()
{
    if (!isOpen(m_data.get()))
        return failTransfer();

    // The first tick hands the whole file to the socket's buffer, and later ticks wait until that
    // is empty. An empty file is at its end at once and goes straight to the closing step.
    if (!m_localFile.atEnd()) {
        const QByteArray content = m_localFile.readAll();
        if (m_localFile.error() != QFile::NoError || m_data->write(content) != content.size())
            failTransfer();
    } else if (m_data->bytesToWrite() == 0) {
        m_sendTimer.stop();
        m_isFileSent = true;
        // In this transfer mode the end of the data connection is what tells the server that the
        // file is complete.
        m_data->disconnectFromHost();
    }
}

void FTPClientDesktop::finishTransfer()
{
    // A 226 that comes before the last byte has left means that the server holds only part of the
    // file.
    if (m_isUpload && !m_isFileSent)
        return failTransfer();

    if (m_isUpload) {
        // After a listing the control connection stays open for uploadFile(); after an upload it
        // is dropped. close() also stops m_outcome, so the event has to be scheduled after it.
        close();
        m_localFile.close();
    }
    m_isBusy = false;
    m_watchdog.stop();
    m_outcome.startOnce(0ms, [this] { raise(m_isUpload ? UPLOAD_COMPLETE : CONNECTED); });
}

void FTPClientDesktop::awaitServer(Milliseconds limit)
{
    // Each sign of life starts the limit anew, so it measures silence and not the length of the
    // transfer.
    m_watchdog.startOnce(limit, [this] { failConnection(); });
}

void FTPClientDesktop::failConnection(const QString &reason)
{
    // Stops an outcome that is still pending as well, so that one attempt can't report twice.
    close();
    m_outcome.startOnce(0ms, [this, reason] { raise(IO_ERROR, reason); });
}

void FTPClientDesktop::failTransfer()
{
    close();
    m_outcome.startOnce(0ms, [this] { raise(TRANSFER_ERROR); });
}

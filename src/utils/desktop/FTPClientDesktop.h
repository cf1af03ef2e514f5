#pragma once

#include "platform/Timer.h"
#include "utils/FTPClient.h"
#include "utils/desktop/FTPReplyReader.h"

#include <QFile>
#include <QTcpSocket>

#include <memory>

/// Speaks passive-mode FTP the way gateways expect it: commands end in a bare line feed.
class FTPClientDesktop final : public FTPClient
{
public:
    ~FTPClientDesktop() override;

    void connect(const QString &host, const QString &user, const QString &password,
                 const QString &remoteFolder, quint16 port = DEFAULT_PORT) override;
    void uploadFile(const QString &localFile, const QString &remoteName = {}) override;
    void close() override;

private:
    /// A socket may be dropped from within one of its own signals.
    struct Dropper
    {
        void operator()(QTcpSocket *socket) const;
    };
    using Socket = std::unique_ptr<QTcpSocket, Dropper>;

    void openControlConnection();
    void openDataConnection(const FTPReply &passiveReply);
    Socket makeSocket();

    void readReplies();
    void handleReply(const FTPReply &reply);
    void sendCommand(const QString &command);
    void sendFile();
    void finishTransfer();

    void awaitServer(Milliseconds limit);
    void failConnection(const QString &reason = {});
    void failTransfer();

    QString m_host;
    quint16 m_port = DEFAULT_PORT;
    QString m_user;
    QString m_password;
    QString m_remoteFolder;
    QString m_remoteFile;
    QFile m_localFile;

    bool m_isUpload = false;
    bool m_isBusy = false; ///< Somebody is waiting for an event.
    bool m_isFileSent = false;
    int m_commandsSent = 0; ///< On this control connection.

    Socket m_control;
    Socket m_data;
    FTPReplyReader m_replies;
    Timer m_sendTimer;
    Timer m_watchdog;
    Timer m_outcome;
};

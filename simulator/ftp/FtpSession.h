#pragma once

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

namespace sim {

class FtpService;

/// One client of the FTP service. It is a child of its control connection and ends with it.
class FtpSession final : public QObject
{
public:
    FtpSession(FtpService &service, QTcpSocket *control);
    ~FtpSession() override;

private:
    void readCommands();
    bool applyFault(const QByteArray &command);
    void execute(const QByteArray &command, const QString &argument);
    void logIn(const QString &password);
    void enterPassiveMode();
    void startTransfer(std::function<void()> transfer);
    void runTransfer();
    void list();
    void store(const QString &name);
    void reply(const QByteArray &text);

    FtpService &m_service;
    QTcpSocket *m_control;
    QTcpServer m_dataServer;
    QPointer<QTcpSocket> m_data;
    /// Waits for the data connection.
    std::function<void()> m_transfer;
    QString m_user;
    bool m_isLoggedIn = false;
};

} // namespace sim

#pragma once

#include <QByteArrayList>
#include <QMap>
#include <QTcpServer>

namespace sim {

/// A gateway's FTP service on 127.0.0.1: one account and one folder, in passive mode only.
class FtpService
{
public:
    /// What happens in place of a command's own handling.
    struct Fault
    {
        QByteArray reply; ///< Sent as it stands; nothing makes the service silent.
        bool closesControl = false;
        bool closesData = false;
    };

    /// Stands for the greeting among the `faults`.
    static constexpr char GREETING[] = "";

    QString user = "root";
    QString password = "Simulator";
    /// The host that a reply to PASV names, as a service behind a router may name a wrong one.
    QByteArray advertisedHost = "127,0,0,1";

    QMap<QString, QByteArray> files;
    /// By command name, such as "STOR".
    QMap<QByteArray, Fault> faults;
    /// Every line that was received, with its line end.
    QByteArrayList commands;

    /// Port 0 takes a free one.
    explicit FtpService(quint16 port = 0);

    bool isListening() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }

    /// Ends every session, as a server does with idle clients.
    void dropClients();

private:
    QTcpServer m_server;
};

} // namespace sim

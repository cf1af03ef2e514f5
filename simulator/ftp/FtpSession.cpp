/*
 * Serves one FTP client: reads command lines from the control connection, lets a configured fault
 * replace a command, and otherwise executes it. A transfer needs both a command and a data
 * connection, which may come in either order. `startTransfer` keeps the action, and `runTransfer`
 * runs it once both are there. The session is a child of the control socket and ends with it.
 */
#include "simulator/ftp/FtpSession.h"

#include "simulator/ftp/FtpService.h"

namespace sim {

FtpSession::FtpSession(FtpService &service, QTcpSocket *control)
    : QObject(control)
    , m_service(service)
    , m_control(control)
{
    control->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(control, &QTcpSocket::readyRead, this, &FtpSession::readCommands);
    connect(control, &QTcpSocket::disconnected, control, &QObject::deleteLater);
    connect(&m_dataServer, &QTcpServer::newConnection, this, [this] {
        m_data = m_dataServer.nextPendingConnection();
        m_data->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // Each PASV accepts one data connection.
        m_dataServer.close();
        // The command may have arrived before the connection and be waiting for it.
        runTransfer();
    });
    if (!applyFault(FtpService::GREETING))
        reply("220-Vellune gateway\r\n220 Ready");
}

FtpSession::~FtpSession()
{
    // A transfer that is cut off stores nothing.
    if (m_data)
        m_data->disconnect(this);
}

void FtpSession::readCommands()
{
    // An incomplete line stays in the socket's buffer until its end arrives.
    while (m_control->canReadLine()) {
        const QByteArray line = m_control->readLine();
        m_service.commands.append(line);
        const QString text = QString::fromUtf8(line).remove('\r').remove('\n');
        const QByteArray command = text.section(' ', 0, 0).toUpper().toUtf8();
        // "stor a b.txt" gives the command "STOR" and the argument "a b.txt". A fault applies even
        // before login.
        if (!applyFault(command))
            execute(command, text.section(' ', 1));
    }
}

bool FtpSession::applyFault(const QByteArray &command)
{
    if (!m_service.faults.contains(command))
        return false;
    const FtpService::Fault fault = m_service.faults[command];
    m_control->write(fault.reply);
    // The abort goes through `startTransfer` because the client may not have opened the data
    // connection yet.
    if (fault.closesData)
        startTransfer([this] { m_data->abort(); });
    if (fault.closesControl)
        m_control->disconnectFromHost();
    return true;
}

void FtpSession::execute(const QByteArray &command, const QString &argument)
{
    if (command == "USER") {
        m_user = argument;
        // A new user name always calls for the password again.
        m_isLoggedIn = false;
        reply("331 Password required");
    } else if (command == "PASS") {
        logIn(argument);
    } else if (command == "QUIT") {
        reply("221 Goodbye");
        m_control->disconnectFromHost();
    } else if (!m_isLoggedIn) {
        reply("530 Not logged in");
    } else if (command == "TYPE") {
        reply(argument.trimmed() == u"I" ? "200 Type set to I" : "504 Only type I is supported");
    } else if (command == "PASV") {
        enterPassiveMode();
    } else if (command == "LIST") {
        startTransfer([this] { list(); });
    } else if (command == "STOR") {
        startTransfer([this, argument] { store(argument); });
    } else {
        reply("502 Command not implemented");
    }
}

void FtpSession::logIn(const QString &password)
{
    m_isLoggedIn = m_user == m_service.user && password == m_service.password;
    reply(m_isLoggedIn ? "230 Logged in" : "530 Login incorrect");
}

void FtpSession::enterPassiveMode()
{
    if (m_data) {
        // Deleting a connected socket makes it emit `disconnected`, and `store` would then save a
        // partial file.
        m_data->disconnect(this);
        delete m_data;
    }
    m_dataServer.close();
    if (!m_dataServer.listen(QHostAddress::LocalHost))
        return reply("425 Can't open a data connection");
    const quint16 port = m_dataServer.serverPort();
    // The port goes out as two numbers: 50000 becomes 195,80, as 195 * 256 + 80 = 50000.
    reply("227 Entering Passive Mode (" + m_service.advertisedHost + ',' + QByteArray::number(port / 256)
          + ',' + QByteArray::number(port % 256) + ')');
}

void FtpSession::startTransfer(std::function<void()> transfer)
{
    // Either the client may still connect, or it already has. A data connection that has closed
    // doesn't count.
    if (!m_dataServer.isListening() && !(m_data && m_data->state() == QAbstractSocket::ConnectedState))
        return reply("425 Use PASV first");
    m_transfer = std::move(transfer);
    runTransfer();
}

void FtpSession::runTransfer()
{
    // The action is taken out before it runs, so it can't run twice.
    if (m_data && m_transfer)
        std::exchange(m_transfer, {})();
}

void FtpSession::list()
{
    reply("150 Sending the listing");
    for (const auto &[name, content] : m_service.files.asKeyValueRange()) {
        m_data->write("-rw-r--r-- 1 root root " + QByteArray::number(content.size()) + " Jan  1 00:00 "
                      + name.toUtf8() + "\r\n");
    }
    // What is still buffered is sent first; the close then tells the client that the listing is
    // complete.
    m_data->disconnectFromHost();
    reply("226 Transfer complete");
}

void FtpSession::store(const QString &name)
{
    reply("150 Ready for the file");
    // The client marks the end of the file by closing the connection, so the content waits in the
    // socket until then. A file of the same name is replaced.
    connect(m_data, &QTcpSocket::disconnected, this, [this, name] {
        m_service.files.insert(name, m_data->readAll());
        reply("226 Transfer complete");
    });
}

void FtpSession::reply(const QByteArray &text)
{
    m_control->write(text + "\r\n");
}

} // namespace sim

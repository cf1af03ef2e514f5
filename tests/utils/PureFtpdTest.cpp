/*
 * Sends a file through the desktop client to a real Pure-FTPd and compares the stored bytes. A
 * small TCP server accepts each connection and starts one FTP process on it, with an account
 * database built in a temporary folder. The test waits in an event loop that the client's events
 * end, whether they report success or failure.
 */
#include "platform/SystemClock.h"
#include "simulator/web/FirmwareRepository.h"
#include "support/EventLog.h"
#include "support/Printers.h"
#include "utils/desktop/FTPClientDesktop.h"

#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

constexpr char PASSWORD[] = "Firmwares";
// openssl passwd -6 -salt vellune Firmwares
constexpr char PASSWORD_HASH[] =
    "$6$vellune$drm1qhEYEAJcHFawApl2BGCo0vFPsnAQkNYza/BxgT8EbQgVPAZqFTcC4h6wgLBi6WNeqRPzobwZPFCuxBMj61";

// Returns void because ASSERT_TRUE leaves the function with a plain return. A failure ends only
// this function, and its caller goes on.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

/// Runs a real Pure-FTPd for each connection, as inetd would. Its one account is virtual and lives in a
/// temporary folder.
class PureFtpd : public QTcpServer
{
public:
    PureFtpd()
    {
        // As root, the server serves the account as "nobody".
        QDir().mkdir(home());
        // A temporary folder is open to its owner alone. The execute bit lets another user pass
        // through to the home folder without listing what lies beside it.
        QFile::setPermissions(m_folder.path(), QFile::permissions(m_folder.path()) | QFile::ExeOther);
        QFile::setPermissions(home(), QFile::permissions(home()) | QFile::ReadOther | QFile::WriteOther
                                          | QFile::ExeOther);
        const QString accounts = m_folder.filePath("passwd");
        writeFile(accounts,
                  QString("root:%1:65534:65534::%2::::::::::::\n").arg(PASSWORD_HASH, home()).toUtf8());
        EXPECT_EQ(QProcess::execute("pure-pw", {"mkdb", database(), "-f", accounts}), 0)
            << "Is the package pure-ftpd installed?";
        listen(QHostAddress::LocalHost);
    }

    ~PureFtpd() override
    {
        // The sessions have to end here, because the temporary folder they work in is removed
        // right after this body, when the members are destroyed.
        for (QProcess *session : findChildren<QProcess *>()) {
            session->terminate();
            session->waitForFinished();
        }
    }

    QString home() const { return m_folder.filePath("home"); }

private:
    QString database() const { return m_folder.filePath("accounts.pdb"); }

    // Overriding this keeps Qt from wrapping the connection in a socket object, so the bare
    // descriptor belongs to this method, which must pass it on and close it.
    void incomingConnection(qintptr descriptor) override
    {
        QStringList command{QStandardPaths::findExecutable("pure-ftpd", {"/usr/sbin", "/usr/local/sbin"}),
                            "--login",
                            "puredb:" + database(),
                            "--noanonymous",
                            "--dontresolve",
                            "--syslogfacility",
                            "none"};
        // It insists on being root.
        if (geteuid() != 0)
            command.prepend("fakeroot");

        // As a child of the server, the session can be found by the destructor.
        auto *session = new QProcess(this);
        session->setChildProcessModifier([socket = int(descriptor)] {
            // This runs in the child process before the FTP server starts. Clearing the flags
            // turns non-blocking mode off, and the two copies make the connection its standard
            // input and output.
            fcntl(socket, F_SETFL, 0);
            dup2(socket, STDIN_FILENO);
            dup2(socket, STDOUT_FILENO);
        });
        session->start(command.first(), command.sliced(1));
        // The session now holds its own copies of the socket. The one in this process is closed,
        // or the connection would stay open after the session ends.
        EXPECT_TRUE(session->waitForStarted()) << qPrintable(command.first());
        ::close(int(descriptor));
    }

    QTemporaryDir m_folder;
};

// The server is another process, so this runs on real time; the client's own limits end every wait.
TEST(FTPClientOnPureFtpd, StoresAFileByteForByte)
{
    SystemClock clock;
    PureFtpd server;
    QTemporaryDir folder;
    // The tail mixes line endings, which a transfer in text mode could alter.
    const QByteArray image = sim::FirmwareRepository::image("2.5.0").repeated(60) + "\r\n\n\r";
    writeFile(folder.filePath("download"), image);

    FTPClientDesktop client;
    QEventLoop loop;
    EventLog connected(client, FTPClient::CONNECTED);
    EventLog complete(client, FTPClient::UPLOAD_COMPLETE);
    for (const auto event : {FTPClient::CONNECTED, FTPClient::UPLOAD_COMPLETE, FTPClient::TRANSFER_ERROR})
        client.subscribe(event, &loop, &QEventLoop::quit);
    // IO_ERROR carries a string, unlike the events above, so it cannot share their list. Without
    // it a failed login would leave the loop running.
    client.subscribe(FTPClient::IO_ERROR, &loop, &QEventLoop::quit);

    // The second round connects again on a client that is already logged in, and must raise
    // CONNECTED once more.
    for (int login = 1; login <= 2; ++login) {
        client.connect("127.0.0.1", "root", PASSWORD, server.home(), server.serverPort());
        loop.exec();
        ASSERT_EQ(connected.count(), login);
    }
    client.uploadFile(folder.filePath("download"), "image.bin");
    loop.exec();

    EXPECT_EQ(complete.count(), 1);
    QFile stored(server.home() + "/image.bin");
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_TRUE(stored.readAll() == image);
}

} // namespace

#include "fuzz/Fuzzing.h"
#include "simulator/ftp/FtpService.h"
#include "support/EventLog.h"
#include "support/TestClock.h"
#include "utils/desktop/FTPClientDesktop.h"
#include "utils/desktop/FTPReplyReader.h"

#include <QTemporaryFile>

namespace {

/// The input's first line names a command, and the rest is the server's answer to it. The upload must end
/// in an event, whatever that is.
class FtpTarget : public FuzzTarget
{
public:
    FtpTarget()
    {
        if (!m_file.open() || m_file.write("firmware") < 0 || !m_file.flush())
            qFatal("The file to upload could not be written");
    }

    void feed(const QByteArray &input) override
    {
        FTPReplyReader reader;
        for (const char byte : input) {
            reader.append(QByteArray(1, byte));
            while (reader.next()) {
            }
        }

        // A client connects to whichever port a "227" names, and that may be another program's.
        const qsizetype lineEnd = input.indexOf('\n');
        if (lineEnd < 0 || input.contains("227"))
            return;
        m_server.faults = {{input.first(lineEnd), {.reply = input.sliced(lineEnd + 1)}}};
        m_server.commands.clear();

        FTPClientDesktop client;
        const EventLog connected(client, FTPClient::CONNECTED);
        const EventLog complete(client, FTPClient::UPLOAD_COMPLETE);
        const EventLog ioErrors(client, FTPClient::IO_ERROR);
        const EventLog transferErrors(client, FTPClient::TRANSFER_ERROR);
        const auto awaitOutcome = [&](const auto &success) {
            if (!m_clock.advanceUntil(
                    [&] { return success.count() + ioErrors.count() + transferErrors.count() > 0; }, 5min))
                qFatal("The client has stalled");
            return !success.isEmpty();
        };

        client.connect("127.0.0.1", m_server.user, m_server.password, "/", m_server.port());
        if (awaitOutcome(connected)) {
            client.uploadFile(m_file.fileName(), "image");
            awaitOutcome(complete);
        }
    }

private:
    TestClock m_clock;
    sim::FtpService m_server;
    QTemporaryFile m_file;
};

} // namespace

std::unique_ptr<FuzzTarget> makeFuzzTarget()
{
    return std::make_unique<FtpTarget>();
}

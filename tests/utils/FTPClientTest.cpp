/*
 * Drives the desktop FTP client against a simulated server on a test clock, and feeds the reply
 * reader directly. The fixture logs in and uploads a small firmware image, letting simulated time
 * pass after each step. Tests script the server's faults by command beforehand, then compare the
 * commands and files it recorded with the events the client raised.
 */
#include "simulator/ftp/FtpService.h"
#include "simulator/web/FirmwareRepository.h"
#include "support/EventLog.h"
#include "support/Printers.h"
#include "support/TestClock.h"
#include "utils/desktop/FTPClientDesktop.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace {

class Ftp : public testing::Test
{
protected:
    Ftp()
    {
        file.open();
        file.write(image);
        // The client gets only the file's name and reads it from disk, so bytes left in this
        // object's buffer would be missing from the upload.
        file.flush();
    }

    void logIn()
    {
        client.connect("127.0.0.1", server.user, server.password, "/", server.port());
        clock.settle();
    }

    void upload(const QString &name = "image.bin")
    {
        client.uploadFile(file.fileName(), name);
        clock.advance(600ms);
    }

    TestClock clock;
    sim::FtpService server;
    FTPClientDesktop client;
    // The logs are built on the client, so they must be declared after it; they are then also
    // destroyed before it.
    EventLog<void> connected{client, FTPClient::CONNECTED};
    EventLog<void> complete{client, FTPClient::UPLOAD_COMPLETE};
    EventLog<QString> ioErrors{client, FTPClient::IO_ERROR};
    EventLog<void> transferErrors{client, FTPClient::TRANSFER_ERROR};
    const QByteArray image = sim::FirmwareRepository::image("1");
    QTemporaryFile file;
};

TEST_F(Ftp, ListsThenStoresAtTheControlPeersAddress)
{
    server.advertisedHost = "127,0,0,9";
    logIn();
    clock.advance(10min);
    EXPECT_EQ(connected.count(), 1);
    upload();
    clock.advance(10min);

    // USER and PASS appear once, so the idle ten minutes cost no second login. The listing and the
    // upload each ask for their own type and passive port.
    EXPECT_EQ(server.commands.join(),
              "USER root\nPASS Simulator\nTYPE I \nPASV \nLIST /\nTYPE I\nPASV \nSTOR image.bin\n");
    EXPECT_TRUE(server.files["image.bin"] == image);
    EXPECT_EQ(complete.count(), 1);
    EXPECT_EQ(ioErrors.count() + transferErrors.count(), 0);
}

TEST_F(Ftp, LogsInAgainForAnUploadAfterBeingDroppedWhileIdle)
{
    logIn();
    server.dropClients();
    clock.settle();
    // An empty file must still be stored, and the empty remote name passed next makes the client
    // use the local file's own name.
    file.resize(0);
    upload({});

    EXPECT_EQ(server.files, (QMap<QString, QByteArray>{{QFileInfo(file).fileName(), ""}}));
    // The second login, made for the upload, stays silent: CONNECTED is raised only for the
    // caller's own connect.
    EXPECT_EQ(connected.count(), 1);
    EXPECT_EQ(complete.count(), 1);
    EXPECT_TRUE(ioErrors.isEmpty());
}

TEST_F(Ftp, AFailedLoginRaisesOneError)
{
    // Some cases could fail twice, such as a 421 reply followed by a closed connection. The 70,000
    // bytes never form a line, 999 does not fit in a byte, and 0,1 means port 0 * 256 + 1 = 1. A
    // 220 is a success code, but not an answer to LIST.
    const std::pair<QByteArray, sim::FtpService::Fault> cases[] = {
        {sim::FtpService::GREETING, {.reply = "421 Too many users\r\n", .closesControl = true}},
        {sim::FtpService::GREETING, {.reply = QByteArray(70'000, 'x')}},
        {"USER", {.closesControl = true}},
        {"PASS", {.reply = "530 Login incorrect\r\n"}},
        {"TYPE", {.reply = "500 Unknown\r\n"}},
        {"PASV", {.reply = "227 Passive (127,0,0,1,999,1)\r\n"}},
        {"PASV", {.reply = "227 Passive (127,0,0,1,0,1)\r\n"}},
        {"LIST", {.reply = "450 Busy\r\n"}},
        {"LIST", {.reply = "220 Start again\r\n"}},
    };
    for (const auto &[command, fault] : cases) {
        SCOPED_TRACE((command + fault.reply.left(40)).toStdString());
        // Assigning the whole map drops the fault of the previous case.
        server.faults = {{command, fault}};
        ioErrors.clear();
        logIn();
        EXPECT_EQ(ioErrors.count(), 1);
        // A timer left running after the failure would raise its second error within these
        // minutes.
        clock.advance(2min);
        EXPECT_EQ(ioErrors.count(), 1);
    }
    EXPECT_EQ(connected.count() + transferErrors.count(), 0);
}

TEST_F(Ftp, ARefusedConnectionAndSilenceEachRaiseOneError)
{
    client.connect("127.0.0.1", "root", "", "/", 1);
    clock.advance(1min);
    EXPECT_EQ(ioErrors.count(), 1);
    EXPECT_NE(ioErrors.last(), "");

    server.faults["PASS"] = {};
    logIn();
    // The limit for a silent server is 30 seconds: no new error after 29, one after the next
    // second.
    clock.advance(29s);
    EXPECT_EQ(ioErrors.count(), 1);
    clock.advance(1s);
    EXPECT_EQ(ioErrors.count(), 2);
}

TEST_F(Ftp, AnUploadThatLosesBytesIsNeverComplete)
{
    // The first case ends in 226, the code for success, and must still count as a failed transfer.
    const sim::FtpService::Fault faults[] = {
        {.reply = "150 Go\r\n226 Done\r\n"},
        {.reply = "150 Go\r\n", .closesData = true},
        {.reply = "150 Go\r\n426 Aborted\r\n"},
    };
    logIn();
    for (const auto &fault : faults) {
        server.faults["STOR"] = fault;
        transferErrors.clear();
        upload();
        clock.advance(2min);
        EXPECT_EQ(transferErrors.count(), 1) << fault.reply.constData();
    }
    EXPECT_EQ(complete.count() + ioErrors.count(), 0);
}

TEST_F(Ftp, RefusesArgumentsThatWouldStartAnotherCommand)
{
    for (const QChar bad : {u'\r', u'\n', u'\0'}) {
        const QString text = QString("a%1DELE b").arg(bad);
        // Three characters, each tried as user, password and folder, make the 9 errors expected
        // below.
        for (const QStringList &login : {QStringList{text, "p", "/"}, {"u", text, "/"}, {"u", "p", text}}) {
            client.connect("127.0.0.1", login[0], login[1], login[2], server.port());
            clock.settle();
        }
    }
    EXPECT_EQ(ioErrors.count(), 9);
    EXPECT_TRUE(server.commands.isEmpty());

    logIn();
    // Forgets the commands of the good login, so that anything sent for the refused upload would
    // show.
    server.commands.clear();
    upload("a\nDELE b");
    EXPECT_EQ(ioErrors.count(), 10);
    EXPECT_TRUE(server.commands.isEmpty());
}

TEST(FtpReplies, AreCutTheSameHoweverTheyArrive)
{
    // A reply opened by "220-" ends only at a line starting with "220 ", so "530 inside" and the
    // indented line belong to it. "noise" has no code and is skipped, a bare line feed ends a line
    // too, and 226 needs no text.
    const QByteArray stream = "220-Hello\r\n530 inside\r\n 220 inside\r\n220 Ready\r\nnoise\n150 Go\n226\r\n";
    for (const qsizetype step : {qsizetype(1), qsizetype(7), stream.size()}) {
        FTPReplyReader reader;
        QList<int> codes;
        for (qsizetype at = 0; at < stream.size(); at += step) {
            reader.append(stream.mid(at, step));
            // One append can complete several replies; the whole stream at once completes three.
            while (const auto reply = reader.next())
                codes.append(reply->code);
        }
        EXPECT_EQ(codes, (QList{220, 150, 226}));
    }
}

} // namespace

/*
 * Runs the camera clients against local servers and checks what they send and how they take the
 * answers. JpegCutter is fed directly, while the picture client talks to a bare TCP server whose
 * replies the tests write byte by byte. accept() and send() settle the test clock, so the client
 * has reacted by the time they return. Event logs count the pictures, refusals and timeouts that
 * the client reports.
 */
#include "platform/Http.h"
#include "simulator/web/WebServer.h"
#include "support/EventLog.h"
#include "support/Printers.h"
#include "support/TestClock.h"
#include "utils/camera/IPCameraJPEG.h"
#include "utils/camera/IPCameraMove.h"

#include <QTcpServer>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

const QByteArray START = "\xFF\xD8";
const QByteArray END = "\xFF\xD9";

class CameraClientTest : public testing::Test
{
protected:
    // No port is given, so the system picks a free one, and address() reads it back.
    CameraClientTest() { server.listen(QHostAddress::LocalHost); }

    CameraAddress address() const { return {"127.0.0.1", "/now.jpg", server.serverPort()}; }

    QTcpSocket &accept()
    {
        // Waits up to two seconds of the test clock, which also covers the pause before a new
        // attempt.
        if (!clock.advanceUntil([&] { return server.hasPendingConnections(); }, 2s))
            throw std::runtime_error("The client did not connect");
        QTcpSocket &socket = *server.nextPendingConnection();
        // Sends small writes at once instead of gathering them, so a block reaches the client when
        // the test expects it.
        socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        clock.settle();
        return socket;
    }

    void send(QTcpSocket &socket, const QByteArray &bytes)
    {
        socket.write(bytes);
        clock.settle();
    }

    TestClock clock;
    QTcpServer server;
};

TEST(JpegCutterTest, CutsTheSamePicturesHoweverTheStreamIsSplit)
{
    // The first segment contains the bytes of START and END, as an embedded thumbnail does. The
    // cut must not fall there, but at the END that follows the whole picture.
    const QByteArray withThumbnail =
        START + QByteArray::fromHex("FFE1 0008 FFD8 0102 FFD9  FFDA 0002 11 FF00 22 FFD0 33");
    // "broken off" has no END before the next START and is dropped, and "unfinished" is still
    // waiting for its own when the stream stops.
    const QByteArray stream = "HTTP/1.1 200 OK\r\n\r\n" + withThumbnail + END + "\r\n" + START + "broken off"
                              + START + "second" + END + START + "unfinished";
    // Blocks of one byte split each marker in two, while the whole stream at once completes two
    // pictures in a single append, which is why next() is called in a loop.
    for (const qsizetype block : {qsizetype(1), qsizetype(5), stream.size()}) {
        JpegCutter cutter;
        QByteArrayList pictures;
        for (qsizetype at = 0; at < stream.size(); at += block) {
            cutter.append(stream.mid(at, block));
            while (const auto picture = cutter.next())
                pictures.append(*picture);
        }
        // The pictures come out without their END bytes.
        EXPECT_THAT(pictures, ElementsAre(withThumbnail, QByteArray(START + "second"))) << block;
    }
}

TEST_F(CameraClientTest, TheRequestCannotBeBentByItsSettings)
{
    IPCameraJPEG client({"http://127.0.0.1", "a b.cgi?x=%41\r\nEvil: é", server.serverPort(), "admin", ""});
    // Spaces, line breaks and the accented letter are escaped, so the setting cannot add a header
    // line. The %41 was escaped already and stays as it is.
    EXPECT_EQ(accept().readAll(),
              "GET /a%20b.cgi?x=%41%0D%0AEvil:%20%C3%A9 HTTP/1.1\r\nHost: localhost:80\r\n"
              "Authorization: Basic YWRtaW46\r\nConnection: keep-alive\r\n\r\n");

    // None of these is a plain host name or address, so the client does not even try to connect.
    // Port 0 has the same effect below.
    for (const char *host : {"", "cam/path", "me@cam", "cam:80", "cam\r\nx", "a b", "https://cam"})
        EXPECT_TRUE(IPCameraJPEG({host}).isIdle()) << host;
    for (const char *host : {"cam-1.local", "192.168.1.9", "::1"})
        EXPECT_FALSE(IPCameraJPEG({host}).isIdle()) << host;
    EXPECT_TRUE(IPCameraJPEG({"cam", "/", 0}).isIdle());
}

TEST_F(CameraClientTest, AsksAfterEachPictureAndForgetsHalfAPictureWithItsConnection)
{
    IPCameraJPEG client(address());
    const EventLog pictures(client, IPCameraJPEG::IP_CAMERA_DRAW);
    QTcpSocket &first = accept();
    // Two whole pictures and the start of a third. The half one announces a segment far longer
    // than the rest of the test's data, so if it were kept, the next connection's pictures would
    // vanish inside it.
    send(first, START + "one" + END + START + "two" + END + START + "\xFF\xE1\x7F\x7F half");
    const QByteArray requests = first.readAll();
    // One request on connecting and one after each of the two whole pictures.
    EXPECT_EQ(requests.count("GET /now.jpg"), 3);
    EXPECT_FALSE(requests.contains("Authorization"));
    first.close();

    // Closing after a picture is no error, however often it happens.
    for (int round = 0; round < 5; ++round) {
        QTcpSocket &next = accept();
        send(next, START + "again" + END);
        next.close();
    }
    EXPECT_EQ(pictures.count(), 7);
    EXPECT_EQ(pictures.last(), QByteArray(START + "again"));
}

TEST_F(CameraClientTest, GivesUpAfterFourConnectionsWithoutAPicture)
{
    IPCameraJPEG client(address());
    const EventLog pictures(client, IPCameraJPEG::IP_CAMERA_DRAW);
    const EventLog timeouts(client, IPCameraJPEG::IP_CAMERA_TIMEOUT);

    QTcpSocket &refusing = accept();
    send(refusing, "HTTP/1.1 404 Not Found\r\n\r\n");
    refusing.close();
    // One millisecond short of the delay there must be no new attempt yet. The next accept() then
    // waits for it.
    clock.advance(IPCameraJPEG::RETRY_DELAY - 1ms);
    EXPECT_FALSE(server.hasPendingConnections());

    send(accept(), "HTTP/1.1 200 OK\r\n\r\nPlease log in");
    // This camera keeps the connection open, so the client has to end it by itself once the
    // silence has lasted long enough.
    clock.advance(IPCameraJPEG::SILENCE_LIMIT);
    // With START in front, the picture is larger than the limit. The client gives up this
    // connection long before the silence limit: a tenth of it is enough for the next attempt to
    // arrive.
    send(accept(), START + QByteArray(JpegCutter::LARGEST_PICTURE, 'x') + END);
    clock.advance(IPCameraJPEG::SILENCE_LIMIT / 10);
    accept().close();
    // The fourth connection has closed without a picture, but the timeout is not reported in the
    // same moment.
    EXPECT_TRUE(timeouts.isEmpty());

    clock.advance(1min);
    EXPECT_EQ(timeouts.count(), 1);
    EXPECT_TRUE(pictures.isEmpty());
    // The timeout came once, and no fifth connection followed.
    EXPECT_FALSE(server.hasPendingConnections());
}

// A camera that keeps the connection open after a refusal would otherwise leave the client waiting.
TEST_F(CameraClientTest, ARefusedLoginEndsTheAttemptsAtOnce)
{
    // The second answer arrives in pieces that split even "HTTP", so the status has to be gathered
    // over several reads.
    for (const QByteArrayList &blocks : {QByteArrayList{"HTTP/1.1 401 Unauthorized\r\n\r\n"},
                                         {"HTT", "P/1.0 403", " Forbidden\r\nContent-Length: 0\r\n\r\n"}}) {
        SCOPED_TRACE(blocks.join().toStdString());
        IPCameraJPEG client(address());
        const EventLog refusals(client, IPCameraJPEG::IP_CAMERA_REFUSED);
        const EventLog timeouts(client, IPCameraJPEG::IP_CAMERA_TIMEOUT);
        QTcpSocket &camera = accept();
        EXPECT_TRUE(client.IsConnected());
        for (const QByteArray &block : blocks)
            send(camera, block);
        EXPECT_EQ(refusals.count(), 1);
        EXPECT_FALSE(client.IsConnected());

        // A refusal is final: in the minute that follows there is neither another attempt nor a
        // timeout on top of it.
        clock.advance(1min);
        EXPECT_FALSE(server.hasPendingConnections());
        EXPECT_TRUE(timeouts.isEmpty());
    }
}

// Only the first answer's status is read: after that the client looks for nothing but pictures.
TEST_F(CameraClientTest, AStatusIsReadOnlyAtTheStartOfAConnection)
{
    IPCameraJPEG client(address());
    const EventLog pictures(client, IPCameraJPEG::IP_CAMERA_DRAW);
    const EventLog refusals(client, IPCameraJPEG::IP_CAMERA_REFUSED);
    QTcpSocket &camera = accept();
    send(camera, "HTTP/1.1 200 OK\r\nX-Note: HTTP/1.1 401 x\r\n\r\n" + START + "one" + END);
    // On a connection that has already answered, this 401 is just bytes between two pictures.
    send(camera, "\r\nHTTP/1.1 401 Unauthorized\r\n\r\n" + START + "two" + END);
    EXPECT_EQ(pictures.count(), 2);
    EXPECT_TRUE(refusals.isEmpty());
    EXPECT_TRUE(client.IsConnected());
}

TEST_F(CameraClientTest, AMoveIsOnePostWithTheCredentials)
{
    const HttpClient http;
    QList<sim::WebRequest> requests;
    sim::WebServer camera([&](const sim::WebRequest &request, const sim::WebServer::Reply &reply) {
        requests.append(request);
        reply({}, sim::WebServer::Transfer::Whole);
    });
    // The path has no leading slash, contains a space and carries a query. The request must arrive
    // with the slash added, the space escaped and the query kept apart.
    IPCameraMove mover(
        {"http://127.0.0.1", "pan tilt?a=1", camera.listen(QHostAddress::LocalHost), "a", "b"});
    mover.move(IPCameraMove::RESET);
    clock.settle();

    // Stops here if no request came, because the lines below read the first element.
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/pan%20tilt");
    EXPECT_EQ(requests[0].query, "a=1");
    EXPECT_EQ(requests[0].body, "move=h");
    EXPECT_EQ(requests[0].headers["authorization"], "Basic YTpi");
}

// The credentials are for the camera alone.
TEST_F(CameraClientTest, AMoveFollowsNoRedirect)
{
    const HttpClient http;
    int elsewhere = 0;
    sim::WebServer other([&](const sim::WebRequest &, const sim::WebServer::Reply &reply) {
        ++elsewhere;
        reply({}, sim::WebServer::Transfer::Whole);
    });
    const quint16 otherPort = other.listen(QHostAddress::LocalHost);

    // The camera below answers by hand, once the request has reached it.
    QByteArray request;
    bool answered = false;
    // Counts one open request from the moment its body has arrived until answered is set.
    clock.setUnansweredHttpRequests([&] { return !answered && request.contains("move=up") ? 1 : 0; });
    QTcpSocket *camera = nullptr;
    // Connected before the mover is created, so that its connection is taken here as soon as it
    // arrives.
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        camera = server.nextPendingConnection();
        camera->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        QObject::connect(camera, &QTcpSocket::readyRead, [&] { request += camera->readAll(); });
    });
    IPCameraMove mover({"127.0.0.1", "/move", server.serverPort(), "a", "b"});
    mover.move(IPCameraMove::MOVE_UP);
    clock.settle();
    ASSERT_TRUE(camera);
    // Set before the reply goes out, because send() settles the clock, which must no longer count
    // the request as open.
    answered = true;
    // A 307 asks for the same method and body at the new place, so following it would repeat the
    // POST at the other server.
    send(*camera, QString("HTTP/1.1 307 Temporary Redirect\r\nLocation: http://127.0.0.1:%1/move\r\n"
                          "Content-Length: 0\r\n\r\n")
                      .arg(otherPort)
                      .toLatin1());
    // Leaves time for a second request to arrive, so that the zero below means something.
    clock.advance(1s);
    EXPECT_EQ(elsewhere, 0);
}

} // namespace

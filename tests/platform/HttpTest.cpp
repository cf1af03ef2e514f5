/*
 * Sends requests from the client to a small server on the local machine and looks at both ends:
 * the bytes that arrived and the response handed back. A test sets `answer` and `endOfRequest`
 * before it calls `send`, since the server reads them when data comes in. The test clock stands in
 * for real waiting.
 */
#include "platform/Http.h"

#include "support/Printers.h"
#include "support/TestClock.h"

#include <QTcpServer>

#include <gtest/gtest.h>

namespace {

class Http : public testing::Test
{
protected:
    Http()
    {
        server.listen(QHostAddress::LocalHost);
        url = QStringLiteral("http://127.0.0.1:%1/path").arg(server.serverPort());
        // With an empty `answer` the server stays silent, so a request that has arrived counts as
        // unanswered.
        clock.setUnansweredHttpRequests([this] { return answer.isEmpty() && !received.isEmpty(); });
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket *socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                received += socket->readAll();
                // A request may come in several pieces, so they are collected until the end shows.
                // `received` keeps earlier requests too, which is why only its end is compared.
                if (!answer.isEmpty() && received.endsWith(endOfRequest)) {
                    socket->write(answer);
                    socket->disconnectFromHost();
                }
            });
        });
    }

    void send(const HttpRequest &request)
    {
        // Without this, a response left from an earlier `send` could pass for the new one.
        response.reset();
        client.send(request, owner.get(), [this](const HttpResponse &result) { response = result; });
        clock.settle();
    }

    TestClock clock;
    HttpClient client;
    QTcpServer server;
    QUrl url;
    QByteArray received;
    QByteArray endOfRequest = "\r\n\r\n";
    QByteArray answer = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 5\r\n\r\nhello";
    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
    std::optional<HttpResponse> response;
};

TEST_F(Http, PostsEncodedFormFields)
{
    // A form's body follows the blank line after the headers, so waiting for that line alone could
    // answer before the body is in.
    endOfRequest = "end=1";
    send(HttpRequest::form(url, {{"name", "a&b=c+é"}, {"end", "1"}}));
    EXPECT_TRUE(received.endsWith("name=a%26b%3Dc%2B%C3%A9&end=1"));
    EXPECT_TRUE(response.value().ok());
    EXPECT_EQ(response->body, "hello");
}

TEST_F(Http, RefusesOtherSchemesAndInjectedHeaders)
{
    send({.url = QUrl("file:///etc/hostname")});
    EXPECT_FALSE(response.value().ok());
    send({.url = url, .headers = {{"x-cookie", "a\r\nHost: b"}}});
    EXPECT_FALSE(response.value().ok());
    // Neither request got as far as the server.
    EXPECT_EQ(received, "");
}

TEST_F(Http, OnlyAWholeSuccessfulBodyIsOk)
{
    // The body "hello" has 5 bytes, one more than allowed.
    send({.url = url, .sizeLimit = 4});
    EXPECT_FALSE(response.value().ok());
    // These are a server error, a redirect that isn't followed, and a body that breaks off after 5
    // of the 9 bytes announced.
    for (const char *bad :
         {"HTTP/1.1 500 Oops\r\nConnection: close\r\nContent-Length: 0\r\n\r\n",
          "HTTP/1.1 302 Found\r\nConnection: close\r\nLocation: /b\r\nContent-Length: 0\r\n\r\n",
          "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 9\r\n\r\nhello"}) {
        answer = bad;
        send({.url = url, .followRedirects = false});
        EXPECT_FALSE(response.value().ok()) << bad;
    }
}

TEST_F(Http, SilenceEndsARequestAndSoDoesItsOwner)
{
    answer.clear();
    send({.url = url});
    clock.advance(29s);
    EXPECT_FALSE(response);
    // This makes 30 seconds of silence, at which the request fails; after 29 it was still open.
    clock.advance(1s);
    EXPECT_FALSE(response.value().ok());

    send({.url = url});
    // Destroying the owner drops the request without calling the handler, so `response` stays
    // empty even long after the time limit.
    owner.reset();
    clock.advance(60s);
    EXPECT_FALSE(response);
    EXPECT_EQ(client.activeRequestCount(), 0);
}

} // namespace

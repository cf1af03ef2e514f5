/*
 * Connects Qt's HTTP server to the handler. Each request is copied into a WebRequest and passed on
 * with a reply function, which the handler may call at once or keep for later.
 */
#include "simulator/web/WebServer.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QPointer>
#include <QTcpSocket>

namespace sim {

namespace {

WebRequest toWebRequest(const QHttpServerRequest &request)
{
    const QByteArray method =
        QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method()));
    WebRequest result{.method = method.toUpper(),
                      .path = request.url().path(QUrl::FullyEncoded),
                      .query = request.url().query(QUrl::FullyEncoded).toLatin1(),
                      .body = request.body()};
    // The names are lowered because the look-ups are case-sensitive; of a repeated header the last
    // value stays.
    for (const auto &[name, value] : request.headers())
        result.headers.insert(name.toLower(), value);
    return result;
}

} // namespace

WebServer::WebServer(Handler handler)
    : m_handler(std::move(handler))
{}

bool WebServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // The request lives as long as its socket.
    const auto reply = [&request, socket = QPointer(socket)](const WebResponse &response, Transfer transfer) {
        // The QPointer becomes null when the socket is deleted, and the state check covers one
        // that is closing. As every reply ends by disconnecting, a second call does nothing.
        if (!socket || socket->state() != QAbstractSocket::ConnectedState)
            return;
        QHttpServerResponder responder = makeResponder(request, socket);
        responder.writeStatusLine(QHttpServerResponder::StatusCode(response.status));
        responder.writeHeaders({{"Content-Type", response.contentType},
                                {"Content-Length", QByteArray::number(response.body.size())},
                                {"Connection", "close"}});
        // The header announced the full length, so the client can tell that half a body is
        // incomplete. An empty body looks the same either way.
        responder.writeBody(transfer == Transfer::Whole ? response.body
                                                        : response.body.first(response.body.size() / 2));
        socket->disconnectFromHost();
    };
    m_handler(toWebRequest(request), reply);
    // True tells Qt that the request is taken, even if no reply has been sent yet.
    return true;
}

} // namespace sim

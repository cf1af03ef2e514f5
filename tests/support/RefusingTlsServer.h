#pragma once

#include <QTcpServer>
#include <QTcpSocket>

/// Ends every TLS handshake on 127.0.0.1 with a failure alert, as a server whose identity can't be
/// verified ends up.
class RefusingTlsServer : public QTcpServer
{
public:
    RefusingTlsServer()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *client = nextPendingConnection();
            connect(client, &QTcpSocket::readyRead, client, [client] {
                client->readAll();
                client->write(QByteArray::fromHex("15030100020228"));
            });
        });
    }

    QString address(const QString &path = "/") const
    {
        return QString("https://127.0.0.1:%1").arg(serverPort()) + path;
    }
};

#pragma once

#include "simulator/web/WebServer.h"

#include <QPoint>

namespace sim {

/// An IP camera on 127.0.0.1 that looks into a garden, where a ball rolls to and fro.
class Camera : public QObject
{
public:
    static constexpr char PICTURE_PATH[] = "/snapshot.cgi";
    static constexpr char CONTROL_PATH[] = "/control.cgi";

    QString user = "viewer";
    QString password = "garden";
    /// It takes requests in but never answers them, as a camera that has hung.
    bool silent = false;

    /// It listens on a free port.
    Camera();

    quint16 port() const { return m_port; }
    /// The steps from its home position, to the right and down.
    QPoint direction() const { return m_direction; }
    int picturesServed() const { return m_picturesServed; }

private:
    void handle(const WebRequest &request, const WebServer::Reply &reply);
    WebResponse move(const QString &word);

    WebServer m_server;
    quint16 m_port;
    QPoint m_direction;
    int m_picturesServed = 0;
};

} // namespace sim

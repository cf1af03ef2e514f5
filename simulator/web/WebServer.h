#pragma once

#include "simulator/web/WebMessage.h"

#include <QAbstractHttpServer>

#include <functional>

namespace sim {

/// The HTTP end of the web services: it hands every request to one handler, which may answer late or never.
class WebServer final : public QAbstractHttpServer
{
public:
    enum class Transfer { Whole, BrokenOff };
    /// Does nothing once the client has gone.
    using Reply = std::function<void(const WebResponse &, Transfer)>;
    using Handler = std::function<void(const WebRequest &, const Reply &)>;

    explicit WebServer(Handler handler);

private:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &, QTcpSocket *) override {}

    Handler m_handler;
};

} // namespace sim

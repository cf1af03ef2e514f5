#pragma once

#include <QObject>

#include <optional>

struct ServerMessage;

/// Brings what the gateway and the core have to say to the message popup.
class GatewayMessages : public QObject
{
public:
    GatewayMessages();

private:
    void onMessage(const ServerMessage &message);
    void onNewNode(std::optional<quint32> address);
};

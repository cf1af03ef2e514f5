#pragma once

class QString;

/// What must hold before a form goes to the gateway. Each tells the user when it gives false.
namespace SaveChecks {

/// `item` is what bears the name: "device", "area".
bool isName(const QString &text, const QString &item);
bool isHost(const QString &text);
bool isPort(const QString &text);
bool isConnected();

} // namespace SaveChecks

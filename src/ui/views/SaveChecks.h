#pragma once

class QString;

/// What must hold before a form goes to the gateway. Each tells the user when it gives false.
namespace SaveChecks {

bool isPort(const QString &text);
bool isConnected();

} // namespace SaveChecks

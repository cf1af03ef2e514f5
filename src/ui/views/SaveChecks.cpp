#include "ui/views/SaveChecks.h"

#include "platform/Numbers.h"
#include "shared/controllers/CommunicationsController.h"
#include "ui/components/popups/MessagePopup.h"

#include <utility>

bool SaveChecks::isPort(const QString &text)
{
    const qint64 port = wholeInteger(text).value_or(0);
    if (port != 0 && std::in_range<quint16>(port))
        return true;
    MessagePopup::show("Invalid data", "The port must be a number from 1 to 65535.");
    return false;
}

bool SaveChecks::isConnected()
{
    if (CommunicationsController::Instance().IsConnected())
        return true;
    MessagePopup::show("Not connected", "Nothing was saved. Please connect to a Gateway.");
    return false;
}

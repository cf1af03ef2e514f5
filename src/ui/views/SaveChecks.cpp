#include "ui/views/SaveChecks.h"

#include "platform/Numbers.h"
#include "shared/controllers/CommunicationsController.h"
#include "ui/components/popups/MessagePopup.h"
#include "utils/Validator.h"

#include <utility>

bool SaveChecks::isName(const QString &text, const QString &item)
{
    if (Validator::validateName(text))
        return true;
    MessagePopup::show("Missing data", QString("Please write a name for the %1.").arg(item));
    return false;
}

bool SaveChecks::isHost(const QString &text)
{
    if (Validator::validateHost(text))
        return true;
    MessagePopup::show(
        "Invalid data",
        "Please write a host name or an IP address, such as mail.example.com or 192.168.1.20.");
    return false;
}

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

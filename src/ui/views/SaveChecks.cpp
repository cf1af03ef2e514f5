#include "ui/views/SaveChecks.h"

#include "platform/Digest.h"
#include "shared/controllers/CommunicationsController.h"
#include "ui/components/popups/MessagePopup.h"
#include "utils/Validator.h"

namespace {

bool refuse(const QString &field, const QString &wanted)
{
    MessagePopup::show(SaveChecks::INVALID, field + ": " + wanted);
    return false;
}

} // namespace

bool SaveChecks::isName(const QString &text, const QString &item)
{
    if (Validator::validateName(text))
        return true;
    MessagePopup::show("Missing data", QString("Please write a name for the %1.").arg(item));
    return false;
}

QString SaveChecks::storedName(const QString &text)
{
    return text.trimmed();
}

bool SaveChecks::isHost(const QString &text, const QString &field)
{
    return Validator::validateHost(text)
           || refuse(field,
                     "please write a host name or an IP address, such as mail.example.com or 192.168.1.20.");
}

bool SaveChecks::isAddress(const QString &text, const QString &field)
{
    return Validator::validateIPv4Address(text)
           || refuse(field, "please write four numbers from 0 to 255 with dots between them, such as "
                            "192.168.1.20.");
}

bool SaveChecks::isSubnetMask(const QString &text, const QString &field)
{
    return Validator::validateSubnetMask(text)
           || refuse(field, "please write four numbers from 0 to 255 whose bits are all ones and then all "
                            "zeros, such as 255.255.255.0.");
}

bool SaveChecks::isPort(const QString &text, const QString &field)
{
    return Validator::validatePort(text) || refuse(field, "please write a number from 1 to 65535.");
}

bool SaveChecks::isSecret(const QString &text, const QString &field)
{
    const QString unkept = unkeptByDigest(text);
    if (unkept.isEmpty())
        return true;
    const QString code = QString::number(unkept.toUcs4().value(0), 16).toUpper().rightJustified(4, u'0');
    return refuse(field, QString("the Gateway can't keep the character \"%1\" (U+%2). Please use only "
                                 "letters, digits and signs of Western European languages.")
                             .arg(unkept, code));
}

bool SaveChecks::isConnected(const QString &done)
{
    if (CommunicationsController::Instance().IsConnected())
        return true;
    tellNotConnected(done);
    return false;
}

void SaveChecks::tellNotConnected(const QString &done)
{
    MessagePopup::show("Not connected", QString("Nothing was %1. Please connect to a Gateway.").arg(done));
}

/*
 * Checks what was typed into a form, and the link to the gateway, before a save. Each check gives
 * true silently, or shows one popup and gives false, so a form that joins its checks with && stops
 * at the first fault and shows a single message. Validator decides whether a text is valid; the
 * code here chooses the words and the example for the user.
 */
#include "ui/views/SaveChecks.h"

#include "platform/Digest.h"
#include "shared/controllers/CommunicationsController.h"
#include "ui/components/popups/MessagePopup.h"
#include "utils/Validator.h"

#include <QHostAddress>

#include <limits>

namespace {

// Gives false every time, so that a check can tell the user and fail in one expression, as in
// "valid || refuse(...)".
bool refuse(const QString &field, const QString &wanted)
{
    MessagePopup::show(SaveChecks::INVALID, field + ": " + wanted);
    return false;
}

/// Tells why the address can't be one device's, if it can't.
bool isSingleDevice(const QString &text, const QString &field, const QString &mask)
{
    using enum Validator::AddressFault;
    const quint32 bits = QHostAddress(text).toIPv4Address();
    const quint32 hostBits = ~QHostAddress(mask).toIPv4Address();
    const auto range = [&] {
        return QString("Please write an address from %1 to %2.")
            .arg(QHostAddress((bits & ~hostBits) + 1).toString(),
                 QHostAddress((bits | hostBits) - 1).toString());
    };
    switch (Validator::hostAddressFault(text, mask)) {
    case None:
        return true;
    case Unspecified:
        return refuse(field, "0.0.0.0 stands for no address. Please write the device's own address, such as "
                             "192.168.1.20.");
    case Broadcast:
        return refuse(field, "255.255.255.255 reaches every device of the network at once. Please write the "
                             "device's own address, such as 192.168.1.20.");
    case SubnetItself:
        return refuse(
            field,
            QString("%1 is the address of the subnet itself, with the mask %2. %3").arg(text, mask, range()));
    case SubnetBroadcast:
        return refuse(field, QString("%1 reaches every device of the subnet at once, with the mask %2. %3")
                                 .arg(text, mask, range()));
    }
    return true;
}

} // namespace

bool SaveChecks::isName(const QString &text, const QString &item)
{
    if (Validator::validateName(text))
        return true;
    MessagePopup::show("Missing data", QString("Please write a name for the %1.").arg(item));
    return false;
}

// Blanks inside the name stay: "  Hall  lamp " becomes "Hall  lamp".
QString SaveChecks::storedName(const QString &text)
{
    return text.trimmed();
}

bool SaveChecks::isHost(const QString &text, const QString &field)
{
    if (!Validator::validateHost(text))
        return refuse(field,
                      "please write a host name or an IP address, such as mail.example.com or 192.168.1.20.");
    // No mask is known for a host, so the subnet's own address and its broadcast address can't be
    // told apart from others here.
    return isSingleDevice(text, field, {});
}

bool SaveChecks::isAddress(const QString &text, const QString &field)
{
    return Validator::validateIPv4Address(text)
           || refuse(field, "please write four numbers from 0 to 255 with dots between them, such as "
                            "192.168.1.20.");
}

bool SaveChecks::isHostAddress(const QString &text, const QString &field, const QString &mask)
{
    // The order matters: isSingleDevice does its sums on the address, so the text must have passed
    // as IPv4 first. A text that fails there has had its popup and is not checked further.
    return isAddress(text, field) && isSingleDevice(text, field, mask);
}

bool SaveChecks::isSubnetMask(const QString &text, const QString &field)
{
    return Validator::validateSubnetMask(text)
           || refuse(field, "please write four numbers from 0 to 255 whose bits are all ones and then all "
                            "zeros, such as 255.255.255.0.");
}

bool SaveChecks::isPort(const QString &text, const QString &field)
{
    return isWholeNumber(text, field, 1, std::numeric_limits<quint16>::max());
}

bool SaveChecks::isWholeNumber(const QString &text, const QString &field, qint64 lowest, qint64 highest)
{
    if (Validator::validateWholeNumber(text, lowest, highest))
        return true;
    // The largest qint64 is the default for highest and means no upper limit, so the message
    // leaves out a 19-digit number that would tell the user nothing.
    if (highest == std::numeric_limits<qint64>::max())
        return refuse(field, QString("please write a whole number from %1 up.").arg(lowest));
    return refuse(field, QString("please write a number from %1 to %2.").arg(lowest).arg(highest));
}

bool SaveChecks::isSecret(const QString &text, const QString &field)
{
    const QString unkept = unkeptByDigest(text);
    if (unkept.isEmpty())
        return true;
    // Goes through UCS-4 because a character beyond U+FFFF takes two QChars but has one code.
    // Short codes are padded to four digits: 0x141 gives "141" and shows as U+0141.
    const QString code = QString::number(unkept.toUcs4().value(0), 16).toUpper().rightJustified(4, u'0');
    return refuse(field, QString("the Gateway can't keep the character \"%1\" (U+%2). Please use only "
                                 "letters, digits and signs of Western European languages.")
                             .arg(unkept, code));
}

// Tells the state at the moment of the call. The link may still go afterwards, so ask right before
// sending.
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

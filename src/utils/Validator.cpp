#include "utils/Validator.h"

#include "platform/Numbers.h"

#include <QHostAddress>
#include <QRegularExpression>

#include <limits>

bool Validator::validateLenght(const QString &text, qsizetype minimum)
{
    return text.size() > minimum;
}

bool Validator::validateIPAddress(const QString &text)
{
    return text.contains(u'.');
}

bool Validator::validateEmail(const QString &text)
{
    // Both cases are spelled out: case folding would let in the Kelvin sign and the long s.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        R"([_A-Za-z0-9+-]+(\.[_A-Za-z0-9+-]+)*@[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)*\.[A-Za-z]{2,})"));
    return pattern.match(text).hasMatch();
}

bool Validator::validateHost(const QString &text)
{
    const QHostAddress address(text);
    // Qt also reads "10.0.0" as an address, which is more likely a slip.
    if (!address.isNull())
        return address.protocol() == QAbstractSocket::IPv6Protocol || text.count(u'.') == 3;
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        R"(([A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?\.)*[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?\.?)"));
    // A name whose last label is a number would be taken for a mistyped address.
    static const QRegularExpression numeric(R"((^|\.)[0-9]+\.?$)");
    constexpr qsizetype LONGEST = 253;
    return text.size() <= LONGEST && pattern.match(text).hasMatch() && !numeric.match(text).hasMatch();
}

bool Validator::validateName(const QString &text)
{
    return !text.trimmed().isEmpty();
}

bool Validator::validateIPv4Address(const QString &text)
{
    // Written in full and in decimal: a gateway may read "10.1" or "010.0.0.1" otherwise.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(R"(((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])\.){3})"
                                            R"((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9]))"));
    return pattern.match(text).hasMatch();
}

bool Validator::validateSubnetMask(const QString &text)
{
    if (!validateIPv4Address(text))
        return false;
    const quint32 bits = QHostAddress(text).toIPv4Address();
    // Ones then zeros: the zeros, flipped, are one less than a power of two.
    const quint32 zeros = ~bits;
    return (zeros & (zeros + 1)) == 0;
}

bool Validator::validatePort(const QString &text)
{
    return validateWholeNumber(text, 1, std::numeric_limits<quint16>::max());
}

bool Validator::validateWholeNumber(const QString &text, qint64 lowest, qint64 highest)
{
    static const QRegularExpression digits(QRegularExpression::anchoredPattern("[0-9]+"));
    if (!digits.match(text).hasMatch())
        return false;
    const std::optional<qint64> number = wholeInteger(text);
    return number && *number >= lowest && *number <= highest;
}

bool Validator::validateInsteonId(const QString &text)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern("[0-9A-Fa-f]{2}\\.[0-9A-Fa-f]{2}\\.[0-9A-Fa-f]{2}"));
    return pattern.match(text).hasMatch();
}

Validator::AddressFault Validator::hostAddressFault(const QString &text, const QString &mask)
{
    if (!validateIPv4Address(text))
        return AddressFault::None;
    const quint32 bits = QHostAddress(text).toIPv4Address();
    if (bits == 0)
        return AddressFault::Unspecified;
    if (bits == ~quint32(0))
        return AddressFault::Broadcast;
    if (!validateSubnetMask(mask))
        return AddressFault::None;
    const quint32 hostBits = ~QHostAddress(mask).toIPv4Address();
    // A /31 link has two hosts and no broadcast, a /32 a single host.
    if (hostBits < 3)
        return AddressFault::None;
    if ((bits & hostBits) == 0)
        return AddressFault::SubnetItself;
    if ((bits & hostBits) == hostBits)
        return AddressFault::SubnetBroadcast;
    return AddressFault::None;
}

bool Validator::validateSameSubnet(const QString &address, const QString &other, const QString &mask)
{
    if (!validateIPv4Address(address) || !validateIPv4Address(other) || !validateSubnetMask(mask))
        return false;
    const quint32 network = QHostAddress(mask).toIPv4Address();
    return (QHostAddress(address).toIPv4Address() & network)
           == (QHostAddress(other).toIPv4Address() & network);
}

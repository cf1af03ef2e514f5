#include "shared/extended/DeviceIdentity.h"

#include "platform/Numbers.h"

#include <QStringList>
#include <QUrl>

#include <array>

namespace {

constexpr char X10_PREFIX[] = "X10 Address: ";
constexpr qsizetype INSTEON_DIGITS = 6;
constexpr qsizetype IEEE_DIGITS = 16;

/// The position of each 4-bit X10 code among the houses A to P, and among the units 1 to 16.
constexpr std::array X10_POSITIONS{12, 4, 2, 10, 14, 6, 0, 8, 13, 5, 3, 11, 15, 7, 1, 9};

QString inGroups(const QString &digits, qsizetype size, QChar separator)
{
    QStringList groups;
    for (qsizetype i = 0; i < digits.size(); i += size)
        groups.append(digits.mid(i, size));
    return groups.join(separator);
}

QString inPairs(const QString &digits)
{
    return inGroups(digits.toUpper(), 2, u':');
}

bool isAllZero(QStringView digits)
{
    return digits.count(u'0') == digits.size();
}

} // namespace

std::optional<QString> DeviceIdentity::parseMAC(QString address)
{
    if (address.size() <= 4)
        return std::nullopt;
    if (const qsizetype prefix = address.indexOf(u"0x"); prefix >= 0)
        address.remove(prefix, 2);
    if (isAllZero(address))
        return std::nullopt;
    if (address.size() <= INSTEON_DIGITS)
        return "INSTEON ID: " + inPairs(address);

    address = address.rightJustified(IEEE_DIGITS, u'0');
    constexpr qsizetype PADDING = IEEE_DIGITS - INSTEON_DIGITS;
    if (isAllZero(address.first(PADDING)))
        return "INSTEON ID: " + inPairs(address.sliced(PADDING));
    return "ZigBee MAC ID: " + inPairs(address);
}

std::optional<QString> DeviceIdentity::extractX10Address(const QString &address)
{
    if (address.size() < 2)
        return std::nullopt;
    const auto house = wholeInteger(address.sliced(address.size() - 2, 1), 16);
    const auto unit = wholeInteger(address.last(1), 16);
    if (!house || !unit)
        return std::nullopt;
    return x10Module(
        QString("%1%2").arg(QChar(u'A' + X10_POSITIONS.at(*house))).arg(X10_POSITIONS.at(*unit) + 1));
}

std::optional<QString> DeviceIdentity::printedAddress(const Device &device)
{
    const bool isX10 =
        device.deviceCategory.contains(u"X10", Qt::CaseInsensitive) || device.modelId.contains(u"X10");
    return isX10 ? extractX10Address(device.deviceIEEEAddress) : parseMAC(device.deviceIEEEAddress);
}

QString DeviceIdentity::x10Module(const QString &code)
{
    return X10_PREFIX + code;
}

std::optional<QString> DeviceIdentity::insteonModule(QString id)
{
    return parseMAC(id.remove(u'.'));
}

QString DeviceIdentity::keyInGroups(const QString &key)
{
    return inGroups(key, 4, u' ');
}

std::optional<QString> DeviceIdentity::ipAddress(const QString &host, const QString &port)
{
    const QString bare = QString(host).remove(QStringLiteral("http://")).trimmed();
    if (bare.isEmpty())
        return std::nullopt;
    QUrl url;
    url.setHost(bare);
    const std::optional<qint64> number = wholeInteger(port);
    if (number && *number > 0 && *number <= 65535)
        url.setPort(int(*number));
    // An IPv6 address comes in brackets, so that its port stands apart.
    return "IP address: " + (url.isValid() ? url.authority() : bare);
}

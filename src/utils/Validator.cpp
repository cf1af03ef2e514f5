#include "utils/Validator.h"

#include <QHostAddress>
#include <QRegularExpression>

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

#include "utils/Validator.h"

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

#include "platform/Numbers.h"

#include <QString>

#include <cmath>

namespace {

bool isDigit(QChar character, int base)
{
    const char16_t unit = character.unicode();
    if (unit >= u'0' && unit <= u'9')
        return unit - u'0' < base;
    const char16_t lower = unit | 0x20;
    return lower >= u'a' && lower <= u'z' && lower - u'a' + 10 < base;
}

} // namespace

std::optional<qint64> leadingInteger(QStringView text, int base)
{
    text = text.trimmed();
    qsizetype end = text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0;
    if (base == 16 && text.sliced(end).startsWith(u"0x", Qt::CaseInsensitive))
        end += 2;
    while (end < text.size() && isDigit(text[end], base))
        ++end;
    return wholeInteger(text.first(end), base);
}

std::optional<qint64> wholeInteger(QStringView text, int base)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok, base);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<double> wholeNumber(QStringView text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

/*
 * Cleans a peer's text in a single pass over its UTF-16 units. peerText lets whole surrogate pairs
 * through and sorts the remaining units with the three predicates, which keep no state.
 */
#include "platform/PeerText.h"

namespace {

constexpr QChar STAND_IN = QChar::ReplacementCharacter;

} // namespace

bool isLineBreak(char16_t unit)
{
    switch (unit) {
    case u'\t':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case u'\u0085':
    case u'\u2028':
    case u'\u2029':
        return true;
    default:
        return false;
    }
}

bool isUnprintable(char16_t unit)
{
    return QChar::category(unit) == QChar::Other_Control || QChar::isSurrogate(unit) || unit >= 0xFFFE;
}

bool isDirectionControl(char16_t unit)
{
    return (unit >= u'\u202A' && unit <= u'\u202E') || (unit >= u'\u2066' && unit <= u'\u2069');
}

QString peerText(QStringView text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        const bool hasNext = i + 1 < text.size();
        // Line breaks are tested before unprintable units, because tab and line feed are control
        // characters too and would otherwise become U+FFFD. The carriage return of a "\r\n" is
        // dropped, so "a\r\nb" gives "a b" with one space.
        if (QChar::isHighSurrogate(unit) && hasNext && text[i + 1].isLowSurrogate())
            shown.append(text.sliced(i++, 2));
        else if (unit == u'\r' && hasNext && text[i + 1] == u'\n')
            continue;
        else if (isLineBreak(unit))
            shown.append(u' ');
        else if (isUnprintable(unit) || isDirectionControl(unit))
            shown.append(STAND_IN);
        else
            shown.append(QChar(unit));
    }
    return shown;
}

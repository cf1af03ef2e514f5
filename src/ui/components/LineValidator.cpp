#include "ui/components/LineValidator.h"

namespace {

bool isBreak(char16_t unit)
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

/// Neither shown nor carried by a gateway's messages.
bool isUnprintable(char16_t unit)
{
    return QChar::category(unit) == QChar::Other_Control || QChar::isSurrogate(unit) || unit >= 0xFFFE;
}

} // namespace

QValidator::State LineValidator::validate(QString &text, int &position) const
{
    QString kept;
    kept.reserve(text.size());
    int cursor = position;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        const bool hasNext = i + 1 < text.size();
        if (QChar::isHighSurrogate(unit) && hasNext && text[i + 1].isLowSurrogate()) {
            kept.append(QStringView(text).sliced(i++, 2));
        } else if (isBreak(unit) && !(unit == u'\r' && hasNext && text[i + 1] == u'\n')) {
            kept.append(u' ');
        } else if (isBreak(unit) || isUnprintable(unit)) {
            if (i < position)
                --cursor;
        } else {
            kept.append(QChar(unit));
        }
    }
    text = kept;
    position = cursor;
    return Acceptable;
}

#include "ui/components/LineValidator.h"

#include "platform/PeerText.h"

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
        } else if (isLineBreak(unit) && !(unit == u'\r' && hasNext && text[i + 1] == u'\n')) {
            kept.append(u' ');
        } else if (isLineBreak(unit) || isUnprintable(unit) || isDirectionControl(unit)) {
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

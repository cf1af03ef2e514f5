/*
 * Orders dotted versions by turning both into lists of numbers and comparing these from the left,
 * so that "1.10" is newer than "1.9" although it sorts before it as text.
 */
#include "utils/Version.h"

#include "platform/Numbers.h"

#include <QList>

#include <algorithm>

namespace {

QList<qint64> partsOf(QStringView version)
{
    QList<qint64> parts;
    for (const QStringView part : version.split(u'.'))
        parts.append(leadingInteger(part).value_or(0));
    return parts;
}

} // namespace

int compareVersion(QStringView a, QStringView b)
{
    const QList<qint64> first = partsOf(a);
    const QList<qint64> second = partsOf(b);
    if (first == second)
        return 0;
    return std::ranges::lexicographical_compare(first, second) ? -1 : 1;
}

/*
 * Gives typed access by position to the arguments of a gateway's reply, which are kept as text and
 * converted on each call. A missing argument throws Unreadable through text(), while digits that
 * can't be read give an empty value or 0, depending on the method. Lists and JSON are measured
 * before they are split or parsed, so that an oversized reply throws before it takes much memory.
 */
#include "qkFramework/Communications/Reply.h"

#include "platform/PeerText.h"
#include "platform/Trace.h"

#include <QSet>

namespace {

constexpr qsizetype MOST_JSON_VALUES = 16 * Reply::MOST_ITEMS;

std::optional<quint64> readHex(QStringView digits)
{
    bool ok = false;
    const quint64 value = digits.toULongLong(&ok, 16);
    return ok ? std::optional(value) : std::nullopt;
}

int recordId(quint32 value)
{
    // Ids have 16 bits. A larger value becomes 0, just as unreadable text does in hexValue().
    return value <= 0xFFFF ? int(value) : 0;
}

void removeFirst(QString &text, QChar character)
{
    if (const qsizetype at = text.indexOf(character); at >= 0)
        text.remove(at, 1);
}

} // namespace

Reply::Reply(const XmlElement &packet)
    : m_method(packet.child("methodName").text())
{
    for (const XmlElement &argument : packet.child("Arguments").children())
        m_arguments.append(argument.text());
}

Reply::Reply(QStringList arguments)
    : m_arguments(std::move(arguments))
{}

const QString &Reply::text(qsizetype position) const
{
    if (!has(position))
        throw Unreadable("Argument " + std::to_string(position) + " is missing");
    return m_arguments[position];
}

QString Reply::name(qsizetype position) const
{
    return peerText(text(position));
}

QString Reply::textOr(qsizetype position, const QString &fallback) const
{
    return m_arguments.value(position, fallback);
}

std::optional<int> Reply::decimal(qsizetype position) const
{
    const QString &digits = text(position);
    bool ok = false;
    const int value = digits.toInt(&ok);
    // toInt() also takes a sign or leading space, so the first character must be a digit: "12"
    // gives 12, "-12" and "+12" give nothing. Testing ok first keeps front() off an empty text.
    return ok && digits.front().isDigit() ? std::optional(value) : std::nullopt;
}

std::optional<quint32> Reply::optionalHex(qsizetype position) const
{
    return readHex(text(position));
}

QString Reply::hexAsDecimalText(qsizetype position) const
{
    const std::optional<quint64> value = readHex(text(position));
    return value ? QString::number(*value) : QString();
}

QStringList Reply::list(qsizetype position) const
{
    QString items = text(position);
    // "[]" must give no items, where splitting what is left of it would give one empty item.
    if (items.size() <= 2)
        return {};
    removeFirst(items, '[');
    removeFirst(items, ']');
    return split(items, ",");
}

QList<quint32> Reply::hexList(qsizetype position) const
{
    QList<quint32> values;
    for (const QString &item : list(position))
        values.append(hexValue(item));
    return values;
}

Bytes Reply::bytes(qsizetype position) const
{
    const QList<quint32> values = hexList(position);
    return {values.begin(), values.end()};
}

int Reply::id(qsizetype position) const
{
    return recordId(hex(position));
}

QList<int> Reply::ids(qsizetype position) const
{
    QList<int> distinct;
    QSet<int> seen;
    for (const quint32 value : hexList(position)) {
        // Keeps the first of equal ids and their order: 2, 1, 2 gives 2, 1.
        if (const int id = recordId(value); !seen.contains(id)) {
            seen.insert(id);
            distinct.append(id);
        }
    }
    return distinct;
}

quint32 Reply::hexValue(QStringView digits)
{
    return quint32(readHex(digits).value_or(0));
}

void Reply::checkItemCount(qsizetype count)
{
    if (count > MOST_ITEMS)
        throw Unreadable("A list is too long");
}

QStringList Reply::split(const QString &text, const QString &separator)
{
    // Two separators make three items, hence the one more. Counting comes first, so that too long
    // a list is never built.
    checkItemCount(text.count(separator) + 1);
    return text.split(separator);
}

// Commas and brackets inside strings count too, so the estimate may be too high but never too low.
QJsonDocument Reply::parseJson(QStringView text, QJsonParseError *error)
{
    // Every value but the outermost follows one of these.
    if (text.count(u',') + text.count(u'[') + text.count(u'{') > MOST_JSON_VALUES)
        throw Unreadable("The JSON text has too many values");
    return QJsonDocument::fromJson(text.toUtf8(), error);
}

std::optional<QJsonObject> Reply::parseObject(QStringView text, const char *complaint)
{
    QJsonParseError error;
    const QJsonDocument document = parseJson(text, &error);
    if (document.isObject())
        return document.object();
    // A null document means that parsing failed, and the error tells why; otherwise the text was
    // valid JSON of another kind, such as an array.
    qCWarning(trace).noquote() << complaint << (document.isNull() ? error.errorString() : "not an object");
    return std::nullopt;
}

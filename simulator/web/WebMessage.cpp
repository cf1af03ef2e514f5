/*
 * Decodes query and form fields and builds the common kinds of response. Queries and form bodies
 * share decodeFields(), so both follow the same rules.
 */
#include "simulator/web/WebMessage.h"

#include <QJsonDocument>
#include <QUrl>

namespace sim {

namespace {

Fields decodeFields(const QByteArray &encoded)
{
    // The plus signs go first, so that an encoded %2B survives as a real plus.
    const auto decode = [](QByteArray text) { return QUrl::fromPercentEncoding(text.replace('+', ' ')); };
    Fields fields;
    // Splitting before decoding keeps encoded separators inside a value: a=x%26y gives x&y. Pairs
    // without a name or an equals sign are skipped, and a repeated name keeps its last value.
    for (const QByteArray &pair : encoded.split('&')) {
        if (const qsizetype sign = pair.indexOf('='); sign > 0)
            fields.insert(decode(pair.first(sign)), decode(pair.sliced(sign + 1)));
    }
    return fields;
}

} // namespace

Fields WebRequest::queryFields() const
{
    return decodeFields(query);
}

Fields WebRequest::formFields() const
{
    return decodeFields(body);
}

WebResponse WebResponse::json(const QJsonObject &object)
{
    return {.contentType = "application/json", .body = QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

WebResponse WebResponse::file(const QString &name, const QByteArray &content)
{
    static const QMap<QString, QByteArray> TYPES{
        {"jpg", "image/jpeg"}, {"json", "application/json"}, {"xml", "application/xml"}};
    return {.contentType = TYPES.value(name.section('.', -1), "application/octet-stream"), .body = content};
}

WebResponse WebResponse::notFound()
{
    return {.status = 404, .body = "Not found"};
}

} // namespace sim

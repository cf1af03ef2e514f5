/*
 * Converts the service's JSON into users and connections and builds the JSON text that a
 * synchronization sends. The readers accept loose input: `text` and `integer` take strings and
 * numbers alike and give none for what they can't use, and the record functions put defaults in
 * its place. `connection` and `synchronizeRecord` use the same field names, so a change to one
 * usually concerns the other.
 */
#include "shared/controllers/cloud/CloudRecords.h"

#include "platform/Clock.h"
#include "platform/Digest.h"
#include "platform/Numbers.h"
#include "platform/PeerText.h"
#include "shared/Settings.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <utility>

namespace CloudRecords {

namespace {

// None becomes a JSON null, so the field stays in the record instead of being left out.
template<typename T>
QJsonValue orNull(const std::optional<T> &value)
{
    return value ? QJsonValue(*value) : QJsonValue();
}

QString textOrEmpty(const QJsonValue &value)
{
    return text(value).value_or(QString());
}

// A number is taken as it is, a text is parsed, and anything unusable counts as 0.
double timestamp(const QJsonValue &value)
{
    return value.isDouble() ? value.toDouble() : wholeNumber(value.toString()).value_or(0);
}

} // namespace

CloudUser user(const QJsonObject &record)
{
    return {._id = textOrEmpty(record["_id"]),
            .name = textOrEmpty(record["name"]),
            .lastname = textOrEmpty(record["lastname"]),
            .email = textOrEmpty(record["email"]),
            .tempfmt = textOrEmpty(record["tempfmt"])};
}

Connection connection(const QJsonObject &record, const std::optional<QString> &userId)
{
    QString name = peerText(textOrEmpty(record["name"]));
    // A gateway without a usable name is called by type and id: type "hub" and hid "42" give "hub
    // 42".
    if (name.isEmpty())
        name = peerText(textOrEmpty(record["type"]) + ' ' + textOrEmpty(record["hid"]));
    const std::optional<QString> owner = text(record["_owner"]);

    // An absent client id or user port becomes -1, while other absent numbers stay none. Without a
    // password the digest of the default gateway password is used, so `Password` holds a digest
    // here and not the plain default.
    return {
        .ConnectionID = integer(record["inner_clientid"]).value_or(-1),
        .ConnectionCloudID = text(record["_id"]),
        .ConnectionName = name,
        .Hostname = text(record["x_ip"]),
        .Port = integer(record["x_port"]),
        .Password =
            text(record["password"]).value_or(sha1Text(Settings::Instance().defaultGatewayPassword())),
        .LocalHostName = text(record["ip"]),
        .LocalPort = integer(record["port"]),
        .HID = text(record["hid"]),
        .Timestamp = timestamp(record["last_changed_at"]),
        .UserID = owner ? owner : userId,
        .UserHost = text(record["user_ip"]),
        .UserPort = integer(record["user_port"]).value_or(-1),
    };
}

// Entries that aren't objects are skipped, and a reply without a `gateways` array gives an empty
// list.
QList<Connection> connections(const QJsonObject &reply, const std::optional<QString> &userId)
{
    QList<Connection> result;
    for (const QJsonValue record : reply["gateways"].toArray()) {
        if (record.isObject())
            result.append(connection(record.toObject(), userId));
    }
    return result;
}

QString synchronizeRecord(const Connection &connection, bool discovery)
{
    // Undoes the defaults of `connection` where they stand for an absent value: a `UserPort` of -1
    // goes out as null and is read back as -1.
    const QJsonObject record{
        {"ip", orNull(connection.LocalHostName)},
        {"port", orNull(connection.LocalPort)},
        {"x_ip", orNull(connection.Hostname)},
        {"x_port", orNull(connection.Port)},
        {"inner_clientid", connection.ConnectionID},
        {"hid", orNull(connection.HID)},
        {"cloud_id", orNull(connection.ConnectionCloudID)},
        {"name", connection.ConnectionName},
        {"password", connection.Password},
        {"last_changed_at", discovery ? Clock::now().toSecsSinceEpoch() : orNull(connection.Timestamp)},
        {"user_ip", orNull(connection.UserHost)},
        {"user_port", connection.UserPort == -1 ? QJsonValue() : connection.UserPort},
    };
    return QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact));
}

std::optional<QString> text(const QJsonValue &value)
{
    // Booleans, nulls, arrays and objects give none, but an empty string is a text and stays one.
    if (!value.isString() && !value.isDouble())
        return std::nullopt;
    return value.toVariant().toString();
}

std::optional<int> integer(const QJsonValue &value)
{
    const std::optional<qint64> number = leadingInteger(textOrEmpty(value));
    // Numbers outside the range of `int` give none instead of wrapping round: 3000000000 exceeds
    // the 32-bit limit of 2147483647.
    if (!number || !std::in_range<int>(*number))
        return std::nullopt;
    return int(*number);
}

QString message(const QJsonObject &reply, const QString &fallback)
{
    // Only one of the two readings yields something: a plain text has no fields to loop over, and
    // an object has no text.
    QString result = textOrEmpty(reply["message"]);
    const QJsonObject complaints = reply["message"].toObject();
    for (const QString &field : complaints.keys())
        result += field + ':' + textOrEmpty(complaints[field][0]) + '\n';
    return result.isEmpty() ? fallback : result;
}

} // namespace CloudRecords

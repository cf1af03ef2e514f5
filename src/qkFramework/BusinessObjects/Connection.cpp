/*
 * Converts a connection to and from its stored JSON object. Both directions walk the same list in
 * visitProperties, so a field's key is the same for reading and writing. The read and written
 * overloads handle plain and optional fields, with JSON null standing for an optional without a
 * value.
 */
#include "qkFramework/BusinessObjects/Connection.h"

namespace {

// Record is deduced as const when writing and as mutable when reading, so one list serves both. A
// field missing here would not be stored, and a changed key would no longer find values already
// saved.
template<typename Record, typename Visit>
void visitProperties(Record &connection, Visit visit)
{
    visit("ConnectionID", connection.ConnectionID);
    visit("ConnectionCloudID", connection.ConnectionCloudID);
    visit("ConnectionName", connection.ConnectionName);
    visit("Hostname", connection.Hostname);
    visit("Port", connection.Port);
    visit("SecureConnection", connection.SecureConnection);
    visit("Username", connection.Username);
    visit("Password", connection.Password);
    visit("CommunicationTime", connection.CommunicationTime);
    visit("Theme", connection.Theme);
    visit("DefaultConnection", connection.DefaultConnection);
    visit("Remember", connection.Remember);
    visit("LocalHostName", connection.LocalHostName);
    visit("LocalPort", connection.LocalPort);
    visit("HID", connection.HID);
    visit("Timestamp", connection.Timestamp);
    visit("UserID", connection.UserID);
    visit("Reachable", connection.Reachable);
    visit("UserHost", connection.UserHost);
    visit("UserPort", connection.UserPort);
    visit("LocalConnectionActive", connection.LocalConnectionActive);
    visit("CloudConnectionActive", connection.CloudConnectionActive);
    visit("OwnName", connection.OwnName);
}

template<typename Value>
void read(const QJsonValue &stored, Value &field)
{
    // A missing value becomes an invalid QVariant, which gives the type's empty value: 0, false or
    // an empty string. The variant also converts between types, so the string "80" read into an
    // int gives 80.
    field = stored.toVariant().value<Value>();
}

template<typename Value>
void read(const QJsonValue &stored, std::optional<Value> &field)
{
    // Null and missing both give none, while a stored "" or 0 stays a value. emplace supplies the
    // plain field that the other overload then fills.
    if (stored.isNull() || stored.isUndefined())
        field.reset();
    else
        read(stored, field.emplace());
}

template<typename Value>
QJsonValue written(const Value &field)
{
    return field;
}

template<typename Value>
QJsonValue written(const std::optional<Value> &field)
{
    // None is written as an explicit null, so the key is still present in the object.
    return field ? QJsonValue(*field) : QJsonValue();
}

} // namespace

void Connection::setUsername(const QString &name)
{
    Username = name.isEmpty() ? DEFAULT_USERNAME : name;
}

void Connection::setCommunicationTime(double milliseconds)
{
    CommunicationTime = milliseconds == 0 ? DEFAULT_COMMUNICATION_TIME : milliseconds;
}

Connection Connection::fromStorageObject(const QJsonObject &stored)
{
    Connection connection;
    // Bypasses the setters and overwrites the defaults of the new record. Without their keys,
    // UserPort becomes 0 rather than -1, Username empty rather than "Admin", and Timestamp none
    // rather than 0.
    visitProperties(connection, [&](const char *name, auto &field) { read(stored.value(name), field); });
    return connection;
}

QJsonObject Connection::toStorageObject() const
{
    QJsonObject stored;
    visitProperties(*this, [&](const char *name, const auto &field) { stored.insert(name, written(field)); });
    return stored;
}

#pragma once

#include "shared/controllers/cloud/CloudAccountData.h"

#include <QJsonObject>

/// Translates between the cloud account service's JSON and the app's records.
namespace CloudRecords {

CloudUser user(const QJsonObject &record);

/// `userId` owns the gateway when the record names no owner.
Connection connection(const QJsonObject &record, const std::optional<QString> &userId = std::nullopt);
/// One for each of the reply's `gateways`.
QList<Connection> connections(const QJsonObject &reply, const std::optional<QString> &userId = std::nullopt);

/// A gateway that was just discovered counts as changed now.
QString synchronizeRecord(const Connection &connection, bool discovery);

/// A text or number as text; none for anything else.
std::optional<QString> text(const QJsonValue &value);
/// The decimal integer that a text or number starts with.
std::optional<int> integer(const QJsonValue &value);

/// The reply's `message`, or `fallback` when it has none. A message that lists complaints by field gives
/// a line for each field.
QString message(const QJsonObject &reply, const QString &fallback = {});

} // namespace CloudRecords

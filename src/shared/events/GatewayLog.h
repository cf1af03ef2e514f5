#pragma once

#include "qkFramework/BusinessObjects/Log.h"

#include <QJsonObject>
#include <QList>

#include <variant>

/// The gateway's log: as JSON from newer gateways, as records from older ones.
using GatewayLog = std::variant<QJsonObject, QList<Log>>;

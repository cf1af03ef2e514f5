#pragma once

#include "simulator/gateway/Home.h"

#include <QJsonObject>

namespace sim {

/// One page of the log, counted from the newest record.
QJsonObject jsonLog(const QList<LogRecord> &log, qsizetype start, qsizetype count);

/// The whole log as early firmware gives it: a header line, then one line a record.
QString textLog(const QList<LogRecord> &log);

} // namespace sim

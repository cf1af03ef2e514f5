#include "simulator/gateway/LogFormats.h"

#include <QJsonArray>

namespace sim {

QJsonObject jsonLog(const QList<LogRecord> &log, qsizetype start, qsizetype count)
{
    QJsonArray values;
    for (const LogRecord &record : QList<LogRecord>(log.rbegin(), log.rend()).mid(start, count)) {
        values.append(QJsonObject{{"id", record.id},
                                  {"type", int(record.severity)},
                                  {"title", record.title},
                                  {"description", record.description},
                                  {"timestamp", record.time.toSecsSinceEpoch()},
                                  {"read", int(record.read)}});
    }
    return {{"qty", log.size()}, {"values", values}};
}

QString textLog(const QList<LogRecord> &log)
{
    QStringList lines{R"("id"^^"type"^^"title"^^"description"^^"date")"};
    for (const LogRecord &record : log) {
        lines.append(QString(R"(%1^^%2^^"%3"^^"%4"^^%5)")
                         .arg(QString::number(record.id), QString::number(int(record.severity)), record.title,
                              record.description, QString::number(record.time.toSecsSinceEpoch())));
    }
    return lines.join('\n');
}

} // namespace sim

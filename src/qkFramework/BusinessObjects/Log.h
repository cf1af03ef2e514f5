#pragma once

#include <QDateTime>
#include <QString>

/// An entry of the gateway's log.
struct Log
{
    int id = 0;
    int type = 0; ///< The severity, as the gateway numbers it.
    QString title;
    QString description;
    QDateTime date;
    bool opened = false;

    bool operator==(const Log &) const = default;
};

/// Newer gateways give their log as JSON, older ones as text.
enum class LogFormat { Text, Json };

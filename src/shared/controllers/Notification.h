#pragma once

#include <QString>

/// An entry of the notifications drawer. Times are in milliseconds, dates since 1970.
struct Notification
{
    static constexpr int NO_TYPE = -1;
    static constexpr int NOTICE = 5;
    static constexpr int NO_LOG_ID = -1;
    // Values of `ended_date`
    static constexpr qint64 UNTIMED = -1;
    static constexpr qint64 RUNNING = 0;

    int id = 0;
    QString description;
    int type = NO_TYPE; ///< The severity, 0 to 8.
    qint64 date_added = 0;
    qint64 lifetime = 0;
    qint64 inner_time = 0; ///< How much of the lifetime has passed.
    qint64 ended_date = UNTIMED;
    bool read = false;
    int log_id = NO_LOG_ID;

    qint64 timeLeft() const { return lifetime - inner_time; }

    bool operator==(const Notification &) const = default;
};

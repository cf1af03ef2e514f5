/*
 * Puts strings in quotes so that an empty one can be seen, prints byte arrays and variants as
 * QDebug does, and lets a QString be streamed into an expectation's message.
 */
#pragma once

#include <QDebug>
#include <QString>
#include <QVariant>

#include <ostream>

// How GoogleTest shows Qt's values when an expectation fails.

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << QDebug::toString(bytes).toStdString();
}

inline void PrintTo(const QVariant &value, std::ostream *out)
{
    *out << QDebug::toString(value).toStdString();
}

inline std::ostream &operator<<(std::ostream &out, const QString &text)
{
    return out << text.toStdString();
}

#pragma once

#include "platform/Xml.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

/// The values that a processor's `data` element of the model reference offers.
struct ValueRange
{
    struct Entry
    {
        QVariant key; ///< An `int` or a text.
        QString display;

        bool operator==(const Entry &) const = default;
    };

    QList<Entry> array;
    qint64 min = 0;
    qint64 max = 10; ///< The last index of `array`; only a "MinMax" range has its greatest value here.
    int step = 1;
    int base_step = 1; ///< The distance between two values.
    QString format;    ///< The unit shown behind a value.
    QString measure_unit = "C";

    /// None for a null element.
    static std::optional<ValueRange> parse(const XmlElement &data);

    /// The first entry with that key. Keys compare as numbers where they can: 128, "128" and "0x80" agree.
    std::optional<qsizetype> indexOf(const QVariant &key) const;

    /// The text of the last entry with that key, or else the number, and then the unit.
    QString label(int value) const;

    bool operator==(const ValueRange &) const = default;
};

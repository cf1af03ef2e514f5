/*
 * Turns the `data` element of a processor's model into a list of keys with display texts, and
 * looks entries up in it. `parse` picks one of three readers by the `type` attribute; an unknown
 * type keeps the defaults and an empty list. Lookups all go through `sameKey`, so that numeric
 * keys match however they are written.
 */
#include "shared/processors/ValueRange.h"

#include "platform/Numbers.h"
#include "shared/processors/ProcessorTypes.h"

#include <algorithm>
#include <limits>

namespace {

/// The model reference may come from the network, and no list that a person picks from is longer.
constexpr qint64 MAX_ENTRIES = 65536;

int integerOf(const QString &text)
{
    using Limits = std::numeric_limits<int>;
    return int(std::clamp<qint64>(leadingInteger(text).value_or(0), Limits::min(), Limits::max()));
}

void readItems(ValueRange &range, const XmlElement &data)
{
    for (const XmlElement &item : data.children("item")) {
        const QString key = item.attribute("key");
        range.array.append({item.attribute("type") == "int" ? QVariant(integerOf(key)) : key, item.text()});
    }
    // An element without items leaves -1 here, not the default 10.
    range.max = range.array.size() - 1;
}

void readSteps(ValueRange &range, const XmlElement &data)
{
    range.min = integerOf(data.child("min").text());
    // A missing, zero or negative step counts as 1, since the loop below must move upwards.
    range.base_step = std::max(1, integerOf(data.child("step").text()));
    range.format = data.child("format").text();

    const qint64 last = integerOf(data.child("max").text());
    // Counting in 64 bits lets the value pass the `int` maximum and end the loop. With min 10, max
    // 30 and step 10 the entries are 10, 20 and 30, and `range.max` becomes 2.
    for (qint64 value = range.min; value <= last && range.array.size() < MAX_ENTRIES;
         value += range.base_step) {
        range.array.append({int(value), QString::number(value)});
    }
    range.max = range.array.size() - 1;
}

void readBounds(ValueRange &range, const XmlElement &data)
{
    range.min = integerOf(data.child("min").text());
    // Unlike the other numbers this one isn't held to `int`, so 4294967295 survives.
    range.max = quint32(leadingInteger(data.child("max").text()).value_or(0));
    range.format = data.child("format").text();
}

bool sameKey(const QVariant &a, const QVariant &b)
{
    const auto number = numberOf(a);
    return number ? number == numberOf(b) : a == b;
}

} // namespace

std::optional<ValueRange> ValueRange::parse(const XmlElement &data)
{
    if (!data)
        return std::nullopt;

    ValueRange range;
    const QString type = data.attribute("type");
    if (type == "Array")
        readItems(range, data);
    else if (type == "Range")
        readSteps(range, data);
    else if (type == "MinMax")
        readBounds(range, data);

    if (const XmlElement unit = data.child("measure_unit"))
        range.measure_unit = unit.text();
    return range;
}

std::optional<qsizetype> ValueRange::indexOf(const QVariant &key) const
{
    const auto found =
        std::find_if(array.begin(), array.end(), [&](const Entry &entry) { return sameKey(entry.key, key); });
    if (found == array.end())
        return std::nullopt;
    return found - array.begin();
}

QString ValueRange::label(int value) const
{
    // The search runs backwards, so of two entries with the same key the later one gives the text,
    // while `indexOf` finds the earlier.
    const auto found = std::find_if(array.rbegin(), array.rend(),
                                    [&](const Entry &entry) { return sameKey(entry.key, value); });
    return (found == array.rend() ? QString::number(value) : found->display) + format;
}

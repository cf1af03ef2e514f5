#include "shared/processors/ProcessorTypes.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::optional<double> ControlValue::number() const
{
    return numberOf(value);
}

std::optional<int> ControlValue::integer() const
{
    using Limits = std::numeric_limits<int>;
    const auto real = number();
    if (!real)
        return std::nullopt;
    return int(std::clamp<double>(*real, Limits::min(), Limits::max()));
}

std::optional<bool> flagOf(const QVariant &decoded)
{
    if (const auto reading = held<SensorReading>(decoded))
        return reading->value;
    return held<bool>(decoded);
}

std::optional<double> numberOf(const QVariant &value)
{
    if (const auto text = held<QString>(value)) {
        if (text->startsWith("0x", Qt::CaseInsensitive))
            return wholeInteger(*text, 16);
        return wholeNumber(*text);
    }
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(number))
        return std::nullopt;
    return number;
}

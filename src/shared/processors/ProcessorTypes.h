#pragma once

#include "shared/processors/Payload.h"

#include <QString>
#include <QVariant>

#include <optional>

/// The comparison that an editor offers for a condition.
enum class Comparison { STATE_GREATER, STATE_LESS };

/// What a control or an editor hands to a processor: for a change, a condition, an effect or a scene.
/// All of it is optional; an empty one asks for the processor's default.
struct ControlValue
{
    /// A token ("on_val"), a number, a key of the value range, or a struct of the processor's own.
    QVariant value;
    std::optional<Comparison> comparison;
    QString context;         ///< Which of its values is meant, for a processor that has several.
    std::optional<int> ramp; ///< The ramp position of a scene responder.

    /// `value` as a finite number, also when it is a decimal or "0x" text.
    std::optional<double> number() const;

    /// The integer part of `number()`, held within 32 bits.
    std::optional<int> integer() const;

    /// Whether `value` is that token.
    bool is(const char *token) const { return value.toString() == QLatin1String(token); }

    bool operator==(const ControlValue &) const = default;
};

/// What a read is about; empty for the processor's main state.
struct ReadRequest
{
    QString context;
    QVariant argument; ///< What the context needs: a zone, a timer set.
    std::optional<QString> cache_prefix;
    bool requested_from_update = false; ///< This is the automatic read after a change.

    bool operator==(const ReadRequest &) const = default;
};

/// What a processor reads out of a condition, an effect or a scene member.
struct RecordState
{
    bool active = false; ///< The record is this processor's.
    QVariant value;      ///< Invalid when the record holds none.
    std::optional<Comparison> comparison;
    QString context;
    std::optional<int> ramp;
    QString format;                ///< The unit shown behind the value.
    std::optional<bool> temp_type; ///< Set for temperatures only: true for Fahrenheit.
    QString display;               ///< The name of the value, where that is one of a list.
    QVariant detail;               ///< What only the control of that processor reads.

    /// The value that writes this state again.
    ControlValue asValue() const { return {value, comparison, context, ramp}; }

    bool operator==(const RecordState &) const = default;
};

/// What the scene editors copy into a controller or a responder when an entry is chosen.
struct SceneTarget
{
    int ep = 0;
    int cluster = 0;
    Bytes array; ///< A responder's state bytes.

    bool operator==(const SceneTarget &) const = default;
};

/// One choice that an editor offers.
struct StateEntry
{
    QString name;
    ControlValue data; ///< Handed back to the processor when the entry is chosen.
    SceneTarget scene;
    bool component = false; ///< The component's control is shown to edit the value.
    bool active = false;    ///< The record holds this choice now.
    bool exclude_comp_name = false;
    bool exclude_vp_name = false;

    bool operator==(const StateEntry &) const = default;
};

using StateEntries = QList<StateEntry>;

/// A processor's share of the sentence that describes a record.
struct Summary
{
    QString text;
    bool active = false;
    bool include_device_name = true;
    bool custom_endpoint = false; ///< It applies whatever the scene controller's endpoint.

    bool operator==(const Summary &) const = default;
};

/// How the device's row in a list should look.
struct DisplayHints
{
    QString icon; ///< Shown instead of the device's picture.
    std::optional<quint32> glow_color;
    double glow_strength = 0;
    std::optional<int> desc3_font;
    bool disable_components = false;

    bool operator==(const DisplayHints &) const = default;
};

/// The decoded value of a two-state sensor that runs on a battery.
struct SensorReading
{
    bool value = false;  ///< Open, wet, movement, alarm.
    bool battery = true; ///< The battery is fine.

    bool operator==(const SensorReading &) const = default;
};

/// The on/off in a decoded value, be that a plain `bool` or a `SensorReading`; none for anything else.
std::optional<bool> flagOf(const QVariant &decoded);

/// A value of any kind as a finite number; texts may be decimal or "0x" hexadecimal.
std::optional<double> numberOf(const QVariant &value);

/// The `T` that a variant holds; none when it holds anything else.
template<typename T>
std::optional<T> held(const QVariant &variant)
{
    if (variant.metaType() != QMetaType::fromType<T>())
        return std::nullopt;
    return variant.value<T>();
}

/// A variant that is invalid for none, as a decoder's result is.
template<typename T>
QVariant variantOf(const std::optional<T> &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

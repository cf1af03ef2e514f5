#pragma once

#include "platform/Xml.h"

#include <QVariant>

#include <chrono>
#include <optional>

/// What a meter has told of its scale and formatting, kept between runs.
class MeterSettings
{
public:
    static constexpr std::chrono::seconds LIFETIME = std::chrono::days(30);

    // Each is the start of a key.
    static constexpr auto POWER_DIGITS = "fractional1_";
    static constexpr auto POWER_SUPPRESSION = "supress1_";
    static constexpr auto ENERGY_DIGITS = "fractional2_";
    static constexpr auto ENERGY_SUPPRESSION = "supress2_";
    static constexpr auto MULTIPLIER = "multiplier_";
    static constexpr auto DIVISOR = "divisor_";

    MeterSettings(int clusterId, quint32 deviceAddress);

    // These give what is stored, whatever its age.
    std::optional<int> digits(const char *setting) const;
    std::optional<quint32> factor(const char *setting) const; ///< None for 0 too.

    void save(const char *setting, const QVariant &value) const;

    /// Every setting is stored, and none has outlived its lifetime.
    bool areFresh() const;

    /// A factor that a processor's model data gives: "multiplier" or "divisor".
    static std::optional<quint32> modelFactor(const XmlElement &data, const char *name);

private:
    QString m_keyEnd;
};

/// With exactly that many fraction digits, in the user's locale.
QString fixedText(double value, int digits);

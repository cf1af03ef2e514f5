#include "shared/processors/energy/MeterSettings.h"

#include "platform/Numbers.h"
#include "shared/controllers/PersistenceController.h"

#include <QLocale>

#include <algorithm>
#include <array>

MeterSettings::MeterSettings(int clusterId, quint32 deviceAddress)
    : m_keyEnd(QString::number(clusterId) + QString::number(deviceAddress))
{}

std::optional<int> MeterSettings::digits(const char *setting) const
{
    const QVariant stored = PersistenceController::Instance().load(setting + m_keyEnd);
    return stored.isValid() ? std::optional(stored.toInt()) : std::nullopt;
}

std::optional<quint32> MeterSettings::factor(const char *setting) const
{
    const quint32 stored = PersistenceController::Instance().load(setting + m_keyEnd).toUInt();
    return stored != 0 ? std::optional(stored) : std::nullopt;
}

void MeterSettings::save(const char *setting, const QVariant &value) const
{
    PersistenceController::Instance().save(setting + m_keyEnd, value, LIFETIME);
}

bool MeterSettings::areFresh() const
{
    constexpr std::array ALL{POWER_DIGITS,       POWER_SUPPRESSION, ENERGY_DIGITS,
                             ENERGY_SUPPRESSION, MULTIPLIER,        DIVISOR};
    return std::ranges::none_of(ALL, [this](const char *setting) {
        return PersistenceController::Instance().isOldObject(setting + m_keyEnd);
    });
}

std::optional<quint32> MeterSettings::modelFactor(const XmlElement &data, const char *name)
{
    const auto factor = leadingInteger(data.child(name).text());
    return factor ? std::optional(quint32(*factor)) : std::nullopt;
}

QString fixedText(double value, int digits)
{
    return QLocale().toString(value, 'f', digits);
}

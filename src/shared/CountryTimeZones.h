#pragma once

#include <QStringList>

#include <optional>

/// The time zone ids of a two-letter country code; none for a code that isn't listed.
std::optional<QStringList> timeZonesOfCountry(const QString &countryCode);

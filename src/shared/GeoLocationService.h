#pragma once

#include "platform/EventSource.h"

#include <QStringList>

#include <optional>

/// One look-up of a city or postal code: first its time zone, then its coordinates and country.
/// Destroying it, also from a handler, ends the look-up.
class GeoLocationService : public EventSource
{
public:
    /// Both services have answered. Results that their answers didn't give are none.
    static constexpr Event<> COUNTRY_RECEIVED{"country_received"};
    /// A request failed, and `COUNTRY_RECEIVED` will not come.
    static constexpr Event<> LOOKUP_FAILED{"lookup_failed"};

    void loadCountryName(const QString &city);

    /// Empty when the sun-times service reported a failure.
    const std::optional<QString> &TimezoneText() const { return m_timezoneText; }
    const std::optional<QString> &CountryLongName() const { return m_place.countryLongName; }
    const std::optional<QString> &CountryShortName() const { return m_place.countryShortName; }
    const std::optional<QString> &Latitude() const { return m_place.latitude; }
    const std::optional<QString> &Longitude() const { return m_place.longitude; }

    /// The time zone ids of a two-letter country code; none for a code that isn't listed.
    static std::optional<QStringList> returnFilteredList(const QString &countryCode);

private:
    struct Place
    {
        std::optional<QString> latitude;
        std::optional<QString> longitude;
        std::optional<QString> countryLongName;
        std::optional<QString> countryShortName;
    };

    void request(const QByteArray &pathAndQuery, void (GeoLocationService::*read)(const QByteArray &));
    void readSunTimes(const QByteArray &reply);
    void readGeocoding(const QByteArray &reply);

    QString m_city;
    std::optional<QString> m_timezoneText;
    Place m_place;
};

/*
 * Declares the place table and the two look-ups that read it. Both are const and share one private
 * search, so a place added to the public list is known to both at once.
 */
#pragma once

#include "simulator/web/WebMessage.h"

#include <QList>

namespace sim {

struct Place
{
    QString city;
    // Compared exactly, while the city ignores case. It must not be empty, or an empty search
    // would find this place.
    QString postalCode;
    QString country;
    QString countryCode;
    // In degrees, north and east positive; the sun-time formulas rely on these signs.
    double latitude = 0;
    double longitude = 0;
    // East positive and the same all year, without daylight saving time.
    int minutesAheadOfUtc = 0;
};

/// The sun-times and geocoding look-ups, which know a handful of cities by name or postal code.
class LocationService
{
public:
    QList<Place> places{
        {"New York", "10001", "United States", "US", 40.7128, -74.0060, -300},
        {"Boston", "02108", "United States", "US", 42.3601, -71.0589, -300},
        {"Chicago", "60601", "United States", "US", 41.8781, -87.6298, -360},
        {"Denver", "80202", "United States", "US", 39.7392, -104.9903, -420},
        {"Salt Lake City", "84101", "United States", "US", 40.7608, -111.8910, -420},
        {"Los Angeles", "90012", "United States", "US", 34.0522, -118.2437, -480},
        {"São Paulo", "01001-000", "Brazil", "BR", -23.5505, -46.6333, -180},
        {"London", "WC2N 5DU", "United Kingdom", "GB", 51.5074, -0.1278, 0},
        {"Paris", "75001", "France", "FR", 48.8566, 2.3522, 60},
        {"Berlin", "10115", "Germany", "DE", 52.5200, 13.4050, 60},
        {"Łódź", "90-001", "Poland", "PL", 51.7592, 19.4560, 60},
        {"Mumbai", "400001", "India", "IN", 19.0760, 72.8777, 330},
        {"Tokyo", "100-0001", "Japan", "JP", 35.6762, 139.6503, 540},
        {"Sydney", "2000", "Australia", "AU", -33.8688, 151.2093, 600},
    };

    /// Sunrise, sunset and the time zone, west positive as gateways report it: "06:14,17:58,+05:00".
    WebResponse sunTimes(const WebRequest &request) const;
    WebResponse geocode(const WebRequest &request) const;

private:
    // Returns null for an unknown place. The pointer leads into the list and holds only until that
    // changes.
    const Place *find(const WebRequest &request) const;
};

} // namespace sim

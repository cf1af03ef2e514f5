#include "shared/GeoLocationService.h"

#include "platform/Http.h"
#include "platform/Xml.h"
#include "shared/CountryTimeZones.h"
#include "shared/Settings.h"

#include <QRegularExpression>

namespace {

/// What an address may hold as it is, but for "&", "#" and "=", which would end the query value.
constexpr char ADDRESS_MARKS[] = "!*'();/?:@+$,";

/// Callers may have escaped the city, and their escapes pass.
QByteArray sunTimesValue(QString city)
{
    static const QRegularExpression ENCODED_ESCAPE("%25(?=[0-9A-Fa-f]{2})");
    QString value = QString::fromLatin1(QUrl::toPercentEncoding(city.replace(' ', '+'), ADDRESS_MARKS));
    return value.replace(ENCODED_ESCAPE, "%").toLatin1();
}

XmlElement firstCoordinate(const XmlElement &document, const char *name)
{
    for (const XmlElement &result : document.children("result")) {
        if (const XmlElement coordinate = result.child("geometry").child("location").child(name))
            return coordinate;
    }
    return {};
}

XmlElement lastCountry(const XmlElement &document)
{
    const auto namesCountry = [](const XmlElement &type) { return type.text() == u"country"; };
    XmlElement country;
    for (const XmlElement &result : document.children("result")) {
        for (const XmlElement &component : result.descendants("address_component")) {
            if (std::ranges::any_of(component.descendants("type"), namesCountry))
                country = component;
        }
    }
    return country;
}

} // namespace

void GeoLocationService::loadCountryName(const QString &city)
{
    m_city = city;
    request("getsunsetsunrise_tz_APP.php?location=" + sunTimesValue(city), &GeoLocationService::readSunTimes);
}

std::optional<QStringList> GeoLocationService::returnFilteredList(const QString &countryCode)
{
    return timeZonesOfCountry(countryCode);
}

void GeoLocationService::request(const QByteArray &pathAndQuery,
                                 void (GeoLocationService::*read)(const QByteArray &))
{
    const QUrl url(Settings::Instance().applicationServer() + QString::fromLatin1(pathAndQuery));
    HttpClient::Instance().send({.url = url}, this, [this, read](const HttpResponse &response) {
        if (response.ok())
            (this->*read)(response.body);
        else
            raise(LOOKUP_FAILED);
    });
}

void GeoLocationService::readSunTimes(const QByteArray &reply)
{
    request("geolocation_service.php?city=" + QUrl::toPercentEncoding(m_city, ADDRESS_MARKS),
            &GeoLocationService::readGeocoding);

    QString zone = reply.contains("thrown") ? QString() : QString::fromUtf8(reply).section(',', 2, 2);
    m_timezoneText = zone.remove('\t').remove('\n').remove('\r');
}

void GeoLocationService::readGeocoding(const QByteArray &reply)
{
    const XmlElement document = XmlElement::parse(reply);
    const XmlElement latitude = firstCoordinate(document, "lat");
    const XmlElement longitude = firstCoordinate(document, "lng");

    m_place = {};
    if (latitude && longitude) {
        m_place.latitude = latitude.text();
        m_place.longitude = longitude.text();
        if (const XmlElement country = lastCountry(document)) {
            m_place.countryLongName = country.child("long_name").text();
            m_place.countryShortName = country.child("short_name").text();
        }
    }
    raise(COUNTRY_RECEIVED);
}

/*
 * Looks up cities with two simulated web services, one for the time zone and one for coordinates
 * and country, and checks what is kept from their answers. Each look-up ends in one of two events:
 * received, even if the answers could not be read, or failed. lookUp() settles the clock, so
 * results can be read right after it, but a silent service takes further time to be given up.
 */
#include "shared/GeoLocationService.h"

#include "shared/WebFixture.h"

namespace {

class GeoLocation : public WebFixture
{
protected:
    void lookUp(const QString &city)
    {
        service.loadCountryName(city);
        clock.settle();
    }

    GeoLocationService service;
    // The logs are declared after the service, so they are destroyed before the object they listen
    // to.
    EventLog<void> received{service, GeoLocationService::COUNTRY_RECEIVED};
    EventLog<void> failed{service, GeoLocationService::LOOKUP_FAILED};
};

TEST_F(GeoLocation, FindsZoneCoordinatesAndCountry)
{
    lookUp("Salt Lake City");
    EXPECT_EQ(received.count(), 1);
    // The sign counts hours west of Greenwich as positive, so Salt Lake City has +07:00 and not
    // -07:00.
    EXPECT_EQ(service.TimezoneText(), "+07:00");
    EXPECT_EQ(service.Latitude(), "40.7608");
    EXPECT_EQ(service.Longitude(), "-111.8910");
    EXPECT_EQ(service.CountryLongName(), "United States");
    EXPECT_EQ(service.CountryShortName(), "US");
}

TEST_F(GeoLocation, EncodesTheCityForEachService)
{
    // The time zone service gets spaces as + and keeps valid escapes such as %20 or %F3, encoding
    // only a % that starts none, as in %u. The geocoder gets spaces as %20 and each % as %25, so
    // New%20York becomes New%2520York. Both encode other characters as UTF-8.
    const struct
    {
        const char *city, *location, *geocoded, *zone;
    } cases[] = {
        {"Salt Lake City", "Salt+Lake+City", "Salt%20Lake%20City", "+07:00"},
        {"New%20York", "New%20York", "New%2520York", "+05:00"},
        {"São Paulo", "S%C3%A3o+Paulo", "S%C3%A3o%20Paulo", "+03:00"},
        {"%u0141%F3d%u017A", "%25u0141%F3d%25u017A", "%25u0141%25F3d%25u017A", "-01:00"},
        {"a&b=c#d,e", "a%26b%3Dc%23d,e", "a%26b%3Dc%23d,e", ""},
    };
    for (const auto &[city, location, geocoded, zone] : cases) {
        lookUp(city);
        EXPECT_EQ(web().requests(Web::SUN_TIMES).last().query, QByteArray("location=") + location);
        EXPECT_EQ(web().requests(Web::GEOLOCATION).last().query, QByteArray("city=") + geocoded);
        EXPECT_EQ(service.TimezoneText(), zone);
        // A latitude is expected exactly where the table names a zone, which the last place does
        // not have.
        EXPECT_EQ(service.Latitude().has_value(), *zone != '\0') << city;
    }
}

TEST_F(GeoLocation, TakesTheFirstCoordinatesAndTheLastCountry)
{
    // The country type comes second in its list, so looking at the first type alone would miss it.
    const auto result = [](const QByteArray &number, const QByteArray &country) {
        return "<result><address_component><long_name>" + country
               + "</long_name><type>political</type><type>country</type></"
                 "address_component><geometry><location><lat>"
               + number + "</lat><lng>-" + number + "</lng></location></geometry></result>";
    };
    web().serve(Web::GEOLOCATION, "<r>" + result("1.50", "First") + result("2", "Last") + "</r>");
    // The zone is the third comma-separated field, without the tab and line break around it.
    web().serve(Web::SUN_TIMES, "a,b,\t+02:00\r\n,d");
    lookUp("Anywhere");
    EXPECT_EQ(service.TimezoneText(), "+02:00");
    EXPECT_EQ(service.Latitude(), "1.50");
    EXPECT_EQ(service.CountryLongName(), "Last");

    // Garbled answers still end in the received event, and they must clear what the previous
    // look-up found.
    web().setFault("/", Web::Fault::Garbled);
    lookUp("Anywhere");
    EXPECT_EQ(received.count(), 2);
    EXPECT_EQ(service.TimezoneText(), "");
    EXPECT_FALSE(service.Latitude() || service.Longitude() || service.CountryLongName());
}

TEST_F(GeoLocation, AFailedOrSilentStepEndsTheLookUp)
{
    for (const char *step : {Web::GEOLOCATION, Web::SUN_TIMES}) {
        for (const auto fault : {Web::Fault::Failing, Web::Fault::Silent}) {
            failed.clear();
            web().setFault(step, fault);
            lookUp("Paris");
            // A silent service is given up within these 30 seconds, while a failing one needs no
            // wait. Either way the look-up reports a single failure.
            clock.advance(30s);
            EXPECT_EQ(failed.count(), 1);
        }
    }
    restart({{"servers/application", ""}});
    lookUp("Paris");
    // One failure is left from the last round; the look-up after the restart adds the second.
    EXPECT_EQ(failed.count(), 2);
    EXPECT_TRUE(received.isEmpty());
}

TEST(CountryTimeZones, TellsAnEmptyEntryFromAMissingOne)
{
    const QStringList unitedStates = GeoLocationService::returnFilteredList("US").value();
    EXPECT_EQ(unitedStates.size(), 30);
    EXPECT_EQ(unitedStates.first(), "America/New_York");
    // AC is listed without zones and gives an empty list, whereas SS is not listed and gives no
    // value. Callers have to check for the value first.
    EXPECT_EQ(GeoLocationService::returnFilteredList("AC"), QStringList());
    EXPECT_FALSE(GeoLocationService::returnFilteredList("SS"));
}

} // namespace

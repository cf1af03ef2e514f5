/*
 * Answers sun-time and geocoding queries from a fixed list of places. Both look-ups go through
 * find(), which undoes the escapes of the query and returns a place or null. The sun times are
 * calculated from the coordinates and today's date, while geocoding returns the stored data as
 * XML. An unknown place still gives HTTP status 200, with the failure told in the body.
 */
#include "simulator/web/LocationService.h"

#include "platform/Clock.h"
#include "platform/Xml.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QtMath>

#include <algorithm>

namespace sim {

namespace {

/// Undoes one layer of escapes. They stand for UTF-8 bytes, Latin-1 characters or, as "%u0141", code units.
QString unescape(const QString &text)
{
    // A run of escapes is matched as a whole, because one UTF-8 character may span several: %C5%81
    // is a single letter. Escapes with lower-case hexadecimal digits stay as they are.
    static const QRegularExpression ESCAPES("%u([0-9A-F]{4})|(?:%[0-9A-F]{2})+");
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &match : ESCAPES.globalMatch(text)) {
        result += text.sliced(done, match.capturedStart() - done);
        done = match.capturedEnd();
        if (match.hasCaptured(1)) {
            result += QChar(match.captured(1).toUShort(nullptr, 16));
            continue;
        }
        const QByteArray bytes = QByteArray::fromPercentEncoding(match.captured().toLatin1());
        // Stateless makes a sequence that is cut off at the end an error. So the lone %E3 in S%E3o
        // falls back to Latin-1 and gives ã.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The type must be QString: the decoder works lazily, and hasError() tells nothing before
        // this conversion.
        const QString decoded = utf8(bytes);
        result += utf8.hasError() ? QString::fromLatin1(bytes) : decoded;
    }
    return result + text.sliced(done);
}

QString clockText(double minutes)
{
    // QTime wraps around midnight, so -5 minutes become 23:55.
    return QTime(0, 0).addSecs(qRound(minutes) * 60).toString("HH:mm");
}

/// Minutes from sunrise to noon; good to about a quarter of an hour.
double halfDayLength(double latitude, int dayOfYear)
{
    const double declination = qDegreesToRadians(-23.44) * qCos(2 * M_PI * (dayOfYear + 10) / 365);
    const double cosine = -qTan(qDegreesToRadians(latitude)) * qTan(declination);
    // The sun moves one degree in 4 minutes: an angle of 90 degrees gives 360 minutes. Near the
    // poles the cosine leaves the range of acos; clamped, it gives 0 or 720 minutes instead of
    // NaN.
    return 4 * qRadiansToDegrees(qAcos(std::clamp(cosine, -1.0, 1.0)));
}

void appendComponent(XmlElement result, const QString &longName, const QString &shortName,
                     const QString &type)
{
    XmlElement component = result.appendChild("address_component");
    component.appendChild("long_name", longName);
    component.appendChild("short_name", shortName);
    component.appendChild("type", type);
    component.appendChild("type", "political");
}

} // namespace

WebResponse LocationService::sunTimes(const WebRequest &request) const
{
    const Place *place = request.queryFields().contains("location") ? find(request) : nullptr;
    if (!place)
        return {.body = "Fatal error: unknown location, no time zone, exception thrown\n"};

    const int offset = place->minutesAheadOfUtc;
    // For New York, 720 + 296 - 300 gives noon at 716 minutes, or 11:56. The reported zone has the
    // opposite sign of the offset, so -300 becomes +05:00.
    const double noon = 12 * 60 - 4 * place->longitude + offset;
    const double half = halfDayLength(place->latitude, Clock::now().date().dayOfYear());
    const QStringList fields{clockText(noon - half), clockText(noon + half),
                             (offset > 0 ? "-" : "+") + clockText(qAbs(offset))};
    return {.body = fields.join(',').toUtf8() + '\n'};
}

WebResponse LocationService::geocode(const WebRequest &request) const
{
    const Place *place = request.queryFields().contains("city") ? find(request) : nullptr;
    XmlElement root = XmlElement::create("GeocodeResponse");
    root.appendChild("status", place ? "OK" : "ZERO_RESULTS");
    if (place) {
        XmlElement result = root.appendChild("result");
        appendComponent(result, place->city, place->city, "locality");
        appendComponent(result, place->country, place->countryCode, "country");
        XmlElement location = result.appendChild("geometry").appendChild("location");
        location.appendChild("lat", QString::number(place->latitude, 'f', 4));
        location.appendChild("lng", QString::number(place->longitude, 'f', 4));
    }
    return WebResponse::file("geocode.xml", root.toString().toUtf8());
}

const Place *LocationService::find(const WebRequest &request) const
{
    // The location page escapes the city before the look-up encodes it again.
    const QString value = QString::fromUtf8(request.query).section('=', 1).replace('+', ' ');
    // Two passes turn %25C5%2581 into %C5%81 and then into Ł. Only the text before the first comma
    // counts, so "Boston, MA" finds Boston. The value is whatever follows the first equals sign,
    // so the place must be the first query field.
    const QString wanted = unescape(unescape(value)).section(',', 0, 0).simplified();
    const auto found = std::ranges::find_if(places, [&](const Place &place) {
        return wanted.compare(place.city, Qt::CaseInsensitive) == 0 || wanted == place.postalCode;
    });
    return found == places.end() ? nullptr : &*found;
}

} // namespace sim

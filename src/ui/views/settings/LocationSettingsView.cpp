#include "ui/views/settings/LocationSettingsView.h"

#include "shared/ConditionTimeHelper.h"
#include "shared/controllers/CacheManager.h"
#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/gateway/ReplyRelay.h"
#include "ui/components/popups/MessagePopup.h"

namespace {

CommunicationsController &controller()
{
    return CommunicationsController::Instance();
}

/// The gateway and the look-up count a zone west positive; the page shows and sends it east positive.
QString withSignInverted(QString zone)
{
    if (const qsizetype minus = zone.indexOf('-'); minus >= 0)
        zone[minus] = '+';
    else if (const qsizetype plus = zone.indexOf('+'); plus >= 0)
        zone[plus] = '-';
    return zone;
}

/// The look-up services expect Latin-1 characters as "%E3" and all others as "%u0141".
QString escaped(const QString &text)
{
    QString result;
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code < 0x80 && (character.isLetterOrNumber() || QStringView(u"@*_+-./").contains(character)))
            result += character;
        else
            result += QString::asprintf(code < 0x100 ? "%%%02X" : "%%u%04X", unsigned(code));
    }
    return result;
}

QString timeOfDay(const std::optional<QDateTime> &moment)
{
    return moment ? ConditionTimeHelper::dateToString(moment->toSecsSinceEpoch(), false) : QString();
}

void forgetPlace()
{
    controller().forgetInfo(InfoKind::TZ_SETTINGS_INFO_ARRIVED);
    CacheManager::Instance().clearCache(ServerSettings::COUNTRY_KEY);
}

} // namespace

LocationSettingsView::LocationSettingsView()
    : ServerSettingsView("Location Settings",
                         "The settings have been changed, do you want to save this changes?",
                         ServerSettings::TIME_SETTINGS)
{}

bool LocationSettingsView::isChanged() const
{
    return isEditable()
           && std::ranges::any_of(std::array{m_timeZone, m_city, m_latitude, m_longitude},
                                  &FormField::isEdited);
}

void LocationSettingsView::save()
{
    if (isSaving())
        return;
    if (!isChanged()) {
        close();
        return;
    }
    // The coordinates and time zone shown are still those of the gateway's city, or of another one.
    if (m_city->isEdited() && m_city->text() != m_foundCity) {
        MessagePopup::show("Missing data",
                           "Please search for the city, so that its place and time zone are saved with it.");
        return;
    }
    if (!checkSendable(settings()->hasTimeZoneSettings()))
        return;

    const auto saved = [this] {
        MessagePopup::finishBusy("Settings Saved", "The settings have been sent to the Gateway. \r\n"
                                                   "Please allow about 30 secs for the update.");
        close();
    };
    // Read back after a silence, the values count as stored, and what was typed since stays as a change.
    const auto savedLate = [this, saved] {
        if (!isChanged())
            saved();
    };
    awaitSave({.busyText = "Saving location settings",
               .methods = {"Sys_SetTimeSettings"},
               .answer = ReplyRelay::TZ_SETTINGS_SAVED,
               .fields = {m_timeZone, m_city, m_latitude, m_longitude},
               .readBack = {InfoKind::TZ_SETTINGS_INFO_ARRIVED},
               .onSaved = saved,
               .onSavedLate = savedLate});
    controller().setTimezoneSettings({.timezone = m_timeZone->text(),
                                      .city = m_city->text(),
                                      .latitude = m_latitude->text(),
                                      .longitude = m_longitude->text()});
    forgetPlace();
}

void LocationSettingsView::search()
{
    if (m_city->text().isEmpty()) {
        MessagePopup::show("Missing data", "Please enter a city name or a Zip code");
        return;
    }
    strip()->showBusy("Searching...");
    m_searching.start([this] { failSearch(BoundedWait::NO_ANSWER); });
    m_searchedCity = m_city->text();
    m_lookup = std::make_unique<GeoLocationService>();
    m_lookup->subscribe(GeoLocationService::COUNTRY_RECEIVED, this, &LocationSettingsView::onCountryReceived);
    m_lookup->subscribe(GeoLocationService::LOOKUP_FAILED, this,
                        [this] { failSearch("The search failed, please try again."); });
    m_lookup->loadCountryName(escaped(m_city->text()));
}

void LocationSettingsView::opened()
{
    forgetPlace();
    controller().forgetInfo(InfoKind::TIMEVARS_SETTINGS_INFO_ARRIVED);
    ServerSettingsView::opened();
}

void LocationSettingsView::fill(const ServerSettings &settings)
{
    m_timeZone->report(withSignInverted(settings.TimeZone()));
    m_city->report(settings.City());
    m_country->report(settings.Country());
    m_latitude->report(settings.Latitude());
    m_longitude->report(settings.Longitude());
    m_sunrise = timeOfDay(settings.SunriseTime());
    m_sunset = timeOfDay(settings.SunsetTime());
    m_currentTime = timeOfDay(settings.CurrentTime());
    emit timesChanged();
}

void LocationSettingsView::onCountryReceived()
{
    // The time zone of a place that was not found would go to the gateway with the old coordinates.
    if (!m_lookup->Latitude() || !m_lookup->Longitude()) {
        failSearch("The location could not be found.");
        return;
    }

    m_searching.finish();
    strip()->hide();
    if (const auto &zone = m_lookup->TimezoneText())
        m_timeZone->edit(withSignInverted(*zone));
    m_latitude->edit(*m_lookup->Latitude());
    m_longitude->edit(*m_lookup->Longitude());
    m_country->edit(m_lookup->CountryLongName().value_or(QString()));
    m_foundCity = m_searchedCity;
}

void LocationSettingsView::failSearch(const QString &error)
{
    m_searching.finish();
    m_lookup.reset();
    strip()->showAlert(error);
}

#pragma once

#include "shared/GeoLocationService.h"
#include "ui/models/FormField.h"
#include "ui/views/settings/ServerSettingsView.h"

/// The gateway's time zone and place, with a search that fills them in from the name of a city.
class LocationSettingsView : public ServerSettingsView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(FormField *timeZone MEMBER m_timeZone CONSTANT)
    Q_PROPERTY(FormField *city MEMBER m_city CONSTANT)
    Q_PROPERTY(FormField *country MEMBER m_country CONSTANT)
    Q_PROPERTY(FormField *latitude MEMBER m_latitude CONSTANT)
    Q_PROPERTY(FormField *longitude MEMBER m_longitude CONSTANT)
    Q_PROPERTY(QString sunrise MEMBER m_sunrise NOTIFY timesChanged)
    Q_PROPERTY(QString sunset MEMBER m_sunset NOTIFY timesChanged)
    Q_PROPERTY(QString currentTime MEMBER m_currentTime NOTIFY timesChanged)

public:
    LocationSettingsView();

    bool isChanged() const override;
    void save() override;
    Q_INVOKABLE void search();

signals:
    void timesChanged();

protected:
    void opened() override;
    void fill(const ServerSettings &settings) override;
    bool isComplete(const ServerSettings &settings) const override { return settings.hasTimeZoneSettings(); }

private:
    void onCountryReceived();
    void failSearch(const QString &error);

    FormField *const m_timeZone = new FormField(this);
    FormField *const m_city = new FormField(this);
    FormField *const m_country = new FormField(this);
    FormField *const m_latitude = new FormField(this);
    FormField *const m_longitude = new FormField(this);
    QString m_sunrise;
    QString m_sunset;
    QString m_currentTime;

    QString m_searchedCity;
    QString m_foundCity; ///< Whose place the last search that succeeded found.
    std::unique_ptr<GeoLocationService> m_lookup;
    BoundedWait m_searching;
};

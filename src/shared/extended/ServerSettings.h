#pragma once

#include "platform/EventSource.h"
#include "shared/events/ControllerInfo.h"

#include <QDateTime>
#include <QStringList>

#include <memory>
#include <optional>

class GeoLocationService;

/// The settings of one coordinator. While it listens it takes every answer of the gateway, whoever asked,
/// and then raises it as its own `CONTROLLER_INFO_ARRIVED`.
///
/// A ping or reset answer of its coordinator that reports a running network starts that network once,
/// however many settings objects of the coordinator listen, on the channel that one of them has learnt
/// ("11" while none has): that start's answer is how they learn the channel in use. So call
/// `removeListeners`, or destroy it, as soon as it isn't shown.
class ServerSettings : public EventSource
{
public:
    enum Mode { PING_CONTROLLER, NETWORK_SETTINGS, TIME_SETTINGS };

    /// Where the `CacheManager` keeps the country of the gateway's city.
    static constexpr auto COUNTRY_KEY = "server_time_settings_country";

    explicit ServerSettings(quint32 coordinatorAddress);
    ~ServerSettings() override;

    /// Starts listening, and reads what `mode` needs. Except when it pings, it at once raises two events
    /// without data, whether or not values have come: ask `hasNetworkSettings` and the like.
    void getInitialState(bool useCache = true, Mode mode = PING_CONTROLLER, bool force = false);
    /// The requests by which `getInitialState` reads what `mode` needs from the gateway.
    static QStringList readRequests(Mode mode);
    void removeListeners();
    /// Makes the next `getInitialState` ask the gateway.
    void clearCache();

    QString Channel() const { return m_channel; }
    void setChannel(const QString &channel)
    {
        m_channel = channel;
        m_channelKnown = true;
    }
    bool NetworkStarted() const { return m_networkStarted; }
    void setNetworkStarted(bool started) { m_networkStarted = started; }

    bool hasNetworkSettings() const { return m_network.has_value(); }
    NetworkSettings networkSettings() const { return m_network.value_or(NetworkSettings()); }
    bool IsDHCP_On() const { return networkSettings().dhcp; }
    QString IpAddress() const { return networkSettings().ip; }
    QString SubnetMask() const { return networkSettings().mask; }
    QString Gateway() const { return networkSettings().gateway; }
    QString DNS_1() const { return networkSettings().dns1; }
    QString DNS_2() const { return networkSettings().dns2; }
    QString Port() const { return networkSettings().port; }
    QString TFTP() const { return networkSettings().tftp; }

    bool hasDynamicDnsSettings() const { return m_dynamicDns.has_value(); }
    DynamicDnsSettings dynamicDnsSettings() const { return m_dynamicDns.value_or(DynamicDnsSettings()); }
    bool IsDynamicDNS_On() const { return dynamicDnsSettings().enabled; }
    QString DynamicDNS_User() const { return dynamicDnsSettings().user; }
    QString DynamicDNS_Pass() const { return dynamicDnsSettings().pwd; }
    QString DynamicDNS_Alias() const { return dynamicDnsSettings().alias; }
    QString DynamicDNS_Period() const { return dynamicDnsSettings().period; }

    bool hasTimeZoneSettings() const { return m_timeZone.has_value(); }
    TimeZoneSettings timeZoneSettings() const { return m_timeZone.value_or(TimeZoneSettings()); }
    QString TimeZone() const { return timeZoneSettings().timezone; }
    QString City() const { return timeZoneSettings().city; }
    QString Latitude() const { return timeZoneSettings().latitude; }
    QString Longitude() const { return timeZoneSettings().longitude; }
    QString Country() const { return m_country; }

    /// Local dates whose fields read like the gateway's clock, whatever zone the app runs in.
    std::optional<QDateTime> SunriseTime() const { return gatewayTime(m_timeVars.sunrise); }
    std::optional<QDateTime> SunsetTime() const { return gatewayTime(m_timeVars.sunset); }
    std::optional<QDateTime> CurrentTime() const { return gatewayTime(m_timeVars.time); }

    /// The seconds to add to universal time. The gateway writes the opposite sign: "-05:00" gives 18000.
    static int timeZoneOffset(const QString &offset);

private:
    void onControllerInfoArrived(const ControllerInfo &info);
    void take(const ControllerInfo &info);
    void startListening();
    void stopListening();
    static void startNetworkOnAnswer(const ControllerInfo &info);
    static bool startsNetwork(const ControllerInfo &info);
    void readNetworkSettings();
    void readTimeSettings();
    void readTimeVars();
    void applyTimeZone(const TimeZoneSettings &settings);
    void lookUpCountry();
    void announce(InfoKind first, InfoKind second);
    std::optional<QDateTime> gatewayTime(const QString &seconds) const;

    quint32 m_address;
    QString m_channel;
    bool m_channelKnown = false; ///< A start's answer, or the owner, has given `m_channel`.
    bool m_networkStarted = false;
    std::optional<NetworkSettings> m_network;
    std::optional<DynamicDnsSettings> m_dynamicDns;
    std::optional<TimeZoneSettings> m_timeZone;
    TimeVars m_timeVars;
    QString m_country;
    QList<InfoKind> m_awaited;
    std::unique_ptr<GeoLocationService> m_countryLookup;
};

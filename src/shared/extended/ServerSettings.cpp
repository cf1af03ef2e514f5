/*
 * Keeps the settings of one coordinator up to date from the gateway's answers, and starts its
 * network when a ping or reset answer allows it. `getInitialState` subscribes the object, then
 * either fills it from fresh stored answers or asks by mode; each later answer passes through
 * `onControllerInfoArrived`, which stores it before raising it again. All objects share the list
 * of listeners and one `NetworkStarter`, which is subscribed while that list has entries. A time
 * zone also brings the country, from the `CacheManager` or by a lookup of the city.
 */
#include "shared/extended/ServerSettings.h"

#include "platform/Numbers.h"
#include "shared/GeoLocationService.h"
#include "shared/controllers/CacheManager.h"
#include "shared/controllers/CommunicationsController.h"

#include <QPointer>
#include <QRegularExpression>

namespace {

// Used until a channel is learnt, and when a start's answer names none.
constexpr auto DEFAULT_CHANNEL = "11";
// With this channel the network counts as not started.
constexpr auto NO_CHANNEL = "0";
constexpr auto COUNTRY_LIFETIME = 80s;
// This one list sets which kinds must be fresh to do without the gateway, which must arrive before
// `ALL_CONTROLLER_SETTINGS_ARRIVED`, and which `clearCache` forgets.
constexpr std::array SETTINGS_KINDS{InfoKind::NWK_SETTINGS_INFO_ARRIVED, InfoKind::TZ_SETTINGS_INFO_ARRIVED,
                                    InfoKind::DYN_SETTINGS_INFO_ARRIVED,
                                    InfoKind::TIMEVARS_SETTINGS_INFO_ARRIVED};

CommunicationsController &communications()
{
    return CommunicationsController::Instance();
}

/// The settings objects that listen, in the order they began to.
QList<ServerSettings *> &listening()
{
    // Never deleted, so a settings object destroyed late, at program exit, can still take itself
    // off the list.
    static auto *objects = new QList<ServerSettings *>;
    return *objects;
}

/// Owns the one subscription that answers a ping or a reset by starting the network, and knows the
/// coordinators whose start, so sent, awaits its answer. It goes with the communications controller.
class NetworkStarter : public QObject
{
public:
    using QObject::QObject;
    // Addresses, oldest start first.
    QList<quint32> awaited;
};

NetworkStarter &networkStarter()
{
    // As a child of the communications controller the starter is deleted with it; the `QPointer`
    // then turns null and the next call makes a new one.
    static QPointer<NetworkStarter> one;
    if (!one)
        one = new NetworkStarter(&communications());
    return *one;
}

bool isStart(const QString &method)
{
    return method == u"Nwk_Start" || method == u"Nwk_Start_Ext";
}

} // namespace

ServerSettings::ServerSettings(quint32 coordinatorAddress)
    : m_address(coordinatorAddress)
    , m_channel(DEFAULT_CHANNEL)
{}

ServerSettings::~ServerSettings()
{
    // The list holds bare pointers, which `startNetworkOnAnswer` follows, so a destroyed object
    // must not stay on it.
    stopListening();
}

void ServerSettings::getInitialState(bool useCache, Mode mode, bool force)
{
    m_networkStarted = false;
    m_awaited = {SETTINGS_KINDS.begin(), SETTINGS_KINDS.end()};
    startListening();
    communications().subscribe(VelluneCommunicationEvent::CONTROLLER_INFO_ARRIVED, this,
                               &ServerSettings::onControllerInfoArrived);

    const auto isFresh = [](InfoKind kind) { return communications().hasFreshInfo(kind); };
    // All four kinds must be fresh: a single stale one sends the request of `mode`. `force`
    // overrules `useCache`.
    if (useCache && !force && std::ranges::all_of(SETTINGS_KINDS, isFresh)) {
        // No ping goes out on this path, so the flag comes from the channel: "11" gives true, "0"
        // false.
        m_networkStarted = m_channel != NO_CHANNEL;
        readNetworkSettings();
        readTimeSettings();
        announce(InfoKind::PING_RESPONSE, InfoKind::START_NETWORK_RESPONSE);
        return;
    }

    switch (mode) {
    case PING_CONTROLLER:
        communications().pingController(m_address);
        break;
    case NETWORK_SETTINGS:
        readNetworkSettings();
        announce(InfoKind::NWK_SETTINGS_INFO_ARRIVED, InfoKind::DYN_SETTINGS_INFO_ARRIVED);
        break;
    case TIME_SETTINGS:
        readTimeSettings();
        announce(InfoKind::TZ_SETTINGS_INFO_ARRIVED, InfoKind::TIMEVARS_SETTINGS_INFO_ARRIVED);
        break;
    }
}

QStringList ServerSettings::readRequests(Mode mode)
{
    switch (mode) {
    case PING_CONTROLLER:
        return {"Sys_Ping", "Sys_Ping_Ext"};
    case NETWORK_SETTINGS:
        return {"Sys_GetNetworkSettings", "Sys_GetDYNSettings"};
    case TIME_SETTINGS:
        return {"Sys_GetTimeSettings", "Sys_GetTimeVariables"};
    }
    return {};
}

void ServerSettings::removeListeners()
{
    communications().unsubscribeAll(this);
    stopListening();
}

// The starter subscribes ahead of every object that listens, so that it hears each answer whatever
// those objects' own listeners do on it.
void ServerSettings::startListening()
{
    communications().subscribe(VelluneCommunicationEvent::CONTROLLER_INFO_ARRIVED, &networkStarter(),
                               &ServerSettings::startNetworkOnAnswer);
    // `getInitialState` may run again on a listening object. A second entry would outlive
    // `stopListening`, which removes just one.
    if (!listening().contains(this))
        listening().append(this);
}

void ServerSettings::stopListening()
{
    // A repeated call, as by `removeListeners` and then the destructor, finds nothing to remove
    // and does nothing. The last object to go ends the subscription for answers, but the starter
    // still hears how its requests end, so `awaited` goes on emptying.
    if (listening().removeOne(this) && listening().isEmpty())
        communications().unsubscribe(VelluneCommunicationEvent::CONTROLLER_INFO_ARRIVED, &networkStarter());
}

// A ping or reset answer that reports a running network makes one start of that coordinator's network,
// however many of its settings objects listen, and none while such a start awaits its answer, which
// brings them all the channel in use: the answers of pings that waited together come at once. The
// channel is one that an object has learnt where one has.
void ServerSettings::startNetworkOnAnswer(const ControllerInfo &info)
{
    NetworkStarter &starter = networkStarter();
    if (!startsNetwork(info) || starter.awaited.contains(info.address))
        return;
    const ServerSettings *chosen = nullptr;
    // The first object of this coordinator is taken, then given up once for the first with a known
    // channel. Of A ("11", not learnt), B ("15", learnt) and C ("20", learnt), B is chosen.
    for (const ServerSettings *settings : std::as_const(listening())) {
        if (settings->m_address == info.address
            && (!chosen || (settings->m_channelKnown && !chosen->m_channelKnown)))
            chosen = settings;
    }
    if (!chosen)
        return;
    if (starter.awaited.isEmpty()) {
        // The gateway answers one request after another, so the oldest start is the one that ended.
        const auto ended = [&starter](const QString &method) {
            // A failed start leaves the queue too, or its coordinator couldn't be started again.
            // The queue may already be empty after a change of the link, and `removeFirst` needs
            // an entry.
            if (isStart(method) && !starter.awaited.isEmpty())
                starter.awaited.removeFirst();
        };
        communications().subscribe(VelluneCommunicationEvent::REQUEST_ANSWERED, &starter, ended);
        communications().subscribe(VelluneCommunicationEvent::REQUEST_FAILED, &starter, ended);
        // A link that goes or comes takes what was waiting with it.
        communications().subscribe(VelluneCommunicationEvent::ON_COMMUNICATION_STATE_CHANGE, &starter,
                                   [&starter] { starter.awaited.clear(); });
    }
    // Queued before the request is sent, so that its end finds the address in place.
    starter.awaited.append(info.address);
    // A start of the app's own, which the user's requests go ahead of.
    communications().startControllerNetwork(chosen->m_channel.toInt(), info.address, Urgency::OwnUnshared);
}

bool ServerSettings::startsNetwork(const ControllerInfo &info)
{
    const auto *ping = info.as<PingInfo>();
    // The status is read as hexadecimal. One that can't be read gives an empty optional, which
    // doesn't equal 0, so it starts nothing.
    return ping && (info.State == InfoKind::PING_RESPONSE || info.State == InfoKind::RESET_RESPONSE)
           && wholeInteger(ping->status, 16) == 0 && ping->networkStarted();
}

void ServerSettings::clearCache()
{
    // Forgets the answers held by the communications controller, which other settings objects use
    // as well; the values in this object stay.
    for (const InfoKind kind : SETTINGS_KINDS)
        communications().forgetInfo(kind);
}

int ServerSettings::timeZoneOffset(const QString &offset)
{
    static const QRegularExpression PATTERN(R"(([+-])(\d\d):?(\d{0,2}))");
    const QRegularExpressionMatch match = PATTERN.match(offset);
    // "+05:30" is 5 * 3600 + 30 * 60 = 19800 and returns -19800; "+0530" gives the same. Text of
    // four characters or fewer, such as "+05", gives 0.
    if (offset.size() <= 4 || !match.hasMatch())
        return 0;
    const int seconds = match.captured(2).toInt() * 3600 + match.captured(3).toInt() * 60;
    return match.captured(1) == "+" ? -seconds : seconds;
}

void ServerSettings::onControllerInfoArrived(const ControllerInfo &info)
{
    // Stored first, so that whoever hears the events below reads the new values.
    take(info);
    const QPointer<ServerSettings> self(this);
    // Kinds that aren't awaited, or came before, don't count. After the last one the object stops
    // listening by itself, and does so before the event, so that a handler calling
    // `getInitialState` keeps its new subscriptions. A handler may also destroy the object, hence
    // `self`.
    if (m_awaited.removeOne(info.State) && m_awaited.isEmpty()) {
        removeListeners();
        raise(VelluneCommunicationEvent::ALL_CONTROLLER_SETTINGS_ARRIVED, info);
    }
    if (self)
        raise(VelluneCommunicationEvent::CONTROLLER_INFO_ARRIVED, info);
}

void ServerSettings::take(const ControllerInfo &info)
{
    if (info.as<PingInfo>()) {
        // A ping answer can only set the flag; it never clears it.
        if (info.address == m_address && startsNetwork(info))
            m_networkStarted = true;
    } else if (const auto *start = info.as<StartNetworkInfo>()) {
        m_channel = start->channel.isEmpty() ? DEFAULT_CHANNEL : start->channel;
        m_channelKnown = true;
        m_networkStarted = m_channel != NO_CHANNEL;
    } else if (const auto *network = info.as<NetworkSettings>()) {
        m_network = *network;
    } else if (const auto *dynamicDns = info.as<DynamicDnsSettings>()) {
        m_dynamicDns = *dynamicDns;
    } else if (const auto *timeZone = info.as<TimeZoneSettings>()) {
        applyTimeZone(*timeZone);
        readTimeVars();
    } else if (const auto *timeVars = info.as<TimeVars>()) {
        m_timeVars = *timeVars;
    }
}

void ServerSettings::readNetworkSettings()
{
    // Without a value the earlier one is kept, so `hasNetworkSettings` doesn't fall back to false.
    if (const auto network = communications().getControllerNetworkSettings())
        m_network = network;
    if (const auto dynamicDns = communications().getControllerDynamicDNSSettings())
        m_dynamicDns = dynamicDns;
}

void ServerSettings::readTimeSettings()
{
    if (const auto timeZone = communications().getControllerTimeZoneSettings())
        applyTimeZone(*timeZone);
    readTimeVars();
}

void ServerSettings::readTimeVars()
{
    m_timeVars = communications().getControllerTimeVars().value_or(m_timeVars);
}

void ServerSettings::applyTimeZone(const TimeZoneSettings &settings)
{
    // Must come before the lookup, which takes the city from `m_timeZone`.
    m_timeZone = settings;
    if (CacheManager::Instance().oldObject(COUNTRY_KEY))
        lookUpCountry();
    else
        m_country = CacheManager::Instance().retriveObject(COUNTRY_KEY).toString();
}

void ServerSettings::lookUpCountry()
{
    // A member, because the callback still needs it when the country comes. A new lookup destroys
    // the one before.
    m_countryLookup = std::make_unique<GeoLocationService>();
    m_countryLookup->subscribe(GeoLocationService::COUNTRY_RECEIVED, this, [this] {
        m_country = m_countryLookup->CountryLongName().value_or(QString());
        CacheManager::Instance().saveObject(m_country, COUNTRY_KEY, COUNTRY_LIFETIME);
        // Carries no data; it tells listeners to read `Country` again.
        raise(VelluneCommunicationEvent::CONTROLLER_INFO_ARRIVED, {});
    });
    m_countryLookup->loadCountryName(City());
}

void ServerSettings::announce(InfoKind first, InfoKind second)
{
    const QPointer<ServerSettings> self(this);
    raise(VelluneCommunicationEvent::CONTROLLER_INFO_ARRIVED, {first});
    // A listener may have destroyed the object on the first event.
    if (self)
        raise(VelluneCommunicationEvent::CONTROLLER_INFO_ARRIVED, {second});
}

std::optional<QDateTime> ServerSettings::gatewayTime(const QString &seconds) const
{
    const auto universal = wholeInteger(seconds);
    if (!universal)
        return std::nullopt;
    // With "3600" and the offset "-05:00", 01:00 universal time plus 18000 seconds reads 06:00.
    const QDateTime clock =
        QDateTime::fromSecsSinceEpoch(*universal, Qt::UTC).addSecs(timeZoneOffset(timeZoneSettings().offset));
    // Takes over the date and time fields but not the UTC mark, so that showing the value converts
    // nothing.
    return QDateTime(clock.date(), clock.time());
}

/*
 * Sends pings and resets through the current attempt's controller and raises the answers on the
 * front as `CONTROLLER_INFO_ARRIVED`, told apart by their `InfoKind`. A ping's answer returns
 * through its own continuation, while reset replies are matched with their requests through the
 * queue `m_resets`. Answers about settings pass through `relayInfo`, which also stores those that
 * have a cache key, so that `read` can serve them later. The subscriptions belong to one
 * controller, so `attach` makes them anew for each attempt.
 */
#include "shared/controllers/gateway/GatewaySettings.h"

namespace {

constexpr auto SETTINGS_LIFETIME = 80s;

// An empty list gives a default `ControllerInfo`, because `takeFirst` must not be called on one.
ControllerInfo takeOldest(QList<ControllerInfo> &requests)
{
    return requests.isEmpty() ? ControllerInfo() : requests.takeFirst();
}

} // namespace

// Each asker gets its own answer through its own continuation, also when its ping joined another.
void GatewaySettings::ping(quint32 address, bool heartbeat)
{
    gateway()->Ping(address, [this, address, heartbeat](const std::optional<PingInfo> &reply) {
        // Without a reply nothing is raised here, so a listener can't take this event's absence
        // for an answer.
        if (reply) {
            front().raise(VelluneCommunicationEvent::CONTROLLER_INFO_ARRIVED,
                          ControllerInfo{.State = InfoKind::PING_RESPONSE,
                                         .Data = *reply,
                                         .address = address,
                                         .heartbeat = heartbeat});
        }
    });
}

void GatewaySettings::reset(quint32 address, Reset kind)
{
    // Queued before the request goes out, so the entry is in place whenever the reply or failure
    // comes. After resets of 0 and then 5, the first reply is reported for 0 and the second for 5.
    m_resets.append(ControllerInfo{.address = address});
    if (address == 0)
        kind == Reset::Soft ? gateway()->SoftReset() : gateway()->HardReset();
    else
        kind == Reset::Soft ? gateway()->SoftResetExt(address) : gateway()->HardResetExt(address);
}

bool GatewaySettings::isFresh(InfoKind kind)
{
    return !CacheManager::Instance().oldObject(cacheKey(kind));
}

void GatewaySettings::forget(InfoKind kind)
{
    CacheManager::Instance().clearCache(cacheKey(kind));
}

/// Empty for the kinds that are not cached.
QString GatewaySettings::cacheKey(InfoKind kind)
{
    switch (kind) {
    case InfoKind::NWK_SETTINGS_INFO_ARRIVED:
        return "coordinator_NwkSettingsInfoArrived";
    case InfoKind::TZ_SETTINGS_INFO_ARRIVED:
        return "coordinator_TZSettingsInfoArrived";
    case InfoKind::DYN_SETTINGS_INFO_ARRIVED:
        return "coordinator_DYNSettingsInfoArrived";
    case InfoKind::TIMEVARS_SETTINGS_INFO_ARRIVED:
        return "coordinator_TimeVarsInfoArrived";
    case InfoKind::MAIL_SETTINGS_INFO_ARRIVED:
        return "coordinator_MailSettingsInfoArrived";
    default:
        return {};
    }
}

template<typename Answer>
void GatewaySettings::relayInfo(Event<Answer> reply, InfoKind kind)
{
    gateway()->subscribe(reply, this, [this, kind](const Answer &answer) {
        // Only kinds with a key are stored; the start-network and permit-join answers are just
        // raised. Storing comes before raising, so a listener that calls `read` at once meets the
        // new answer.
        if (const QString key = cacheKey(kind); !key.isEmpty())
            CacheManager::Instance().saveObject(answer, key, SETTINGS_LIFETIME);
        front().raise(VelluneCommunicationEvent::CONTROLLER_INFO_ARRIVED, {kind, answer});
    });
}

void GatewaySettings::attach(VelluneController &controller)
{
    // Entries left from the last attempt would give this controller's replies the wrong addresses.
    m_resets.clear();
    controller.subscribe(ObjectEvent::RESET_RESPONSE, this, [this](const PingInfo &reply) {
        ControllerInfo info = takeOldest(m_resets);
        info.State = InfoKind::RESET_RESPONSE;
        info.Data = reply;
        front().raise(VelluneCommunicationEvent::CONTROLLER_INFO_ARRIVED, info);
    });
    relayInfo(ObjectEvent::START_NETWORK_RESPONSE, InfoKind::START_NETWORK_RESPONSE);
    relayInfo(ObjectEvent::PERMIT_JOIN_RESPONSE, InfoKind::PERMIT_JOIN_RESPONSE);
    relayInfo(ObjectEvent::NWK_SETTINGS_INFO_ARRIVED, InfoKind::NWK_SETTINGS_INFO_ARRIVED);
    relayInfo(ObjectEvent::TZ_SETTINGS_INFO_ARRIVED, InfoKind::TZ_SETTINGS_INFO_ARRIVED);
    relayInfo(ObjectEvent::DYN_SETTINGS_INFO_ARRIVED, InfoKind::DYN_SETTINGS_INFO_ARRIVED);
    relayInfo(ObjectEvent::TIME_VARS_INFO_ARRIVED, InfoKind::TIMEVARS_SETTINGS_INFO_ARRIVED);
    relayInfo(ObjectEvent::MAIL_SETTINGS_INFO_ARRIVED, InfoKind::MAIL_SETTINGS_INFO_ARRIVED);
}

void GatewaySettings::onRequestFailed(const QString &method)
{
    // A failed reset uses up its entry too. With resets of 3 and 7 queued, a failure of the first
    // drops 3, so the next reply is rightly reported for 7.
    if (method == "Sys_Reset" || method == "Sys_Reset_Ext")
        takeOldest(m_resets);
}

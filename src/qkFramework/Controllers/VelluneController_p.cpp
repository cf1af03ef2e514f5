/*
 * Builds the parts behind one controller and wires the gateway to them. Link events are relayed as
 * connection events, while replies and signals are routed by name to handlers that parse them and
 * raise events. The plain handlers need only an event and a parser; those for the session, the log
 * and the holidays also update state. State is stored before the event is raised, because a
 * handler of the event may destroy the controller and these parts with it.
 */
#include "qkFramework/Controllers/VelluneController_p.h"

#include "platform/Trace.h"
#include "qkFramework/Controllers/BOControllers/HolidayMgmt.h"
#include "qkFramework/Controllers/BOControllers/NodeMgmt.h"
#include "qkFramework/Controllers/BOControllers/NwkMgmt.h"
#include "qkFramework/Controllers/BOControllers/SystemMgmt.h"

#include <QJsonArray>

namespace {

constexpr Milliseconds NODES_GONE_AFTER_RESET = 2000ms;

QString firstText(const Reply &reply)
{
    return reply.text(0);
}

void routePlainReplies(GatewayChannel &channel)
{
    using E = ObjectEvent;
    // `parse` may be left out, as for `Node_BindRsp`, or turn the reply into what the event
    // carries. Several names can share one event: `Sys_Ping` and `Sys_Ping_Ext` both raise
    // `PING_RESPONSE`.
    const auto route = [&](std::initializer_list<const char *> methodNames, auto event, auto... parse) {
        for (const char *methodName : methodNames)
            channel.routeReply(methodName, channel.raising(event, parse...));
    };

    route({"Sys_GetFWVersion"}, E::SYS_FW_VERSION_ARRIVED, SystemMgmt::getVersion);
    route({"Sys_Ping", "Sys_Ping_Ext"}, E::PING_RESPONSE, SystemMgmt::getPingResponse);
    route({"Sys_Reset", "Sys_Reset_Ext"}, E::RESET_RESPONSE, SystemMgmt::getPingResponse);
    route({"Sys_GetNetworkSettings"}, E::NWK_SETTINGS_INFO_ARRIVED, SystemMgmt::getNwkDictionary);
    route({"Sys_GetTimeSettings"}, E::TZ_SETTINGS_INFO_ARRIVED, SystemMgmt::getTZDictionary);
    route({"Sys_GetDYNSettings"}, E::DYN_SETTINGS_INFO_ARRIVED, SystemMgmt::getDYNDictionary);
    route({"Sys_GetMailSettings"}, E::MAIL_SETTINGS_INFO_ARRIVED, SystemMgmt::getMailDictionary);
    route({"Sys_GetTimeVariables"}, E::TIME_VARS_INFO_ARRIVED, SystemMgmt::getTimeVarsDictionary);
    route({"Sys_GetTheme"}, E::THEME_INFO_ARRIVED, SystemMgmt::getTextResponse);
    route({"Sys_SetNetworkSettings", "Sys_SetDYNSettings"}, E::NWK_SETTINGS_INFO_SAVED, &Reply::accepted);
    channel.routeReply("Sys_SetPassword", [&channel](const Reply &reply) {
        // The verdict's handlers may destroy the controller, so the second event is raised only if
        // `raiseVerdict` gives true.
        if (channel.raiseVerdict(reply))
            channel.raise(E::SET_PASSWORD_RESPONSE, reply.accepted());
    });
    route({"Sys_RecoverPwd"}, E::RECOVER_PASSWORD_RESPONSE, SystemMgmt::getStatusCode);
    route({"Sys_OTAUpgrade", "Sys_LoadOTAImageFromUrl"}, E::OTA_RESPONSE_ARRIVED, SystemMgmt::getStatusCode);
    route({"Sys_Upgrade"}, E::SYS_UPGRADE, firstText);

    route({"Nwk_Start", "Nwk_Start_Ext"}, E::START_NETWORK_RESPONSE, NwkMgmt::getStartNwkResponse);
    route({"Nwk_GetTableFromController"}, E::NWK_ACTIVE_NWK_TABLE, firstText);

    channel.routeReply("Node_PermitJoin", [&channel](const Reply &reply) {
        // A refusal carries the status alone.
        const std::optional<PermitJoinInfo> opened =
            reply.accepted() ? std::optional(NodeMgmt::getPermitJoinResponse(reply)) : std::nullopt;
        if (channel.raiseVerdict(reply) && opened)
            channel.raise(E::PERMIT_JOIN_RESPONSE, *opened);
    });
    route({"Node_RegisterNode", "Node_DropNode"}, E::REGISTER_NODE_CHANGED, &Reply::accepted);
    route({"Node_RegNodeHistory"}, E::REG_NODE_HISTORY_RESPONSE, &Reply::accepted);
    route({"Node_GetNodeHistory"}, E::GET_NODE_HISTORY_RESPONSE, NodeMgmt::getNodeHistoryResponse);
    route({"Node_BindRsp"}, E::BIND_RESPONSE);
    route({"Node_AddManualDevice"}, E::ADD_MANUAL_DEVICE_RESPONSE);
    route({"Node_SetDeviceParam"}, E::SET_DEVICE_PARAM_RESPONSE);

    // A frame's reply tells only whether the gateway passed it on; what the device makes of it comes as a
    // report. An added device comes as a signal.
    for (const char *methodName :
         {"Scene_ActivateScene", "Scene_DeactivateScene", "Sys_SetPin", "Sys_SetRecoverMail",
          "Node_ClusterCommand", "Sys_Reboot", "Sys_RAWMsg", "Node_ManualAddDevice", "Node_InsX10AddDevice"})
        channel.routeStatus(methodName);
}

void routePlainSignals(GatewayChannel &channel)
{
    using E = ObjectEvent;
    const auto route = [&](const char *signalName, auto event, auto parse) {
        channel.routeSignal(signalName, channel.raising(event, parse));
    };

    route("Node_ClusterCmdRsp", E::CLUSTER_RESPONSE, NodeMgmt::getClusterResponse);
    route("Node_ClusterCacheCmdRsp", E::CLUSTER_RESPONSE, NodeMgmt::getClusterResponse);
    route("Node_NewNodeAdded", E::NEW_NODE_ADDED, NodeMgmt::getNodeAddress);
    route("Node_NodeRemoved", E::NODE_REMOVED, NodeMgmt::getNodeAddress);
    route("Node_BindTableRsp", E::BIND_TABLE_RESPONSE, NodeMgmt::getBindTableResponse);
    route("Node_GetApsLinkKeyRsp", E::REGISTER_NODE_RSP, NodeMgmt::getRegisterNodeResponse);
    route("Nwk_ActiveNwkTable", E::NWK_ACTIVE_NWK_TABLE, firstText);
    route("Nwk_NwkStarted", E::NWK_NWK_STARTED, firstText);
    route("Message_from_Server", E::MESSAGE_FROM_SERVER, SystemMgmt::getServerMessage);
}

// Gives nothing when the text does not parse as an object. A log without a `values` array counts
// as 0 items, because `toArray` then gives an empty array; a caller that needs the array has to
// test for it.
std::optional<QJsonObject> parseLog(const QString &text)
{
    std::optional<QJsonObject> log = Reply::parseObject(text, "JSON parse error:");
    if (log)
        Reply::checkItemCount(log->value("values").toArray().size());
    return log;
}

} // namespace

// The channel needs the link, and the operations need the channel, so the members must be declared
// in that order. The handlers are routed last, once every part they use exists. The controller's
// `m_parts` is not set yet at this point, so nothing here may call the controller's operations.
VelluneController::Collaborators::Collaborators(VelluneController &controller, const QString &host, int port,
                                                double communicationTime,
                                                const CoordinatorDescriptors &coordinators)
    : lists(controller.m_lists)
    , link(host, port, communicationTime)
    , channel(link, controller)
    , devices(channel, lists, coordinators)
    , areas(channel, lists.areas)
    , scenes(channel, lists.scenes)
    , actions(channel, lists.actions)
{
    relayLinkEvents();
    routePlainReplies(channel);
    routePlainSignals(channel);
    routeSessionReplies();
    routeLog();
    routeHolidays();
}

void VelluneController::Collaborators::relayLinkEvents()
{
    link.subscribe(SocketEvent::ON_CONNECT_HANDLER, &channel, [this](const QString &message) {
        // Set before the event, so that a handler asking `OnceConnected()` already gets true.
        session.onceConnected = true;
        channel.raise(VelluneEvent::ON_CONNECTIONSUCCESS, message);
    });
    link.subscribe(SocketEvent::ON_CONNECT_ERROR, &channel, [this](const QString &message) {
        channel.raise(VelluneEvent::ON_CONNECTIONERROR, message);
    });
    link.subscribe(SocketEvent::ON_CLOSE_HANDLER, &channel,
                   [this] { channel.raise(VelluneEvent::ON_CONNECTIONCLOSE, QString()); });
}

void VelluneController::Collaborators::routeSessionReplies()
{
    channel.routeReply("Sys_Authenticate", std::bind_front(&Collaborators::onAuthentication, this));
    channel.routeReply("Sys_FactoryReset", std::bind_front(&Collaborators::onFactoryReset, this));
    channel.routeReply("Sys_GetPin", [this](const Reply &reply) {
        // Stored first, so `Pin()` agrees with the text that the event carries.
        session.pin = SystemMgmt::getTextResponse(reply);
        channel.raise(ObjectEvent::PIN_ARRIVED, session.pin);
    });
    channel.routeReply("Sys_GetRecoverMail", [this](const Reply &reply) {
        session.recoverMail = SystemMgmt::getTextResponse(reply);
        channel.raise(ObjectEvent::RECOVER_MAIL_ARRIVED, session.recoverMail);
    });
}

void VelluneController::Collaborators::routeLog()
{
    channel.routeReply("Sys_GetLog", [this](const Reply &reply) {
        lists.log = SystemMgmt::getLogListRespose(reply);
        channel.raise(ObjectEvent::LOG_LIST_CHANGED, LogFormat::Text);
    });
    channel.routeReply("Sys_GetLogJson", [this](const Reply &reply) {
        // The log is text 1 of the reply, but text 0 of the `Sys_LogJson` signal. If it does not
        // parse, the kept log stays and no event is raised.
        if (const std::optional<QJsonObject> log = parseLog(reply.text(1))) {
            lists.logJson = *log;
            channel.raise(ObjectEvent::LOG_LIST_CHANGED, LogFormat::Json);
        }
    });
    channel.routeSignal("Sys_LogJson", std::bind_front(&Collaborators::onLogSignal, this));
}

void VelluneController::Collaborators::routeHolidays()
{
    channel.routeReply("Holidays_GetHolidays", std::bind_front(&Collaborators::onHolidays, this));
    // These replies serve only as a sign that the list may have changed; the list itself is read
    // anew.
    for (const char *methodName : {"Holidays_AddHoliday", "Holidays_RemoveHoliday"})
        channel.routeReply(methodName, [this](const Reply &) { readHolidays(); });
}

// One reading serves any number of changes, so a flood of them cannot crowd out other requests.
void VelluneController::Collaborators::readHolidays()
{
    // Sets the flag and tells its old value: while one reading is under way, three more changes
    // send no request.
    if (std::exchange(m_readingHolidays, true))
        return;
    const auto read = [this](const Reply &reply) {
        m_readingHolidays = false;
        onHolidays(reply);
    };
    // The flag is cleared on failure too, or no later change would be read again.
    channel.fetch(HolidayMgmt::getHolidays(), Urgency::Own, read, [this] { m_readingHolidays = false; });
}

// Replaces the whole list and raises no event.
void VelluneController::Collaborators::onHolidays(const Reply &reply)
{
    lists.holidays = HolidayMgmt::getHolidayList(reply);
}

void VelluneController::Collaborators::onAuthentication(const Reply &reply)
{
    const SystemMgmt::AuthenticationResult result = SystemMgmt::getAuthenticationResponse(reply);
    // Follows the latest reply, while the three flags below are only ever set here: after a
    // refusal and then a success, `authenticated` and `incorrectPwd` are both true.
    session.authenticated = result.accepted;
    session.incorrectPwd |= !result.accepted;
    session.pwdFlag |= result.needsNewPassword;
    session.initialRun |= result.initialRun;
    channel.raise(result.accepted ? VelluneEvent::ON_AUTHENTICATIONSUCCESS
                                  : VelluneEvent::ON_AUTHETICATIONERROR,
                  QString());
}

void VelluneController::Collaborators::onFactoryReset(const Reply &reply)
{
    const int status = SystemMgmt::getStatusCode(reply);
    // Only status 0 empties the lists; any other status leaves them, though the events below are
    // raised all the same.
    if (status == 0) {
        devices.clear();
        areas.clear();
        scenes.clear();
        actions.clear();
        lists.holidays.clear();
        // Raised two seconds later, and so after the list events below. The empty optional names
        // no single node.
        callLater(NODES_GONE_AFTER_RESET, &channel,
                  [this] { channel.raise(ObjectEvent::NODE_REMOVED, std::nullopt); });
    }
    for (const Event<> changed : {ObjectEvent::SCENE_LIST_CHANGED, ObjectEvent::ACTION_LIST_CHANGED,
                                  ObjectEvent::AREA_LIST_CHANGED, ObjectEvent::DEVICE_LIST_CHANGED}) {
        // A false result ends the whole method, since a handler may have destroyed the controller
        // and this object with it.
        if (!channel.raise(changed))
            return;
    }
    channel.raise(ObjectEvent::SYS_FACTORY_RESET_ARRIVED, status);
}

// Appends the first signalled entry to the kept JSON log. Until a log has been read there is no
// `values` array to append to, and the signal is dropped with a trace.
void VelluneController::Collaborators::onLogSignal(const Reply &signal)
{
    const std::optional<QJsonObject> news = parseLog(signal.text(0));
    if (!news)
        return;
    const QJsonArray newEntries = news->value("values").toArray();
    if (newEntries.isEmpty() || !lists.logJson.value("values").isArray()) {
        qCDebug(trace) << "JSON parse error: no values";
        return;
    }
    // Taken out, changed and put back below with no event in between, so no handler sees the log
    // without its `values`.
    QJsonArray entries = lists.logJson.take("values").toArray();
    // A full log drops its front entry and gains one at the end, so its size stays the same.
    if (entries.size() >= Reply::MOST_ITEMS)
        entries.removeFirst();
    entries.append(newEntries.first());
    lists.logJson.insert("values", entries);
    channel.raise(ObjectEvent::LOG_LIST_CHANGED, LogFormat::Json);
}

/*
 * Translates the controller's events into events of the front, keeping no state of its own. Most
 * replies are relayed with their payload unchanged; four that come as bare arguments are first
 * reduced to a yes or no, and a log is fetched from the controller when its arrival is signalled.
 * When a request fails, `onRequestFailed` raises the event that its reply would have raised, with
 * a refusing value, so that listeners need to handle one event for both outcomes.
 */
#include "shared/controllers/gateway/ReplyRelay.h"

using Out = VelluneCommunicationEvent;

namespace {

/// The framework has no parser for these replies, so they come as their bare arguments.
constexpr Event<QStringList> TIME_SETTINGS_REPLY{"Sys_SetTimeSettingsArrived"};
constexpr Event<QStringList> UNBIND_REPLY{"Node_UnbindCommandArrived"};
constexpr Event<QStringList> BIND_REPLY{"Node_BindCommandArrived"};
constexpr Event<QStringList> MAIL_SETTINGS_REPLY{"Sys_SetMailSettingsArrived"};

} // namespace

// `relay` and `relayAcceptance` subscribe on `gateway()`, which is the same controller as the
// parameter while an attempt starts. A new attempt therefore needs the whole list again.
void ReplyRelay::attach(VelluneController &controller)
{
    relay(ObjectEvent::REQUEST_SENT, Out::REQUEST_SENT);
    relay(ObjectEvent::REQUEST_ANSWERED, Out::REQUEST_ANSWERED);
    relay(ObjectEvent::REQUEST_UNANSWERED, Out::REQUEST_UNANSWERED);
    relay(ObjectEvent::REQUEST_UNSENT, Out::REQUEST_UNSENT);
    relay(ObjectEvent::HEARD_AGAIN, Out::GATEWAY_HEARD_AGAIN);
    relay(ObjectEvent::REQUEST_ACCEPTED, Out::REQUEST_ACCEPTED);
    relay(ObjectEvent::REQUEST_REFUSED, Out::REQUEST_REFUSED);
    relay(ObjectEvent::MESSAGE_FROM_SERVER, Out::MESSAGE_FROM_SERVER);
    relay(ObjectEvent::CLUSTER_RESPONSE, Out::CLUSTER_DATA_ARRIVED);
    relay(ObjectEvent::CLUSTER_COMMAND_UNANSWERED, Out::CLUSTER_COMMAND_UNANSWERED);
    relay(ObjectEvent::CLUSTER_COMMAND_UNSENT, Out::CLUSTER_COMMAND_UNSENT);
    relay(ObjectEvent::CLUSTER_COMMAND_ANSWERED, Out::CLUSTER_COMMAND_ANSWERED);
    relay(ObjectEvent::CLUSTER_COMMAND_REFUSED, Out::CLUSTER_COMMAND_REFUSED);
    relay(ObjectEvent::ACTION_ADDED, Out::ON_ADD_ACTION_SUCCEEDED);
    relay(ObjectEvent::SCENE_ADDED, Out::ON_ADD_SCENE_SUCCEEDED);
    relay(ObjectEvent::BIND_TABLE_RESPONSE, Out::BINDING_TABLE_ARRIVED);
    relay(ObjectEvent::SYS_UPGRADE, Out::GATEWAY_UPGRADE_RESPONSE);
    relay(ObjectEvent::OTA_RESPONSE_ARRIVED, Out::OTA_RESPONSE);
    relay(ObjectEvent::NWK_SETTINGS_INFO_SAVED, Out::NWK_SETTINGS_SAVED_ARRIVED);
    relay(ObjectEvent::RECOVER_PASSWORD_RESPONSE, Out::ON_RECOVER_PASSWORD);
    relay(ObjectEvent::REG_NODE_HISTORY_RESPONSE, Out::REGNODEHISTORY_ARRIVED);
    relay(ObjectEvent::REGISTER_NODE_CHANGED, Out::REGISTER_DEVICES_LIST_CHANGED);
    relay(ObjectEvent::REGISTER_NODE_RSP, Out::REGISTER_DEVICES_LIST_ARRIVED);
    // This event carries only the log's format, so it needs a handler that fetches the log itself.
    controller.subscribe(ObjectEvent::LOG_LIST_CHANGED, this, &ReplyRelay::onLogArrived);
    relay(ObjectEvent::SYS_FACTORY_RESET_ARRIVED, FACTORY_RESET_ANSWERED);
    relay(ObjectEvent::LEAVE_NETWORK_ANSWERED, LEAVE_NETWORK_ANSWERED);
    relayAcceptance(TIME_SETTINGS_REPLY, TZ_SETTINGS_SAVED);
    relayAcceptance(UNBIND_REPLY, UNBIND_ANSWERED);
    relayAcceptance(BIND_REPLY, BIND_ANSWERED);
    relayAcceptance(MAIL_SETTINGS_REPLY, MAIL_SETTINGS_SAVED);
}

void ReplyRelay::relayAcceptance(Event<QStringList> reply, Event<bool> to)
{
    gateway()->subscribe(reply, this, [this, to](const QStringList &arguments) {
        // Only a first argument of exactly "0" counts as acceptance. `value(0)` gives an empty
        // string for an empty list, so ["0"] raises true, while ["1"] and a reply without
        // arguments raise false.
        front().raise(to, arguments.value(0) == "0");
    });
}

void ReplyRelay::onRequestFailed(const QString &method)
{
    // The payload must have the type of the event's normal one: this status goes out as text, the
    // OTA status below as a number, and a missing device list as `nullopt`. Methods that share an
    // event, such as the network and DYN settings, also share its refusal.
    if (method == "Sys_Upgrade")
        front().raise(Out::GATEWAY_UPGRADE_RESPONSE, QString::number(UNREADABLE_STATUS));
    else if (method == "Sys_OTAUpgrade" || method == "Sys_LoadOTAImageFromUrl")
        front().raise(Out::OTA_RESPONSE, UNREADABLE_STATUS);
    else if (method == "Sys_SetNetworkSettings" || method == "Sys_SetDYNSettings")
        front().raise(Out::NWK_SETTINGS_SAVED_ARRIVED, false);
    else if (method == "Sys_SetTimeSettings")
        front().raise(TZ_SETTINGS_SAVED, false);
    else if (method == "Node_UnbindCommand")
        front().raise(UNBIND_ANSWERED, false);
    else if (method == "Node_BindCommand")
        front().raise(BIND_ANSWERED, false);
    else if (method == "Sys_SetMailSettings")
        front().raise(MAIL_SETTINGS_SAVED, false);
    else if (method == "Sys_FactoryReset")
        front().raise(FACTORY_RESET_ANSWERED, UNREADABLE_STATUS);
    else if (method == "Sys_RecoverPwd")
        front().raise(Out::ON_RECOVER_PASSWORD, UNREADABLE_STATUS);
    else if (method == "Node_RegNodeHistory")
        front().raise(Out::REGNODEHISTORY_ARRIVED, false);
    else if (method == "Node_RegisterNode" || method == "Node_DropNode")
        front().raise(Out::REGISTER_DEVICES_LIST_CHANGED, false);
    else if (method == "Node_GetApsLinkKeyTable")
        front().raise(Out::REGISTER_DEVICES_LIST_ARRIVED, std::nullopt);

    // Raised for every failed method, also those without a branch above, and after the specific
    // refusal where there is one.
    front().raise(Out::REQUEST_FAILED, method);
}

void ReplyRelay::onLogArrived(LogFormat format)
{
    // Both formats go out as the same event, which carries the log but not its format.
    if (format == LogFormat::Json)
        front().raise(Out::LOG_ARRIVED, gateway()->LogListJSON());
    else
        front().raise(Out::LOG_ARRIVED, gateway()->LogList());
}

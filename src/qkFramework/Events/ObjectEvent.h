#pragma once

#include "platform/Event.h"
#include "qkFramework/BusinessObjects/BindingObject.h"
#include "qkFramework/BusinessObjects/ClusterObject.h"
#include "qkFramework/BusinessObjects/GatewayInfo.h"
#include "qkFramework/BusinessObjects/Log.h"
#include "qkFramework/BusinessObjects/RegisterTable.h"

#include <QJsonObject>
#include <QStringList>

/// Stands for a status that the gateway left empty or garbled. Like any status but 0, it is a failure.
inline constexpr int UNREADABLE_STATUS = -1;

/// The replies, signals and list changes that a `VelluneController` raises. A `bool` tells whether the
/// gateway accepted the request.
///
/// Any other reply is raised as an `Event<QStringList>` of its argument texts, named after its method
/// with "Arrived" appended; any other signal likewise, with "Arrrived".
struct ObjectEvent
{
    static constexpr Event<> DEVICE_LIST_CHANGED{"DeviceListChanged"};
    static constexpr Event<> AREA_LIST_CHANGED{"AreaListChanged"};
    static constexpr Event<> SCENE_LIST_CHANGED{"SceneListChanged"};
    static constexpr Event<> ACTION_LIST_CHANGED{"ActionListChanged"};
    static constexpr Event<LogFormat> LOG_LIST_CHANGED{"LogListChanged"};
    static constexpr Event<int> ACTION_ADDED{"ActionAdded"};
    static constexpr Event<int> SCENE_ADDED{"SceneAdded"};

    /// Carries the method name of a request that met an error, got no answer or could not be sent. Its
    /// own reply event does not follow, and a list walk that it was part of ends without its event.
    static constexpr Event<QString> REQUEST_FAILED{"RequestFailed"};
    /// Carries the method name of a request that has just gone out, which a queue may have held back.
    static constexpr Event<QString> REQUEST_SENT{"RequestSent"};
    /// Carries the method name of a request whose reply has come, before the reply is read.
    static constexpr Event<QString> REQUEST_ANSWERED{"RequestAnswered"};
    /// Goes before the `REQUEST_FAILED` of a request that was sent and got no answer: its outcome is
    /// unknown, as the gateway may yet carry it out.
    static constexpr Event<QString> REQUEST_UNANSWERED{"RequestUnanswered"};
    /// Goes before the `REQUEST_FAILED` of a request that never left, for want of a link: nothing changed.
    static constexpr Event<QString> REQUEST_UNSENT{"RequestUnsent"};
    /// The gateway answers again after a request met silence.
    static constexpr Event<> HEARD_AGAIN{"HeardAgain"};
    /// Carry the method name of a change whose reply has said, by its status, whether the gateway made it.
    static constexpr Event<QString> REQUEST_ACCEPTED{"RequestAccepted"};
    static constexpr Event<QString> REQUEST_REFUSED{"RequestRefused"};

    static constexpr Event<FirmwareVersion> SYS_FW_VERSION_ARRIVED{"SysFWVersionArrived"};
    static constexpr Event<PingInfo> PING_RESPONSE{"PingResponse"};
    static constexpr Event<PingInfo> RESET_RESPONSE{"ResetResponse"};
    static constexpr Event<NetworkSettings> NWK_SETTINGS_INFO_ARRIVED{"NwkSettingsInfoArrived"};
    static constexpr Event<TimeZoneSettings> TZ_SETTINGS_INFO_ARRIVED{"TZSettingsInfoArrived"};
    static constexpr Event<DynamicDnsSettings> DYN_SETTINGS_INFO_ARRIVED{"DYNSettingsInfoArrived"};
    static constexpr Event<MailSettings> MAIL_SETTINGS_INFO_ARRIVED{"MailSettingsInfoArrived"};
    static constexpr Event<TimeVars> TIME_VARS_INFO_ARRIVED{"TimeVarsInfoArrived"};
    static constexpr Event<QString> THEME_INFO_ARRIVED{"ThemeInfoArrived"};
    /// Answers the network settings and the dynamic DNS settings alike.
    static constexpr Event<bool> NWK_SETTINGS_INFO_SAVED{"NwkSettingsInfoSaved"};
    /// The PIN's digest; empty when the gateway has no PIN.
    static constexpr Event<QString> PIN_ARRIVED{"PinArrived"};
    static constexpr Event<QString> RECOVER_MAIL_ARRIVED{"RecoverMailArrived"};
    static constexpr Event<bool> SET_PASSWORD_RESPONSE{"SetPasswordResponse"};
    static constexpr Event<int> RECOVER_PASSWORD_RESPONSE{"RecoverPasswordResponse"};
    static constexpr Event<int> SYS_FACTORY_RESET_ARRIVED{"Sys_FactoryResetArrived"};
    static constexpr Event<int> OTA_RESPONSE_ARRIVED{"OTAResponseArrived"};
    /// The status text; "0" when the gateway is upgrading.
    static constexpr Event<QString> SYS_UPGRADE{"SysUpgrade"};
    static constexpr Event<ServerMessage> MESSAGE_FROM_SERVER{"Message_from_Server"};

    static constexpr Event<StartNetworkInfo> START_NETWORK_RESPONSE{"StartNetworkResponse"};
    static constexpr Event<QString> NWK_NWK_STARTED{"Nwk_NwkStarted"};
    /// First the request's status, a single character; then the topology.
    static constexpr Event<QString> NWK_ACTIVE_NWK_TABLE{"Nwk_ActiveNwkTable"};
    static constexpr Event<PermitJoinInfo> PERMIT_JOIN_RESPONSE{"PermitJoinResponse"};

    static constexpr Event<ClusterObject> CLUSTER_RESPONSE{"ClusterResponse"};
    /// A frame whose request was sent and got no answer.
    static constexpr Event<ClusterObject> CLUSTER_COMMAND_UNANSWERED{"ClusterCommandUnanswered"};
    /// A frame that never left, for want of a link: the device is as it was.
    static constexpr Event<ClusterObject> CLUSTER_COMMAND_UNSENT{"ClusterCommandUnsent"};
    /// A frame that the gateway has taken, to pass it on to its device.
    static constexpr Event<ClusterObject> CLUSTER_COMMAND_ANSWERED{"ClusterCommandAnswered"};
    /// A frame that the gateway refused or answered with an error, or that could not be sent.
    static constexpr Event<ClusterObject> CLUSTER_COMMAND_REFUSED{"ClusterCommandRefused"};
    /// The node's address; none when it is unreadable.
    static constexpr Event<std::optional<quint32>> NEW_NODE_ADDED{"NewNodeAdded"};
    /// The node's address; none when it is unreadable, and after a factory reset.
    static constexpr Event<std::optional<quint32>> NODE_REMOVED{"NodeRemoved"};
    static constexpr Event<> NODE_INFO_CHANGED{"NodeInfoChanged"};
    /// Whether the gateway took a request that a node leave the network; false also when none came.
    static constexpr Event<bool> LEAVE_NETWORK_ANSWERED{"LeaveNetworkAnswered"};
    static constexpr Event<BindTable> BIND_TABLE_RESPONSE{"BindTableResponse"};
    static constexpr Event<> BIND_RESPONSE{"BindResponse"};
    static constexpr Event<> ADD_MANUAL_DEVICE_RESPONSE{"AddManualDeviceResponse"};
    static constexpr Event<> SET_DEVICE_PARAM_RESPONSE{"SetDeviceParamResponse"};
    static constexpr Event<std::optional<RegisterTable>> REGISTER_NODE_RSP{"RegisterNodeRsp"};
    static constexpr Event<bool> REGISTER_NODE_CHANGED{"RegisterNodeChanged"};
    static constexpr Event<bool> REG_NODE_HISTORY_RESPONSE{"RegNodeHistoryResponse"};
    static constexpr Event<std::optional<QJsonObject>> GET_NODE_HISTORY_RESPONSE{"GetNodeHistoryResponse"};
};

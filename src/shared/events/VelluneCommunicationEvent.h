#pragma once

#include "platform/Event.h"
#include "qkFramework/BusinessObjects/Action.h"
#include "qkFramework/BusinessObjects/Area.h"
#include "qkFramework/BusinessObjects/BindingObject.h"
#include "qkFramework/BusinessObjects/ClusterObject.h"
#include "qkFramework/BusinessObjects/Connection.h"
#include "qkFramework/BusinessObjects/Device.h"
#include "qkFramework/BusinessObjects/RegisterTable.h"
#include "qkFramework/BusinessObjects/zScene.h"
#include "shared/controllers/cloud/CloudAccountData.h"
#include "shared/events/CommunicationStateChange.h"
#include "shared/events/ControllerInfo.h"
#include "shared/events/GatewayLog.h"

/// The events of the `CommunicationsController`.
///
/// An event that carries a verdict (a `bool` or a status) comes once for each request, in the order of
/// the requests, and as a refusal when the request met an error or got no answer.
struct VelluneCommunicationEvent
{
    // The connection
    static constexpr Event<> ON_COMMUNICATION_START{"communicationStart"};
    static constexpr Event<CommunicationStateChange> ON_COMMUNICATION_STATE_CHANGE{
        "communicationStateChange"};
    /// No connection is saved, or areas or devices were asked for before any attempt to connect.
    static constexpr Event<> NO_CONNECTION_CONFIGURED{"noConnectionConfigured"};
    static constexpr Event<> NO_CONNECTION_ACTIVE{"noConnectionActive"};
    /// `IsConnected` has changed, whoever changed it: an attempt, the app closing the link, or the gateway.
    /// Carries the new value.
    static constexpr Event<bool> CONNECTED_CHANGED{"connectedChanged"};
    /// The gateway has taken a new port or fixed address, and the saved connection that reached it, given
    /// as it is now stored, has followed them.
    static constexpr Event<Connection> CONNECTION_FOLLOWED{"connectionFollowed"};
    /// Carries the method name, such as "Sys_Ping", of any request that met an error, got no answer or
    /// could not be sent. The list or information that it asked for will not arrive.
    static constexpr Event<QString> REQUEST_FAILED{"RequestFailed"};
    /// Carries the method name of a request that has left for the gateway: until then it waits in the
    /// link's queue, one request at a time going out, however long that takes.
    static constexpr Event<QString> REQUEST_SENT{"RequestSent"};
    /// Carries the method name of a request whose reply has come, before what it brings is raised.
    static constexpr Event<QString> REQUEST_ANSWERED{"RequestAnswered"};
    /// Goes before the `REQUEST_FAILED` of a request that was sent but got no answer, so that a view can
    /// tell silence from a refusal: the gateway may still carry such a request out.
    static constexpr Event<QString> REQUEST_UNANSWERED{"RequestUnanswered"};
    /// Goes before the `REQUEST_FAILED` of a request that never left, for want of a link: it was queued
    /// when the link went, or found none when its turn came. Nothing was sent, so nothing met silence.
    static constexpr Event<QString> REQUEST_UNSENT{"RequestUnsent"};
    /// The gateway is heard from again, with any reply or signal, after a request met silence, or it answers
    /// such a request late. A read that was sent into the silence may have got no answer, or one older than
    /// what the gateway holds now.
    static constexpr Event<> GATEWAY_HEARD_AGAIN{"GatewayHeardAgain"};
    /// Carry the method name of a change whose reply has said, by its status, whether the gateway made it.
    /// They come after its `REQUEST_ANSWERED`, and before what the change brings.
    static constexpr Event<QString> REQUEST_ACCEPTED{"RequestAccepted"};
    static constexpr Event<QString> REQUEST_REFUSED{"RequestRefused"};
    static constexpr Event<ServerMessage> MESSAGE_FROM_SERVER{"Message_from_Server"};
    static constexpr Event<GatewayLog> LOG_ARRIVED{"LogListChanged"};

    // Firmware
    static constexpr Event<> GATEWAY_FIRMWARE_UPDATE_AVAILABLE{"gatewayFirmwareUpdateAvailable"};
    static constexpr Event<> GATEWAY_FIRMWARE_UPDATE_NOT_AVAILABLE{"gatewayFirmwareUpdateNotAvailable"};
    /// The firmware list has no address, could not be fetched or is unreadable.
    static constexpr Event<> GATEWAY_FIRMWARE_CHECK_FAILED{"gatewayFirmwareCheckFailed"};
    /// The status text; "0" when the gateway is upgrading.
    static constexpr Event<QString> GATEWAY_UPGRADE_RESPONSE{"gatewayFirmwareUpgradeResponse"};
    /// The status of a request to upgrade devices; 0 when the gateway accepted it.
    static constexpr Event<int> OTA_RESPONSE{"OTAResponseArrived"};

    // Lists and cluster data
    /// The local area comes first.
    static constexpr Event<QList<Area>> ON_GET_AREAS_SUCCEEDED{"onGetAreasSucceeded"};
    static constexpr Event<QList<Device>> ON_GET_DEVICES_SUCCEEDED{"onGetDevicesSucceeded"};
    static constexpr Event<QList<Action>> ON_GET_ACTIONS_SUCCEEDED{"onGetActionsSucceeded"};
    static constexpr Event<QList<zScene>> ON_GET_SCENES_SUCCEEDED{"onGetScenesSucceeded"};
    /// These two carry the new record's id.
    static constexpr Event<int> ON_ADD_ACTION_SUCCEEDED{"ActionAdded"};
    static constexpr Event<int> ON_ADD_SCENE_SUCCEEDED{"SceneAdded"};
    /// A node joined, with its address, or left, without one.
    static constexpr Event<std::optional<quint32>> ON_NEW_NODE_ADDED{"onNewNodeAdded"};
    static constexpr Event<ClusterObject> CLUSTER_DATA_ARRIVED{"clusterDataArrived"};
    /// A frame whose request was sent and got no answer: the device may or may not have carried it out.
    static constexpr Event<ClusterObject> CLUSTER_COMMAND_UNANSWERED{"clusterCommandUnanswered"};
    /// A frame that never left, for want of a link: the device is as it was.
    static constexpr Event<ClusterObject> CLUSTER_COMMAND_UNSENT{"clusterCommandUnsent"};
    /// A frame that the gateway has taken: what the device does with it, only the device can tell.
    static constexpr Event<ClusterObject> CLUSTER_COMMAND_ANSWERED{"clusterCommandAnswered"};
    /// A frame that never reached its device: the gateway refused it or answered with an error.
    static constexpr Event<ClusterObject> CLUSTER_COMMAND_REFUSED{"clusterCommandRefused"};

    // Raised by a component template and by its control, each on itself
    static constexpr Event<> START_CLUSTER_REQUEST{"onStartClusterrequest"};
    static constexpr Event<> CLUSTER_RESPONSE_TIMEOUT{"clusterResponseTimeout"};

    // The gateway's settings
    static constexpr Event<ControllerInfo> CONTROLLER_INFO_ARRIVED{"ControllerInfoArrived"};
    /// Raised by a `ServerSettings` on itself, with the answer that made its settings complete.
    static constexpr Event<ControllerInfo> ALL_CONTROLLER_SETTINGS_ARRIVED{"onAllControllerSettingsArrived"};
    /// Answers the network settings and the dynamic DNS settings alike.
    static constexpr Event<bool> NWK_SETTINGS_SAVED_ARRIVED{"NwkSettingsInfoSaved"};
    static constexpr Event<> PIN_SEC_NOT_CONFIGURED{"pinSecNotConfigured"};
    static constexpr Event<> EMAIL_SEC_NOT_CONFIGURED{"emailSecNotConfigured"};
    static constexpr Event<bool> SET_PASSWORD_RESPONSE{"setPasswordResponse"};
    /// The status; 0 when the gateway has mailed a temporary password.
    static constexpr Event<int> ON_RECOVER_PASSWORD{"RecoverPassword"};

    // The radio network
    static constexpr Event<QString> STARTED_NETWORK_SIGNAL{"StartedNetworkSignal"};
    static constexpr Event<> DISCOVERY_TICK{"timer"};
    static constexpr Event<> DISCOVERY_COMPLETE{"timerComplete"};
    /// Tells of a device that joined while a discovery ran, once a device list holds it: "Porch light has
    /// joined the network."
    static constexpr Event<QString> DEVICE_JOINED{"deviceJoined"};
    static constexpr Event<BindTable> BINDING_TABLE_ARRIVED{"onBindingTableArrived"};
    /// JSON text: an array whose first element has the array `table`.
    static constexpr Event<QString> NETWORK_TOPOLOGY_ARRIVED{"NetworkTopology"};
    /// A message for the user.
    static constexpr Event<QString> NETWORK_TOPOLOGY_ERROR{"NetworkTopologyError"};
    /// The request for a table met silence: the gateway may still send it.
    static constexpr Event<> NETWORK_TOPOLOGY_UNANSWERED{"NetworkTopologyUnanswered"};
    /// The request for a table never left, for want of a link: nothing was asked.
    static constexpr Event<> NETWORK_TOPOLOGY_UNSENT{"NetworkTopologyUnsent"};
    /// None when the table is unreadable or its request failed.
    static constexpr Event<std::optional<RegisterTable>> REGISTER_DEVICES_LIST_ARRIVED{
        "registerDevicesListArrived"};
    static constexpr Event<bool> REGISTER_DEVICES_LIST_CHANGED{"registerDevicesListChanged"};
    static constexpr Event<bool> REGNODEHISTORY_ARRIVED{"RegNodeHistoryResponse"};

    // The cloud account. An error carries a message for the user, which is empty when no readable reply came.
    static constexpr Event<> LOGIN_SUCCESSFUL{"onCloudLoginSuccesful"};
    static constexpr Event<QString> LOGIN_ERROR{"onCloudLoginError"};
    /// `CloudData` is dropped right after it. A logout that gets no reply raises nothing.
    static constexpr Event<> LOGOUT_SUCCESSFUL{"onCloudLogoutSuccesful"};
    static constexpr Event<> REGISTER_SUCCESS{"onCloudRegisterSuccess"};
    static constexpr Event<QString> REGISTER_ERROR{"onCloudRegisterError"};
    /// Also raised for a refusal.
    static constexpr Event<RecoveryReply> ON_ACCOUNT_PASS_RECOVER{"onCloudRecoverPasswordSuccess"};
    static constexpr Event<> ON_ACCOUNT_PASS_RECOVER_ERROR{"onCloudRecoverPasswordError"};
    static constexpr Event<QList<Connection>> IMPORTED_CONNECTIONS_DATA_ARRIVED{"onImportConnectionsArrived"};
    static constexpr Event<QString> IMPORT_CONNECTIONS_ERROR{"onImportConnectionsError"};
    /// One of the two probe events follows for each of the `discovered_gateways`.
    static constexpr Event<> DEVICE_DISCOVERY_SUCCESS{"onCloudDiscoverySuccess"};
    static constexpr Event<QString> DEVICE_DISCOVERY_ERROR{"onCloudDiscoveryError"};
    static constexpr Event<Connection> GATEWAY_CONNECTION_SUCCESS{"onCloudConnectionGatewaySuccess"};
    static constexpr Event<Connection> GATEWAY_CONNECTION_ERROR{"onCloudConnectionGatewayError"};
    /// Neither of these two is raised when the service refuses one gateway: the user is shown "Sync Error".
    static constexpr Event<> GATEWAY_SYNC_SUCCESS{"onCloudSyncGatewaySuccess"};
    static constexpr Event<QString> GATEWAY_SYNC_ERROR{"onCloudSyncGatewayError"};
    static constexpr Event<> GATEWAY_UNLINK_SUCCESS{"onCloudUnlinkGatewaySuccess"};
    static constexpr Event<QString> GATEWAY_UNLINK_ERROR{"onCloudUnlinkGatewayError"};

    // Raised by the main application object
    static constexpr Event<> BACK_BUTTON{"BackButton"};
    static constexpr Event<> MENU_BUTTON{"MenuButton"};
};

#pragma once

#include "platform/Clock.h"
#include "platform/EventSource.h"
#include "platform/Singleton.h"
#include "qkFramework/Communications/Urgency.h"
#include "shared/controllers/Configuration.h"
#include "shared/controllers/FeatureList.h"
#include "shared/events/VelluneCommunicationEvent.h"

#include <memory>

class ModelCatalog;
class VelluneController;

/// The app's one way to the gateway. Results are raised as `VelluneCommunicationEvent`s. Before the
/// first attempt to connect, an operation that needs the gateway does nothing.
class CommunicationsController : public EventSource, public Singleton<CommunicationsController>
{
public:
    /// The `CachedPIN` of a gateway that has no PIN.
    static constexpr auto QWEY_YTE = "qwey_yte";
    static constexpr int discover_devices_seconds = 250;

    // Where the `CacheManager` keeps the lists
    static constexpr auto AREAS_KEY = "areas";
    static constexpr auto DEVICES_KEY = "devices";
    static constexpr auto ACTIONS_KEY = "actions";
    static constexpr auto SCENES_KEY = "scenes";
    /// What `getDevices` may send: all at once, or a walk node by node on a gateway without that feature.
    static inline const QStringList DEVICE_READS{"Node_GetAllNodesJson", "Sys_GetUnusedCtrlList",
                                                 "Node_GetNumNodes", "Node_GetNode"};
    /// What `getActions` sends: the list, then each wizard with its conditions and effects, one by one.
    static inline const QStringList ACTION_READS{"Action_GetActions", "Action_GetAction",
                                                 "Action_GetActionCondition", "Action_GetActionEffect"};
    /// What `getScenes` sends: the list, then each scene.
    static inline const QStringList SCENE_READS{"Scene_GetScenes", "Scene_GetScene"};

    CommunicationsController();
    ~CommunicationsController() override;

    void initialize(const QString &client = "mobile");
    QString ClientType() const { return m_client; }
    void LoadConfiguration();
    /// These two are empty until they have been loaded.
    const ::Configuration &Configuration() const { return m_configuration; }
    const FeatureList &Features() const { return m_features; }
    /// The catalog takes itself back, with null, before it is destroyed.
    void setModelCatalog(ModelCatalog *catalog) { m_catalog = catalog; }
    ModelCatalog *modelCatalog() const { return m_catalog; }

    // The connection
    /// Tries the addresses of the default connection in turn, and after a failure again, ever less often,
    /// until the gateway is reached or refuses the password. Unless forced, it leaves a running cycle
    /// alone. While the feature list is being fetched it waits, as that decides what the gateway is asked.
    void connectToAvailableConnections(bool force = false);
    /// Makes one attempt in place of any cycle. A failure ends in one final state.
    void connect(const QString &host, int port, const QString &passwordDigest, double communicationTime,
                 const std::optional<QString> &gatewayId = std::nullopt);
    /// Also stops looking for the default gateway, which a request does until it has been reached.
    void closeConnection();
    bool IsConnected() const;
    /// While the app waits to look for the default gateway again, how long it still waits.
    std::optional<Milliseconds> nextLookIn() const;
    /// The gateway has answered every request made over the open link, such as the saves of edits; also
    /// true without a link. A link that goes fails the requests that it still holds, as unanswered.
    bool requestsSettled() const;
    /// The link holds requests, sent or queued, also while it is down: once it is back, it sends them.
    bool holdsRequests() const;
    /// The requests that wait in the open link's queue, as `GenericSocket::queuedRequests` tells them;
    /// none without a link.
    QStringList queuedRequests() const;
    /// Whom each of `queuedRequests` serves, as the app marked it when it asked: the user, or itself.
    QList<Urgency> queuedUrgencies() const;
    /// The request that awaits the gateway's reply, with its id, and whom it serves.
    std::optional<std::pair<QString, Urgency>> requestInFlight() const;
    /// For what a request that met silence leaves unknown: runs `reread` each time the gateway is heard
    /// from again, and a last time when the next login succeeds. Until then `owner` ends the wait, and a
    /// later one for the same owner takes its place. A caller that is `readingNow` as well has the answer
    /// to that read first: the hearing that comes next reads nothing more, unless a request has met silence
    /// in between.
    void readAgainWhenHeard(QObject *owner, std::function<void()> reread, bool readingNow = false);
    /// The message of the refusal of the password that ended the last cycle, as long as the default
    /// connection is as that cycle tried it. Until then a request without force only reports it again.
    std::optional<QString> standingRefusal() const;
    /// False when the gateway that authenticated last may be another than the one before it.
    bool isSameGatewayAsBefore() const;
    /// The saved connection that authenticated last, as it is stored now.
    std::optional<Connection> CurrentConnection() const;
    QString ServerHID() const;
    QString ServerType() const;
    QString ServerVersion() const;
    QString ServerRevision() const;
    /// The type and version are the connected gateway's unless given.
    bool IsFeaturePresent(const QString &name, const std::optional<QString> &type = std::nullopt,
                          const std::optional<QString> &version = std::nullopt) const;

    // Lists. Each gives what is cached, however old, and asks the gateway when that is stale or when
    // forced.
    std::optional<QList<Area>> getAreas(bool force = false);
    std::optional<QList<Device>> getDevices(const std::optional<Area> &area = std::nullopt,
                                            bool force = false);
    /// Unlike the others, gives none whenever it asks the gateway.
    std::optional<QList<Action>> getActions(bool force = false);
    std::optional<QList<zScene>> getScenes(bool force = false);
    bool GettingActions() const;
    /// The devices of the area, named, in the order of its nodes; all of them for none or the local area.
    QList<Device> filterDevicesPerArea(const QList<Device> &devices, const std::optional<Area> &area) const;
    /// These two look at the cache only.
    std::optional<Device> getDevice(quint32 address) const;
    int getDevicesCount() const;

    // Edits. The outcome shows in the list that is raised next.
    void saveOrUpdate(const Area &area);
    void saveOrUpdate(const Device &device);
    void saveOrUpdate(const Action &action);
    void saveOrUpdate(const Condition &condition, const Action &action);
    void saveOrUpdate(const Effect &effect, const Action &action);
    void saveOrUpdate(const zScene &scene);
    void remove(const Area &area);
    void remove(const Device &device, const std::optional<Area> &area = std::nullopt,
                bool leaveNetwork = true);
    void remove(const Action &action);
    void remove(const Condition &condition, const Action &action);
    void remove(const Effect &effect, const Action &action);
    void remove(const zScene &scene);
    void remove(const BindingObject &binding);
    void requestItem(const Area &area);
    void requestItem(const Device &device);
    void requestItem(const Action &action);
    void requestItem(const Condition &condition, const Action &action);
    void requestItem(const Effect &effect, const Action &action);
    void requestItem(const zScene &scene);
    /// Also sets the flag of `action`.
    void changeActionState(Action &action, bool active);
    void changeConditionState(const Condition &condition, const Action &action);
    void changeEffectState(const Effect &effect, const Action &action);
    /// These two also change the nodes of `area`.
    void addDeviceToArea(const Device &device, Area &area);
    void removeDeviceFromArea(const Device &device, Area &area);
    void ActivateScene(const zScene &scene);
    void DeactivateScene(const zScene &scene);

    // Devices
    void addDevice(const QString &name, const QString &moduleId, quint32 category, const QString &picture,
                   ModuleKind kind);
    /// The next node that the gateway announces is put into `area`. This and `setDeviceParameters` give
    /// false when nothing was sent: there is no gateway, or a key or value holds a comma.
    bool addDeviceManually(const QString &name, const QString &picture, const QString &type,
                           const DeviceParams &parameters, const std::optional<Area> &area = std::nullopt);
    bool setDeviceParameters(quint32 address, const DeviceParams &parameters);
    void leaveNetworkAndRejoin(const Device &device);
    void requestPartnerKey(quint32 address);
    /// A frame for the address `UNSET` is not sent. An `Own` frame is a read of the device: true when it
    /// joined the same read, still queued, whose one answer serves both.
    bool sendCluster(const ClusterObject &cluster, Urgency urgency = Urgency::Asked);
    /// The frame waits in the open link's queue: it has not left for the gateway yet.
    bool isClusterQueued(const ClusterObject &cluster) const;
    void sendModelIdCluster(quint32 address);
    void identifyDevice(quint32 address);
    void stopIdentifyDevice(quint32 address);
    void registerNodeHistory(quint32 address, quint32 endPoint, quint32 cluster, quint32 attribute);

    // The gateway and its coordinators. Address 0 is the gateway itself.
    /// The answer tells the address and the `heartbeat` flag again. It never comes from a cache.
    void pingController(quint32 address = 0, bool heartbeat = false);
    void softReset(quint32 address);
    void hardReset(quint32 address);
    void rebootController();
    void factoryReset();
    void SysRawMsg(const Bytes &frame);
    void getLog(int start = 0, int count = 10);
    void readNotifications(const QList<int> &logIds);
    void requestAvailableUpgradeInfo();
    void getGatewayUpgrade();
    void getOTA();
    void getURLOTA(const QString &imageUrl);

    // Settings. A reader gives an answer of the last 80 s; without one it asks and gives none.
    std::optional<NetworkSettings> getControllerNetworkSettings();
    std::optional<TimeZoneSettings> getControllerTimeZoneSettings();
    std::optional<TimeVars> getControllerTimeVars();
    std::optional<DynamicDnsSettings> getControllerDynamicDNSSettings();
    std::optional<MailSettings> getControllerEmailSettings();
    bool hasFreshInfo(InfoKind kind) const;
    /// Makes the reader of that kind ask the gateway again.
    void forgetInfo(InfoKind kind);
    void setNetworkSettings(const NetworkSettings &settings);
    void setDynamicDNSSettings(const DynamicDnsSettings &settings);
    void setTimezoneSettings(const TimeZoneSettings &settings);
    void setMailSettings(const MailSettings &settings);

    // Security. The password and the PIN are given in the clear and leave as digests.
    /// Answers from `CachedPIN` when that is known. `force` asks although a request is already out.
    void GetPin(bool force = false);
    /// The PIN's digest, or `QWEY_YTE`; none until the connected gateway has told.
    std::optional<QString> CachedPIN() const;
    void setPIN(const QString &pin);
    void GetRecoverMail(bool force = false);
    /// Empty or "null" when the gateway has none; none until the connected gateway has told.
    std::optional<QString> RecoverEmail() const;
    void setRecoveryEmail(const QString &address);
    void recoverPassword();
    /// Once the gateway has accepted it, the current connection is stored with the new digest, and sent
    /// to the cloud account if the user is logged in.
    void setPassword(const QString &password);

    // The radio network
    /// The app starts a network by itself as `Urgency::OwnUnshared`, behind the user's requests.
    void startControllerNetwork(int channel, quint32 address = 0, Urgency urgency = Urgency::Asked);
    /// Opens the network for joining, after starting it if need be.
    void startDeviceDiscovery(int seconds, quint32 target);
    void sendPermitJoin(int seconds, quint32 target);
    void stopDeviceDiscovery(quint32 target, bool send = true);
    bool InDiscovery() const;
    /// The seconds left.
    int DiscoveryCurrentTime() const;
    void getBindingTable(quint32 address);
    /// Uses the binding's short addresses, endpoints and cluster.
    void sendBindingRequest(const BindingObject &binding);
    /// Gives the table of that coordinator, by default the main one, when it is cached; else asks.
    std::optional<QString> requestNetworkTopology(std::optional<quint32> address = std::nullopt,
                                                  bool useCache = true);
    void registerNode(quint32 coordinator, const QString &eui64, const QString &key);
    void dropNode(quint32 coordinator, const QString &eui64);
    void getRegisterNodeTable(quint32 coordinator);

    // The cloud account. Until the configuration is loaded, a login waits and the other requests do nothing.
    /// Unless both are given, the request carries no credentials.
    void CloudLogin(const std::optional<QString> &username = std::nullopt,
                    const std::optional<QString> &password = std::nullopt);
    /// Logs in again with the stored credentials.
    void refreshSession();
    void CloudLogout();
    void CloudRegister(const QString &name, const QString &lastname, const QString &email,
                       const QString &password, const QString &tempfmt = CloudAccountData::DEFAULT_TEMPFMT,
                       bool update = false);
    void recoverAccountPassword(const QString &email);
    void CloudRequestGateways();
    void CloudDiscoverDevices();
    void CloudSyncConnections(const QList<Connection> &connections, bool discovery = false);
    /// Does nothing for a connection with neither a gateway id nor a cloud id.
    void CloudUnlinkGateway(const Connection &connection);
    /// False when the connection has no address to try; the probe's error has been raised then.
    bool checkGatewayConnectivity(const Connection &connection);
    static Connection InitializeConnection(const QJsonObject &record,
                                           const std::optional<QString> &userId = std::nullopt);
    const std::optional<CloudAccountData> &CloudData() const;
    bool UserLoggedIn() const;
    bool UserLoggedOut() const;

    /// Set and cleared by the views that lead the user through a new gateway's settings.
    bool firs_time_run = false;

private:
    struct Collaborators;

    VelluneController *gateway() const;
    void onFeaturesLoaded(const FeatureList &features);
    void forgetGatewayState();

    QString m_client = "mobile";
    ::Configuration m_configuration;
    FeatureList m_features;
    bool m_connectsOnceLoaded = false;
    ModelCatalog *m_catalog = nullptr;
    std::unique_ptr<Collaborators> m_parts;
};

#pragma once

#include "platform/EventSource.h"
#include "qkFramework/Communications/Urgency.h"
#include "qkFramework/Controllers/GatewayLists.h"
#include "qkFramework/Events/ObjectEvent.h"
#include "qkFramework/Events/VelluneEvent.h"

#include <memory>

/// Talks to one gateway for the length of one connection attempt. Every operation queues a request and
/// returns at once; results are raised as `ObjectEvent`s and `VelluneEvent`s. Operations may overlap,
/// and a handler of any event may destroy the controller.
///
/// What changes something on the gateway is sent as `Urgency::Asked`, ahead of the reads and list walks,
/// which are `Urgency::Own`; the same read asked again while it waits is sent once.
class VelluneController : public EventSource
{
public:
    struct Options
    {
        bool clear = false; ///< Empty the lists first.
        CoordinatorDescriptors coordinators;
    };

    /// Does not connect yet. `communicationTime` is the send tick in milliseconds; 10 unless it is
    /// positive and finite. `lists` must outlive the controller.
    VelluneController(GatewayLists &lists, const QString &host, int port, double communicationTime);
    VelluneController(GatewayLists &lists, const QString &host, int port, double communicationTime,
                      const Options &options);
    ~VelluneController() override;

    void Connect();
    /// Closes the link. No `ON_CONNECTIONCLOSE` follows; the next link check raises `ON_CONNECTIONERROR`.
    void reset();
    /// Closes the link and stops checking it. Each request still queued or awaiting its reply fails at once,
    /// as unanswered.
    void destroyVelluneController();
    bool connected() const;
    /// Every request made so far has been answered, or has failed.
    bool isIdle() const;
    /// What the link holds back for now, as `GenericSocket::queuedRequests` tells it.
    QStringList queuedRequests() const;
    QList<Urgency> queuedUrgencies() const;
    std::optional<std::pair<QString, Urgency>> requestInFlight() const;

    /// Goes out ahead of whatever is queued.
    void Authenticate(const QString &passwordDigest, const std::optional<QString> &gatewayId = std::nullopt);
    bool Authenticated() const;
    bool IncorrectPwd() const;
    bool OnceConnected() const;
    bool PwdFlag() const;    ///< The gateway asks for a new password.
    bool InitialRun() const; ///< The gateway runs for the first time.
    QString Pin() const;
    QString RecoverMail() const;

    /// The live list: the controller sees what the caller changes in it.
    QList<Device> &DeviceList() { return m_lists.devices; }
    QList<Area> AreaList() const { return m_lists.areas; }
    QList<zScene> SceneList() const { return m_lists.scenes; }
    QList<Action> ActionList() const { return m_lists.actions; }
    QList<Log> LogList() const { return m_lists.log; }
    QJsonObject LogListJSON() const { return m_lists.logJson; }

    // The gateway itself
    void getFWVersion();
    /// These pings are `Urgency::OwnUnshared`, as is the registration of a history that the meters' views
    /// make: their answers, raised as `PING_RESPONSE`, tell no address, so that their asker counts them.
    void Ping();
    void PingExt(quint32 address);
    /// Pings the coordinator of `address`, 0 for the gateway's own. `answered` gets its answer, after
    /// `PING_RESPONSE`, or none when the ping failed. Pings of one coordinator that wait together go once,
    /// and each asker gets the one answer.
    void Ping(quint32 address, std::function<void(const std::optional<PingInfo> &)> answered);
    void SoftReset();
    void HardReset();
    void SoftResetExt(quint32 address);
    void HardResetExt(quint32 address);
    void reboot();
    void FactoryReset();
    void GetNwkSettings();
    void SetNwkSettings(const NetworkSettings &settings);
    void GetTZSettings();
    void SetTZSettings(const TimeZoneSettings &settings);
    void GetDYNSettings();
    void SetDYNSettings(const DynamicDnsSettings &settings);
    void GetMailSettings();
    void SetMailSettings(const MailSettings &settings);
    void GetTimeVars();
    void GetTheme();
    void SetTheme(const QString &theme);
    void SysSetPassword(const QString &passwordDigest);
    void RecoverPwd();
    void SetPin(const QString &pinDigest);
    void GetPin();
    void SetRecoverMail(const QString &address);
    void GetRecoverMail();
    void GetLog();
    void GetLogJSON(int start, int count);
    void readLogRecords(const QList<int> &ids);
    void getOTA();
    void getURLOTA(const QString &imageUrl);
    void doGatewayUpgrade();
    void SysRAW_Msg(const Bytes &frame);
    void SysGetCtrlList();

    // Devices and their network
    void GetDevices();     ///< Reads the nodes one by one, and adds the gateway's unused controllers.
    void GetDevicesList(); ///< Reads the nodes in one request.
    void getNode(quint32 address);
    void saveDeviceInfo(const Device &device);
    void LeaveNetwork(bool rejoin, quint32 address);
    void PermitJoin(quint32 address, int seconds);
    /// An `Own` frame is a read of the device. True when it joined the same read, still queued, which
    /// brings the one answer for both.
    bool WriteCluster(const ClusterObject &command, Urgency urgency = Urgency::Asked);
    /// The frame waits in the link's queue: it has not left for the gateway yet.
    bool isClusterQueued(const ClusterObject &command) const;
    void getModelId(quint32 address);
    /// These two use the binding's short addresses, endpoints and cluster.
    void BindRequest(const BindingObject &binding);
    void UnbindRequest(const BindingObject &binding);
    void BindTableRequest(quint32 address);
    void AddInsteonX10Device(const QString &name, const QString &moduleId, quint32 category,
                             const QString &picture, ModuleKind kind);
    /// These two send nothing and give false when a key or value holds a comma, which the protocol
    /// cannot carry.
    [[nodiscard]] bool AddManualDevice(const QString &name, const QString &picture, const QString &type,
                                       const DeviceParams &params);
    [[nodiscard]] bool SetDeviceParams(quint32 address, const DeviceParams &params);
    void RequestPartnerKey(quint32 address);
    void StartNetwork(int channel, Urgency urgency = Urgency::Asked);
    void StartNetworkExt(quint32 address, int channel, Urgency urgency = Urgency::Asked);
    /// True when it joined the same read still queued, whose one status answers both.
    bool requestNetworkTopology(quint32 address);
    void NodeRegNodeHistory(quint32 address, quint32 endPoint, quint32 cluster, quint32 attribute);
    void NodeGetNodeHistory(quint32 address, quint32 endPoint, quint32 cluster, quint32 attribute,
                            quint32 firstBound, quint32 secondBound);
    void getRegisterNodeTable(quint32 coordinator);
    void registerNode(quint32 coordinator, const QString &eui64, const QString &key);
    void dropNode(quint32 coordinator, const QString &eui64);

    // Areas
    void GetAreas();
    void getArea(int areaId);
    /// Adds the area if it is new, and then each of its nodes to it.
    void SaveArea(const Area &area);
    void EditArea(const Area &area);
    void RemoveArea(const Area &area);
    void RemoveNodeFromArea(const Area &area, const Device &device);

    // Scenes
    void GetScenes();
    void GetScene(int scnId);
    void SaveScene(const zScene &scene);
    void RemoveScene(const zScene &scene);
    void ActivateScene(const zScene &scene);
    void DeactivateScene(const zScene &scene);

    // Wizards
    void GetActions();
    void getAction(int actionId);
    void getCondition(int conditionId, int actionId);
    void getEffect(int effectId, int actionId);
    /// Adds the wizard if it is new, and then each of its conditions and effects to it.
    void SaveAction(const Action &action);
    void EditAction(const Action &action);
    void SetActionState(const Action &action);
    void SetConditionState(const Action &action, const Condition &condition);
    void SetEffectState(const Action &action, const Effect &effect);
    void SetConditionData(const Action &action, const Condition &condition);
    void SetEffectData(const Action &action, const Effect &effect);
    void RemoveAction(const Action &action);
    void removeCondition(const Action &action, const Condition &condition);
    void removeEffect(const Action &action, const Effect &effect);
    /// Lets `GetActions` start a new walk although one is still under way.
    void disablefgactionresp();

private:
    struct Collaborators;

    GatewayLists &m_lists;
    std::unique_ptr<Collaborators> m_parts;
};

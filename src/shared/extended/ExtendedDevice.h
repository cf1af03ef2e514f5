#pragma once

#include "platform/EventSource.h"
#include "platform/Timer.h"
#include "qkFramework/BusinessObjects/Device.h"
#include "qkFramework/Communications/Urgency.h"
#include "shared/extended/DeviceModel.h"
#include "shared/processors/DeviceVersionInfoValueProcessor.h"
#include "shared/templates/ComponentTemplate.h"

#include <memory>
#include <vector>

/// One choice of the condition, effect or scene editors.
struct DeviceState
{
    QString name;
    ControlValue data; ///< For the component's `setData` or `setSceneData`, with `vp_name`.
    SceneTarget scene;
    bool display_component = false; ///< The editor shows the component's control.
    ComponentTemplate *component = nullptr;
    bool active = false;
    QString vp_name;
};

/// A gateway device together with what its model says about it. `DeviceDescriptorManager::extendDevice`
/// makes it, always in a `shared_ptr`: hold that for as long as you use the device, its components or their
/// controls, because the manager lets go of a device whose record has changed.
class ExtendedDevice : public EventSource, public Device, public std::enable_shared_from_this<ExtendedDevice>
{
public:
    static constexpr auto INSTEON_DEVICE = ModuleKind::Insteon;
    static constexpr auto X10_DEVICE = ModuleKind::X10;
    static constexpr auto X10_DIMMER = ModuleKind::X10Dimmer;

    static constexpr Event<VersionInfo> DEV_VERSION_ARRIVED{"devVersionArrived"};
    static constexpr Event<VersionInfo> DEV_FILE_VERSION_ARRIVED{"devFileVersionArrived"};
    static constexpr Event<VersionInfo> DEV_CHARGER_VERSION_ARRIVED{"devChargerVersionArrived"};
    static constexpr Event<> IDENTIFY_TICK{"identifyTick"};
    static constexpr Event<> IDENTIFY_ENDED{"identifyEnded"};
    /// Whether the gateway took a frame of this device's, to pass it on, or refused it: what waits for
    /// the answer to a command of this device hears of its frames alone.
    static constexpr Event<ClusterObject> FRAME_TAKEN{"frameTaken"};
    static constexpr Event<ClusterObject> FRAME_REFUSED{"frameRefused"};

    ExtendedDevice(const Device &device, std::shared_ptr<const DeviceModel> model);
    ~ExtendedDevice() override;

    /// The gateway's record of the device still says what this was made from.
    bool equals(const Device &device) const;

    /// The gateway's record of the device, without the identify countdown.
    Device record() const;

    /// The address as it is printed on the device, or the IP address of one on the home network.
    std::optional<QString> IDAddress() const;

    // What the model says

    const QString &CustomViewName() const { return m_model->viewName; }
    virtual std::optional<QString> ConfigurationViewName() const { return m_configurationViewName; }
    void setConfigurationViewName(const QString &name) { m_configurationViewName = name; }
    const XmlElement &CustomData() const { return m_model->deviceData; }
    const DeviceFlags &Flags() const { return m_model->flags; }
    const std::optional<ClusterSources> &Bindings() const { return m_model->bindings; }
    const std::optional<ClusterSources> &Chartings() const { return m_model->chartings; }
    int VersionInfoEndPoint() const { return m_model->versionInfoEndPoint; }
    bool IsAuthenticatedDevice() const { return Flags().Authenticated; }
    bool IsUnknownDevice() const { return modelId.isEmpty(); }

    /// A count in the model's device data, such as "zones_count"; 0 when it has none.
    int customCount(const char *name) const;

    // Components

    /// A later component of the same name replaces an earlier one.
    void setComponents(std::vector<std::unique_ptr<ComponentTemplate>> components);

    /// Sorted by name, capitals first.
    QList<ComponentTemplate *> Components() const;
    QList<ComponentTemplate *> componentsIn(bool Inclusion::*screen) const;
    QStringList ComponentsNameArray() const;

    /// Null when there is none of that name.
    ComponentTemplate *component(const QString &name) const;

    int ConditionComponentsCount() const { return m_model->countIncludedIn(&Inclusion::condition); }
    int EffectsComponentsCount() const { return m_model->countIncludedIn(&Inclusion::effect); }
    int SceneResponderComponentsCount() const
    {
        return m_model->countIncludedIn(&Inclusion::scene_responder);
    }
    bool HasConditionComponents() const { return !componentsIn(&Inclusion::condition).isEmpty(); }
    bool HasEffectComponents() const { return !componentsIn(&Inclusion::effect).isEmpty(); }
    bool hasSceneControllerComponents() const
    {
        return !componentsIn(&Inclusion::scene_controller).isEmpty();
    }
    bool hasSceneResponderComponents() const { return !componentsIn(&Inclusion::scene_responder).isEmpty(); }

    /// Lists show that the device is busy or unreachable.
    bool DisplayTimeout() const;

    ProcessorSharedData &SharedData() { return m_sharedData; }

    // Groups of quick controls, from 1

    int NumGroups() const;
    int CurrentGroup() const { return m_currentGroup; }

    /// Also remembers the choice for later runs.
    void setCurrentGroup(int group);

    virtual bool hasGroupChangeConditions() const { return false; }
    virtual bool nextGroupAvailable() const { return true; }
    virtual QString getNextGroupUnavailableMessage() const;

    // Commands and reports

    /// A device hears its reports from the start, and again from its next command on.
    void addListener();
    void removeListeners();

    /// An `Own` frame is a read, which the app asks of itself: true when it joined the same read, still
    /// queued, whose one answer serves both.
    bool sendCluster(const ClusterObject &command, Urgency urgency = Urgency::Asked);
    void sendModelIdCluster();

    // The synchronized mode, for devices whose replies look alike: only the component under the cursor
    // hears reports, and the components are read one after another.

    bool IsSynchronized() const { return Flags().Synchronized && !m_components.empty(); }
    ComponentTemplate *CurrentSynchronizedComponent() const { return m_cursor; }
    void setCurrentSynchronizedComponent(ComponentTemplate *component);

    /// Starts again at the first component, and forgets all values.
    void resetSync();

    /// Moves the cursor on if its component has all its values. Null after the last one.
    ComponentTemplate *nextSynchronizedComponent();

    bool isSynchronizedReadUnderWay() const { return m_cursor && m_cursorAsked && m_cursor->isReading(); }

    /// Puts the cursor on a component that is about to read; false while another one's read is under way.
    bool beginSynchronizedRead(ComponentTemplate &component);

    // The identify countdown

    void startIdentifyTimer(std::chrono::seconds duration = 120s);
    void stopIdentifyTimer();

    // Versions and the charger's firmware

    const std::optional<VersionInfo> &Version() const { return m_version; }

    /// What one of the three version events brought within the last two minutes.
    std::optional<VersionInfo> cachedVersion(Event<VersionInfo> event) const;
    /// After a change of firmware, so that the versions are asked again. Without an event, all of them.
    void forgetVersions(std::optional<Event<VersionInfo>> event = std::nullopt);

    virtual void requestVersionInfo();
    void requestFileVersionInfo();
    void requestChargerVersionInfo();

    /// 0 loads image 100, and 1 image 101.
    void DownloadChargerNewImage(quint8 image);
    void evseForceUpdate();

    // Sentences and choices for the editors

    QString getConditionSummary(const Condition &condition) const;
    QString getEffectSummary(const Effect &effect) const;
    QString getSceneControllerSummary(const scnController &controller) const;
    QString getSceneResponderSummary(const scnResponder &responder) const;

    /// These two also give the record to the components to edit.
    QList<DeviceState> getConditionStates(const Condition &condition);
    QList<DeviceState> getEffectStates(const Effect &effect);

    QList<DeviceState> getSceneControllerStates(const scnController &controller) const;
    QList<DeviceState> getSceneResponderStates(const scnResponder &responder) const;

private:
    void onClusterDataArrived(const ClusterObject &report);
    void decodeVersion(const ClusterObject &report);
    DeviceVersionInfoValueProcessor::Target versionTarget() const;
    QString groupKey() const;

    std::shared_ptr<const DeviceModel> m_model;
    std::optional<QString> m_configurationViewName;
    ProcessorSharedData m_sharedData;
    std::optional<VersionInfo> m_version;
    int m_currentGroup = 1;
    Timer m_identifyTimer;

    ComponentTemplate *m_cursor = nullptr;
    bool m_cursorAsked = false; ///< The cursor's component has sent a read since the cursor came to it.
    bool m_firstStep = true;

    std::vector<std::unique_ptr<ComponentTemplate>> m_components;
};

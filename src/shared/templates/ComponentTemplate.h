#pragma once

#include "platform/EventSource.h"
#include "platform/Timer.h"
#include "shared/events/VelluneCommunicationEvent.h"
#include "shared/extended/DeviceModel.h"
#include "shared/processors/ProcessorHost.h"
#include "shared/processors/ValueProcessor.h"

#include <QMap>

#include <memory>
#include <vector>

class ExtendedDevice;
class Tmpl_ComponentTemplate;

/// Names a processor of a component; none means its default one.
using ProcessorName = std::optional<QString>;

/// How `ComponentTemplate::updateValue` sends a change.
struct ChangeOptions
{
    ProcessorName value_processor_name = {};
    bool auto_request_initial_state = true; ///< Read the state back shortly after.
    bool pin_block = true;                  ///< False once the user has given the PIN.
    ReadRequest data = {};                  ///< What the read-back is about.
};

/// How `ComponentTemplate::requestInitialState` reads.
struct ReadOptions
{
    bool skip_cache = false;
    ReadRequest data = {};
};

/// The choices that one processor offers to an editor.
struct ProcessorStates
{
    QString name;
    StateEntries states;
};

/// One control point of a device: a switched load, a meter reading, a set point. It owns its value
/// processors and its one control, and is the only road between the screens and the device's values.
///
///     component.updateValue({.value = 40});
///     component.updateValue({.value = "off_val"}, {.value_processor_name = "Switch"});
///     component.requestInitialState({.data = {.context = "configuration"}});
class ComponentTemplate : public EventSource, public ProcessorHost
{
public:
    static constexpr Event<> START_CLUSTER_REQUEST = VelluneCommunicationEvent::START_CLUSTER_REQUEST;
    static constexpr Event<> CLUSTER_DATA_ARRIVED{"clusterDataArrived"};
    static constexpr Event<> CLUSTER_RESPONSE_TIMEOUT = VelluneCommunicationEvent::CLUSTER_RESPONSE_TIMEOUT;
    /// The gateway has taken the last change, and passes it on to the device.
    static constexpr Event<> CHANGE_PASSED_ON{"changePassedOn"};
    /// The change is no longer under way: the device has answered the reads up to its read-back, the wait
    /// has been given up, or the control has left the screen, after which no answer is routed here.
    static constexpr Event<> CHANGE_ENDED{"changeEnded"};
    static constexpr char NOT_SENT_TITLE[] = "Not connected";

    static constexpr Milliseconds READ_BACK_DELAY = 900ms;
    static constexpr Milliseconds RETRY_PERIOD = 15s;
    static constexpr int RETRY_COUNT = 3;
    /// The pace of the retries once the gateway has refused a frame of the device.
    static constexpr Milliseconds RETRY_AFTER_REFUSAL = 5s;

    ComponentTemplate(ExtendedDevice &device, ComponentModel model,
                      std::unique_ptr<Tmpl_ComponentTemplate> control);
    ~ComponentTemplate() override;

    /// The first one added is the default one. A later one of the same name takes the earlier's place.
    void addValueProcessor(std::unique_ptr<ValueProcessor> processor);

    int EndPoint() const override { return m_model.endpoint; }
    QString Name() const override { return m_model.name; }
    /// The name as the user sees it: without the ordering prefix ("Z_") by which a model sorts it last.
    QString displayName() const;
    bool ManufSpec() const override { return m_model.manuf_spec; }
    const QString &Type() const { return m_model.type; }
    int Group() const { return m_model.group; }
    bool DisplayTimeout() const { return m_model.display_timeout; }
    std::chrono::seconds AutoRequestDelay() const { return m_model.auto_request_delay; }
    const XmlElement &CustomData() const { return m_model.data; }
    ExtendedDevice &ParentExtendedDevice() const { return m_device; }
    Tmpl_ComponentTemplate &ChildGraphicComponent() const { return *m_control; }

    bool isIncludedIn(bool Inclusion::*screen) const { return m_model.include_in.*screen; }
    bool QuickDisplay() const { return m_model.include_in.device; }
    bool IncludeInCondition() const { return m_model.include_in.condition; }
    bool IncludeInEffect() const { return m_model.include_in.effect; }
    bool IncludeInCustom() const { return m_model.include_in.custom; }
    bool IncludeInCustom2() const { return m_model.include_in.custom2; }
    bool IncludeInConfiguration() const { return m_model.include_in.configuration; }
    bool IncludeInSceneController() const { return m_model.include_in.scene_controller; }
    bool IncludeInSceneResponder() const { return m_model.include_in.scene_responder; }

    /// In the model's order.
    QList<ValueProcessor *> ValueProcessors() const;
    int ValueProcessorsCount() const { return int(m_processors.size()); }
    QString DefaultValueProcessorName() const;

    /// Null when there is no such processor.
    ValueProcessor *processor(const ProcessorName &name = {}) const;
    ValueProcessor *findProcessor(const QString &name) const override { return processor(name); }

    /// The values that a processor's model data offers.
    std::optional<ValueRange> getHelperData(const ProcessorName &name = {}) const;

    // Talking to the device

    /// Sends a change. False only when it is refused for want of the PIN: ask the user for that, then call
    /// again with `pin_block` off.
    bool updateValue(const ControlValue &value, const ChangeOptions &options = {});
    /// No gateway took the change: the device is as it was, so the control shows its last known state
    /// again, nothing waits for the device, and the user is told that it is the connection.
    void commandNotSent();
    /// `frame` never left, for want of a link: if it is this component's last change, as `commandNotSent`.
    void commandUnsent(const ClusterObject &frame);
    /// The gateway got `frame` and never answered. If it is this component's last change, the device may
    /// or may not have carried it out: the control shows its last known state again, the change is told as
    /// unanswered, and the device is read again once the gateway is heard from again or at the next login.
    void commandUnanswered(const ClusterObject &frame);
    /// A change went unanswered, and the device has not been heard from since.
    bool isUnanswered() const { return m_unanswered; }
    /// A change has been sent, and the device has yet to answer the reads asked for up to the one that
    /// reads it back. Until then, what it tells is its state from before the change.
    bool isChangeUnderWay() const { return m_changeUnderWay; }
    /// The gateway took `frame`: if it is this component's last change, what follows is the device's.
    void commandPassedOn(const ClusterObject &frame);
    /// The gateway refused a frame of the device. No answer comes to a read that it did not pass on, so
    /// reads that wait for one are repeated sooner, and give up sooner if the refusals go on.
    void frameRefused();
    /// The gateway refused the device's last frame, and the device has not been heard from since: reads
    /// that gave up did so for the refusal, not for silence.
    bool isRefused() const { return m_refused; }

    /// Reads the state of every processor, from the cache while that is fresh, and repeats the read while
    /// nothing answers. A read with a `context` and no `cache_prefix` always goes to the device.
    void requestInitialState(const ReadOptions &options = {});

    bool filterCluster(const ClusterObject &report) const { return report.endPoint == quint32(EndPoint()); }
    void processClusterResponse(const ClusterObject &report);

    /// A read has been started, and has been neither answered nor given up.
    bool isReading() const { return m_requesting || m_retryTimer.isActive(); }

    /// The control is put on a screen, or taken off it.
    void update();
    void removed();

    // What the device has told

    /// The value that a processor decoded last, or last for that cache prefix. Invalid before the first,
    /// and from a change until its answer.
    QVariant getProcessedValue(const ProcessorName &name = {}, const QString &prefix = {}) const;

    /// Every processor has a value, under whichever prefix.
    bool hasAllValues() const;

    void resetResponses() { m_responses.clear(); }

    /// Makes the next read go to the device.
    void forgetCachedReports();

    /// Some processor reads what the device's load draws, which the device's other components switch.
    bool measuresLoad() const;

    // The processors' texts, each followed by a blank.
    const QString &Description() const { return m_description; }
    const QString &Description2() const { return m_description2; }
    const QString &Description3() const { return m_description3; }
    const QString &DescriptionAlign() const { return m_descriptionAlign; }
    void updateDescriptions() override;

    /// By processor name, for the processors that give hints.
    const QMap<QString, DisplayHints> &AdditionalData() const { return m_additionalData; }

    // Editing the records of wizards and scenes

    /// Takes a copy of the record to edit, tied to this component's endpoint.
    void setInitialData(const std::optional<Condition> &condition, const std::optional<Effect> &effect = {});
    void setInitialSceneResponderData(const std::optional<scnResponder> &responder);

    /// The record given last refers to this component.
    bool IsActive() const { return m_isActive; }

    const std::optional<Condition> &InnerCondition() const { return m_condition; }
    const std::optional<Effect> &InnerEffect() const { return m_effect; }
    const std::optional<scnResponder> &InnerSceneResponder() const { return m_sceneResponder; }

    /// Writes a value into the held condition, or else into the held effect.
    void setData(const ControlValue &value, const ProcessorName &name = {});
    void setSceneData(const ControlValue &value, const ProcessorName &name = {});

    // What each processor reads out of the held record, by processor name; empty without a record.
    QMap<QString, RecordState> getStatesFromCondition() const;
    QMap<QString, RecordState> getStatesFromEffect() const;
    QMap<QString, RecordState> getStatesFromSceneResponder() const;

    QList<ProcessorStates> getConditionStates(const Condition &condition) const;
    QList<ProcessorStates> getEffectStates(const Effect &effect) const;
    QList<ProcessorStates> getScenesControllerStates(const scnController &controller) const;
    QList<ProcessorStates> getScenesResponderStates(const scnResponder &responder) const;

    // The sentence of the first processor that claims the record; an empty, inactive one if none does.
    Summary getConditionSumamry(const Condition &condition) const;
    Summary getEffectSumamry(const Effect &effect) const;
    Summary getSceneControllerSummary(const scnController &controller) const;
    Summary getSceneResponderSummary(const scnResponder &responder) const;

private:
    enum class Source { Device, Cache };

    void decodeLocally(const ClusterObject &frame) override { processClusterResponse(frame); }
    void decodeLocallyOnDevice(const ClusterObject &frame) override;
    DeviceFacts deviceFacts() const override;
    ProcessorSharedData &sharedData() override;
    void sendThroughDevice(const ClusterObject &frame, Urgency urgency) override;
    bool isQueued(const ClusterObject &frame) const override;
    bool hasTurn() const override;
    void takeTurn() override;

    /// False when the command is lost for want of a gateway.
    bool sendCluster(const std::optional<ClusterObject> &command);
    /// True when the read joined the same one still queued, whose one answer serves both.
    bool sendRead(const std::optional<ClusterObject> &read);
    /// Nothing waits for the last change any more, and the value from before it is shown again.
    void withdrawChange();
    void readBack(const ChangeOptions &change, int change_number);
    void endChange();
    void startChangeLimit(Milliseconds limit);
    void readMeasurementsAgain() const;
    bool claimTurnToRead(const ReadOptions &options);
    bool cacheAnswers(const ValueProcessor &processor, const ReadOptions &options) const;
    /// True when it asks the device, false when the cache answers.
    bool read(ValueProcessor &processor, const ReadOptions &options);
    void decode(const ClusterObject &report, Source source);
    void resetLaterComponents();
    void collectDescriptions();
    void collectDisplayHints();
    void announceValue();
    void startRetries();
    void onRetryTick();
    /// A read of this component that awaits its answer waits in the link's queue: it has not left yet.
    bool isReadQueued() const;
    void watchDeparture();
    void onReadLeft();
    void onLinkChange(const CommunicationStateChange &change);
    QString cacheKey(const ValueProcessor &processor, const std::optional<QString> &prefix) const;

    ExtendedDevice &m_device;
    ComponentModel m_model;
    std::vector<std::unique_ptr<ValueProcessor>> m_processors;
    std::unique_ptr<Tmpl_ComponentTemplate> m_control;

    QMap<QString, QMap<QString, QVariant>> m_responses; ///< By processor name, then by cache prefix.
    QString m_description;
    QString m_description2;
    QString m_description3;
    QString m_descriptionAlign = QStringLiteral("left");
    QMap<QString, DisplayHints> m_additionalData;

    Timer m_retryTimer;
    int m_retries = 0;
    bool m_requesting = false;

    /// The value that the last change made unknown, to show again if the change is never sent.
    std::pair<QString, QVariant> m_beforeChange;
    int m_unsentChanges = 0; ///< A read-back scheduled before a change was lost is not made.
    std::optional<ClusterObject> m_sentChange; ///< The last change sent, until it is answered or not.
    bool m_unanswered = false;
    bool m_refused = false;
    QObject m_rereads;        ///< Owns the wait that reads again once the gateway is heard from.
    QObject m_linkWatch;      ///< Owns the watch on the link while a read retries.
    QObject m_departureWatch; ///< Owns the watch for a queued read to leave.

    // The link answers in order, so the answers of the reads under way come before the read-back's.
    QList<ClusterObject> m_readsUnanswered; ///< In the order asked.
    int m_changes = 0;
    bool m_changeUnderWay = false;
    std::optional<int> m_answersToChange; ///< Once the last change's read-back is asked for.
    Timer m_changeLimit;                  ///< A lost answer holds nothing up for longer.
    bool m_readBackLeft = false;          ///< The limit counts from then.

    bool m_isActive = false;
    std::optional<Condition> m_condition;
    std::optional<Effect> m_effect;
    std::optional<scnResponder> m_sceneResponder;
};

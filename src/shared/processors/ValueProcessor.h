#pragma once

#include "qkFramework/BusinessObjects/ClusterObject.h"
#include "qkFramework/BusinessObjects/Condition.h"
#include "qkFramework/BusinessObjects/Effect.h"
#include "qkFramework/BusinessObjects/zScene.h"
#include "shared/enumerations/ClusterActionEnum.h"
#include "shared/processors/Command.h"
#include "shared/processors/ProcessorHost.h"
#include "shared/processors/ProcessorTypes.h"
#include "shared/processors/ValueRange.h"

#include <chrono>

/// One `ValueProcessor` element of the model reference.
struct ProcessorModel
{
    QString type; ///< The class name.
    QString name;
    int clusterId = 0;
    XmlElement data;
    std::chrono::seconds cacheTime{25};
    QString exclude; ///< The editors that skip the processor.
    bool server = false;

    /// Read here, so that all devices of a model share the one list.
    std::optional<ValueRange> range = ValueRange::parse(data);
};

/// The codec between one component and one cluster of its device. It builds the frames that read and
/// set a value, decodes what comes back, and turns states into conditions, effects and scene members,
/// with the choices and sentences that their editors show.
class ValueProcessor
{
    Q_DISABLE_COPY_MOVE(ValueProcessor)

public:
    static constexpr auto STATE_GREATER = Comparison::STATE_GREATER;
    static constexpr auto STATE_LESS = Comparison::STATE_LESS;
    static constexpr auto STATE_BITMASK = Condition::BIT_MASK; ///< Value bytes, then as many mask bytes.

    /// `component` owns the processor and outlives it.
    ValueProcessor(ProcessorModel model, ProcessorHost &component);
    virtual ~ValueProcessor();

    const QString &Name() const { return m_model.name; }
    const QString &Type() const { return m_model.type; }
    const QString &Exclude() const { return m_model.exclude; }
    int ClusterID() const { return m_model.clusterId; }
    std::chrono::seconds CacheTime() const { return m_model.cacheTime; }
    bool ServerCluster() const { return m_model.server; }
    virtual bool RequiresPIN() const { return false; }
    /// What it reads changes with the device's load, which its other components switch.
    virtual bool measuresLoad() const { return false; }

    /// The model's `data` element as it stands, and the values that it offers.
    const XmlElement &HelperData() const { return m_model.data; }
    const std::optional<ValueRange> &getHelperData() const { return m_model.range; }

    // What the last decoded frame left for the device's row.
    const QString &Description() const { return m_description; }
    const QString &Description2() const { return m_description2; }
    const QString &Description3() const { return m_description3; }
    const QString &DescriptionAlign() const { return m_descriptionAlign; }
    const std::optional<DisplayHints> &AdditionalData() const { return m_additionalData; }

    /// The component's control is shown, or leaves the screen.
    virtual void update() {}
    virtual void removed() {}

    /// None when there is nothing to send. A change takes `value`, a read takes `request`.
    std::optional<ClusterObject> buildCluster(ClusterActionEnum action, const ControlValue &value = {},
                                              const ReadRequest &request = {});

    virtual bool filterCluster(const ClusterObject &frame) const;

    /// Invalid when the frame holds nothing for this processor. Anything else, `false` too, is a value.
    virtual QVariant processClusterResponse(const ClusterObject &frame) = 0;

    /// Whether a frame that gave a value may answer a later read from the cache: an acknowledgement
    /// that doesn't tell the state may not.
    virtual bool carriesState(const ClusterObject &frame) const;

    /// The prefix to keep a decoded value under, for a processor that has one value for each zone.
    virtual std::optional<QString> cachePrefixOf(const QVariant &decoded) const;

    // The three `update...` operations give the filled record, or none if the processor has no such form.

    virtual std::optional<Condition> updateCondition(const ControlValue &value, Condition condition) const;
    virtual RecordState getStateFromCondition(const Condition &condition) const;
    virtual StateEntries getConditionStates(const Condition &condition) const;
    virtual Summary getConditionSummary(const Condition &condition) const;

    virtual std::optional<Effect> updateEffect(const ControlValue &value, Effect effect) const;
    virtual RecordState getStateFromEffect(const Effect &effect) const;
    virtual StateEntries getEffectStates(const Effect &effect) const;
    virtual Summary getEffectSummary(const Effect &effect) const;

    virtual RecordState getStateFromSceneController(const scnController &controller) const;
    virtual StateEntries getSceneControllerStates(const scnController &controller) const;
    virtual Summary getSceneControllerSummary(const scnController &controller) const;

    virtual std::optional<scnResponder> updateSceneResponder(const ControlValue &value,
                                                             scnResponder responder) const;
    virtual RecordState getStateFromSceneResponder(const scnResponder &responder) const;
    virtual StateEntries getSceneResponderStates(const scnResponder &responder) const;
    virtual Summary getSceneResponderSummary(const scnResponder &responder) const;

    /// The nearest multiple of `step`, an exact half going down; 0 for a step of 0.
    static int clampValue(double value, int step);

    static std::optional<ValueRange> parseArrayFromObject(const XmlElement &data)
    {
        return ValueRange::parse(data);
    }

protected:
    // What to send for each action. `buildCluster` addresses it to the component.
    virtual std::optional<Command> prepareCommand();
    virtual std::optional<Command> readCommand(const ReadRequest &request);
    virtual std::optional<Command> changeCommand(const ControlValue &value);

    ProcessorHost &ParentComponent() const { return m_component; }

    /// The offered values; a default range when the model gives no `data`.
    const ValueRange &range() const;

    ClusterObject addressed(const Command &command) const;

    /// Sends a command at once, beside the one that `buildCluster` gives.
    void send(const Command &command) const;
    /// Sends a read of the processor's own, such as a poll or what a reply calls for: it goes behind what
    /// the user asks, and joins the same read still queued.
    void sendRead(const Command &command) const;

    /// Answers a read without the device: the component's processors of cluster 0 decode an empty frame.
    void readLocally() const;

    /// Ties a condition to this component and cluster.
    void bind(Condition &condition, quint32 attributeId = 0) const;

    /// Makes an effect send `command` to this component.
    void bind(Effect &effect, const Command &command) const;

    SceneTarget sceneTarget(Bytes array = {}) const;

    /// The component's name between two texts, if the device has other components for conditions (for
    /// effects) to tell it from; otherwise nothing.
    QString conditionComponentName(const QString &before, const QString &after = {}) const;
    QString effectComponentName(const QString &before, const QString &after = {}) const;

    // These keep the previous text when given "null".
    void setDescription(const QString &text);
    void setDescription2(const QString &text);
    void setDescription3(const QString &text);

    void setDescriptionAlign(const QString &alignment);
    void setAdditionalData(const DisplayHints &hints) { m_additionalData = hints; }

private:
    bool isBoundHere(quint32 endPoint, quint32 clusterId) const;

    ProcessorModel m_model;
    ProcessorHost &m_component;
    QString m_description;
    QString m_description2;
    QString m_description3;
    QString m_descriptionAlign = "left";
    std::optional<DisplayHints> m_additionalData;
};

#include "shared/processors/ValueProcessor.h"

#include "shared/processors/RuleHelpers.h"
#include "shared/processors/Zcl.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

void setUnlessNull(QString &description, const QString &text)
{
    if (text != "null")
        description = text;
}

} // namespace

ValueProcessor::ValueProcessor(ProcessorModel model, ProcessorHost &component)
    : m_model(std::move(model))
    , m_component(component)
{}

ValueProcessor::~ValueProcessor() = default;

std::optional<ClusterObject> ValueProcessor::buildCluster(ClusterActionEnum action, const ControlValue &value,
                                                          const ReadRequest &request)
{
    std::optional<Command> command;
    switch (action) {
    case ClusterActionEnum::PREPARE:
        command = prepareCommand();
        break;
    case ClusterActionEnum::READ:
        command = readCommand(request);
        break;
    case ClusterActionEnum::CHANGE:
        command = changeCommand(value);
        break;
    }
    if (!command)
        return std::nullopt;
    return addressed(*command);
}

bool ValueProcessor::filterCluster(const ClusterObject &frame) const
{
    return frame.clusterID == quint32(ClusterID()) && m_component.hasTurn();
}

bool ValueProcessor::carriesState(const ClusterObject &frame) const
{
    return frame.cmdID != zcl::WRITE_REPLY && frame.cmdID != zcl::DEFAULT_RESPONSE;
}

std::optional<QString> ValueProcessor::cachePrefixOf(const QVariant &) const
{
    return std::nullopt;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): overrides change their copy and return it.
std::optional<Condition> ValueProcessor::updateCondition(const ControlValue &, Condition) const
{
    return std::nullopt;
}

RecordState ValueProcessor::getStateFromCondition(const Condition &condition) const
{
    return {.active = isBoundHere(condition.endPoint, condition.clusterID)};
}

StateEntries ValueProcessor::getConditionStates(const Condition &condition) const
{
    return {controlEntry(Name(), getStateFromCondition(condition))};
}

Summary ValueProcessor::getConditionSummary(const Condition &condition) const
{
    return {.active = getStateFromCondition(condition).active};
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): overrides change their copy and return it.
std::optional<Effect> ValueProcessor::updateEffect(const ControlValue &, Effect) const
{
    return std::nullopt;
}

RecordState ValueProcessor::getStateFromEffect(const Effect &effect) const
{
    return {.active = isBoundHere(effect.endPoint, effect.clusterID)};
}

StateEntries ValueProcessor::getEffectStates(const Effect &effect) const
{
    return {controlEntry(Name(), getStateFromEffect(effect))};
}

Summary ValueProcessor::getEffectSummary(const Effect &effect) const
{
    return {.active = getStateFromEffect(effect).active};
}

RecordState ValueProcessor::getStateFromSceneController(const scnController &controller) const
{
    return {.active = controller.ControllerEP == quint32(m_component.EndPoint())
                      && controller.ControllerCluster == quint32(ClusterID())};
}

StateEntries ValueProcessor::getSceneControllerStates(const scnController &controller) const
{
    StateEntry entry = controlEntry(Name(), getStateFromSceneController(controller));
    entry.scene = sceneTarget();
    return {entry};
}

Summary ValueProcessor::getSceneControllerSummary(const scnController &controller) const
{
    return {.active = getStateFromSceneController(controller).active};
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): overrides change their copy and return it.
std::optional<scnResponder> ValueProcessor::updateSceneResponder(const ControlValue &, scnResponder) const
{
    return std::nullopt;
}

RecordState ValueProcessor::getStateFromSceneResponder(const scnResponder &responder) const
{
    return {.active = responder.ResponderEP == quint32(m_component.EndPoint())};
}

StateEntries ValueProcessor::getSceneResponderStates(const scnResponder &responder) const
{
    StateEntry entry = controlEntry(Name(), getStateFromSceneResponder(responder));
    entry.scene = sceneTarget(responder.ResponderExtField);
    return {entry};
}

Summary ValueProcessor::getSceneResponderSummary(const scnResponder &responder) const
{
    return {.active = getStateFromSceneResponder(responder).active};
}

int ValueProcessor::clampValue(double value, int step)
{
    if (step == 0 || !std::isfinite(value))
        return 0;
    using Limits = std::numeric_limits<int>;
    const double steps = std::ceil(value / step - 0.5);
    return int(std::clamp<double>(steps * step, Limits::min(), Limits::max()));
}

std::optional<Command> ValueProcessor::prepareCommand()
{
    return std::nullopt;
}

std::optional<Command> ValueProcessor::readCommand(const ReadRequest &)
{
    return std::nullopt;
}

std::optional<Command> ValueProcessor::changeCommand(const ControlValue &)
{
    return std::nullopt;
}

const ValueRange &ValueProcessor::range() const
{
    static const ValueRange NO_DATA;
    return m_model.range ? *m_model.range : NO_DATA;
}

ClusterObject ValueProcessor::addressed(const Command &command) const
{
    return command.toFrame(m_component.deviceFacts().deviceAddress, m_component.EndPoint(), ClusterID());
}

void ValueProcessor::send(const Command &command) const
{
    m_component.sendThroughDevice(addressed(command), Urgency::Asked);
}

void ValueProcessor::sendRead(const Command &command) const
{
    m_component.sendThroughDevice(addressed(command), Urgency::Own);
}

void ValueProcessor::readLocally() const
{
    m_component.decodeLocally(Command().toFrame(UNSET, 0, 0));
}

void ValueProcessor::bind(Condition &condition, quint32 attributeId) const
{
    condition.deviceAddress = m_component.deviceFacts().deviceAddress;
    condition.endPoint = m_component.EndPoint();
    condition.clusterID = ClusterID();
    condition.attributeID = attributeId;
}

void ValueProcessor::bind(Effect &effect, const Command &command) const
{
    const ClusterObject frame = addressed(command);
    effect.deviceAddress = frame.deviceAddress;
    effect.endPoint = frame.endPoint;
    effect.clusterID = frame.clusterID;
    effect.effectMode = frame.mode;
    effect.commandID = frame.cmdID;
    effect.methodArgs = frame.payload;
}

SceneTarget ValueProcessor::sceneTarget(Bytes array) const
{
    return {m_component.EndPoint(), ClusterID(), std::move(array)};
}

QString ValueProcessor::conditionComponentName(const QString &before, const QString &after) const
{
    return m_component.deviceFacts().ConditionComponentsCount > 1 ? before + m_component.Name() + after
                                                                  : QString();
}

QString ValueProcessor::effectComponentName(const QString &before, const QString &after) const
{
    return m_component.deviceFacts().EffectsComponentsCount > 1 ? before + m_component.Name() + after
                                                                : QString();
}

void ValueProcessor::setDescription(const QString &text)
{
    setUnlessNull(m_description, text);
}

void ValueProcessor::setDescription2(const QString &text)
{
    setUnlessNull(m_description2, text);
}

void ValueProcessor::setDescription3(const QString &text)
{
    setUnlessNull(m_description3, text);
}

void ValueProcessor::setDescriptionAlign(const QString &alignment)
{
    m_descriptionAlign = alignment.isEmpty() || alignment == "null" ? "left" : alignment;
}

bool ValueProcessor::isBoundHere(quint32 endPoint, quint32 clusterId) const
{
    // A record that an editor hasn't tied to a component yet may become anyone's.
    if (endPoint == UNSET || clusterId == UNSET)
        return true;
    return endPoint == quint32(m_component.EndPoint()) && clusterId == quint32(ClusterID());
}

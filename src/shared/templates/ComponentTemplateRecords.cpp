// The half of ComponentTemplate that serves the wizard and scene editors.

#include "shared/templates/ComponentTemplate.h"

#include <algorithm>

namespace {

using Processors = std::vector<std::unique_ptr<ValueProcessor>>;

/// What a processor does for one kind of record.
template<typename Record>
struct Editor
{
    QStringView word; ///< Stands in the `exclude` of the processors that it skips.
    // Pointers to members let one set of loops serve four kinds of record: each constant below
    // binds them to the matching `ValueProcessor` methods, and they are called as
    // `(*processor.*state)(record)`.
    RecordState (ValueProcessor::*state)(const Record &) const;
    StateEntries (ValueProcessor::*states)(const Record &) const;
    Summary (ValueProcessor::*summary)(const Record &) const;

    // Exclusion goes by kind of record: a processor that excludes "condition" can still serve
    // effects.
    bool offers(const ValueProcessor &processor) const { return !processor.Exclude().contains(word); }

    // Does not consult `offers`, so an excluded processor can claim the record too, although
    // `heldStates` then leaves it out. Stops at the first claim, and is false without processors.
    bool anyClaims(const Processors &processors, const Record &record) const
    {
        return std::ranges::any_of(processors,
                                   [&](const auto &processor) { return (*processor.*state)(record).active; });
    }

    // An absent key means that no record is held or that the processor is excluded. A processor
    // that merely does not claim the record still has its entry, with whatever state it returned.
    QMap<QString, RecordState> heldStates(const Processors &processors,
                                          const std::optional<Record> &held) const
    {
        QMap<QString, RecordState> result;
        for (const auto &processor : processors) {
            if (held && offers(*processor))
                result.insert(processor->Name(), (*processor.*state)(*held));
        }
        return result;
    }

    // Works on the caller's record and leaves the held ones alone. The entries keep the order of
    // the processors.
    QList<ProcessorStates> choices(const Processors &processors, const Record &record) const
    {
        QList<ProcessorStates> result;
        for (const auto &processor : processors) {
            if (offers(*processor))
                result.append({processor->Name(), (*processor.*states)(record)});
        }
        return result;
    }

    // An empty `cluster` lets every offered processor be asked. With cluster 6 and processors on
    // clusters 8, 6 and 6, the first is skipped unasked, the second is asked, and the third is
    // reached only if the second's summary is inactive. Order therefore decides between two
    // processors that could both describe the record.
    Summary sentence(const Processors &processors, const Record &record, std::optional<quint32> cluster) const
    {
        for (const auto &processor : processors) {
            if (!offers(*processor) || (cluster && *cluster != quint32(processor->ClusterID())))
                continue;
            if (Summary result = (*processor.*summary)(record); result.active)
                return result;
        }
        Summary silence;
        silence.include_device_name = false;
        return silence;
    }
};

constexpr Editor<Condition> CONDITIONS{u"condition", &ValueProcessor::getStateFromCondition,
                                       &ValueProcessor::getConditionStates,
                                       &ValueProcessor::getConditionSummary};
constexpr Editor<Effect> EFFECTS{u"effect", &ValueProcessor::getStateFromEffect,
                                 &ValueProcessor::getEffectStates, &ValueProcessor::getEffectSummary};
constexpr Editor<scnController> CONTROLLERS{u"scene_controller", &ValueProcessor::getStateFromSceneController,
                                            &ValueProcessor::getSceneControllerStates,
                                            &ValueProcessor::getSceneControllerSummary};
constexpr Editor<scnResponder> RESPONDERS{u"scene_responder", &ValueProcessor::getStateFromSceneResponder,
                                          &ValueProcessor::getSceneResponderStates,
                                          &ValueProcessor::getSceneResponderSummary};

/// A processor that has no form for the record gives none, which must not cost the user the record.
template<typename Record>
void replaceIfWritten(std::optional<Record> &held, std::optional<Record> written)
{
    if (written)
        held = std::move(written);
}

} // namespace

// A condition takes precedence: if both are given, both are held, but only the condition decides
// `m_isActive` and gets the endpoint. With neither, the held records are cleared and `m_isActive`
// keeps the answer for the record given last.
void ComponentTemplate::setInitialData(const std::optional<Condition> &condition,
                                       const std::optional<Effect> &effect)
{
    // The claim is judged on the caller's record, with the endpoint it came with. The held copy no
    // longer shows that: a record for endpoint 3 given to a component on endpoint 1 is held with
    // 1.
    if (condition)
        m_isActive = CONDITIONS.anyClaims(m_processors, *condition);
    else if (effect)
        m_isActive = EFFECTS.anyClaims(m_processors, *effect);

    m_condition = condition;
    m_effect = effect;
    if (m_condition)
        m_condition->endPoint = quint32(EndPoint());
    else if (m_effect)
        m_effect->endPoint = quint32(EndPoint());
}

// Shares `m_isActive` with `setInitialData`, so whichever of the two was last given a record
// decides it. The held condition and effect stay as they are.
void ComponentTemplate::setInitialSceneResponderData(const std::optional<scnResponder> &responder)
{
    if (responder)
        m_isActive = RESPONDERS.anyClaims(m_processors, *responder);
    m_sceneResponder = responder;
    if (m_sceneResponder)
        m_sceneResponder->ResponderEP = quint32(EndPoint());
}

void ComponentTemplate::setData(const ControlValue &value, const ProcessorName &name)
{
    // Null for an unknown name, in which case nothing is written.
    const ValueProcessor *writer = processor(name);
    // The effect is written only while no condition is held, the same precedence as in
    // `setInitialData`.
    if (writer && m_condition)
        replaceIfWritten(m_condition, writer->updateCondition(value, *m_condition));
    else if (writer && m_effect)
        replaceIfWritten(m_effect, writer->updateEffect(value, *m_effect));
}

// Kept apart from `setData` because a responder can be held alongside a condition or an effect,
// and the caller has to say which one it means.
void ComponentTemplate::setSceneData(const ControlValue &value, const ProcessorName &name)
{
    const ValueProcessor *writer = processor(name);
    if (writer && m_sceneResponder)
        replaceIfWritten(m_sceneResponder, writer->updateSceneResponder(value, *m_sceneResponder));
}

QMap<QString, RecordState> ComponentTemplate::getStatesFromCondition() const
{
    return CONDITIONS.heldStates(m_processors, m_condition);
}

QMap<QString, RecordState> ComponentTemplate::getStatesFromEffect() const
{
    return EFFECTS.heldStates(m_processors, m_effect);
}

QMap<QString, RecordState> ComponentTemplate::getStatesFromSceneResponder() const
{
    return RESPONDERS.heldStates(m_processors, m_sceneResponder);
}

QList<ProcessorStates> ComponentTemplate::getConditionStates(const Condition &condition) const
{
    return CONDITIONS.choices(m_processors, condition);
}

QList<ProcessorStates> ComponentTemplate::getEffectStates(const Effect &effect) const
{
    return EFFECTS.choices(m_processors, effect);
}

QList<ProcessorStates> ComponentTemplate::getScenesControllerStates(const scnController &controller) const
{
    return CONTROLLERS.choices(m_processors, controller);
}

QList<ProcessorStates> ComponentTemplate::getScenesResponderStates(const scnResponder &responder) const
{
    return RESPONDERS.choices(m_processors, responder);
}

// Passing the record's own cluster keeps processors of other clusters from being asked to describe
// it.
Summary ComponentTemplate::getConditionSumamry(const Condition &condition) const
{
    return CONDITIONS.sentence(m_processors, condition, condition.clusterID);
}

Summary ComponentTemplate::getEffectSumamry(const Effect &effect) const
{
    return EFFECTS.sentence(m_processors, effect, effect.clusterID);
}

Summary ComponentTemplate::getSceneControllerSummary(const scnController &controller) const
{
    return CONTROLLERS.sentence(m_processors, controller, controller.ControllerCluster);
}

// No cluster narrows the search here, so the first offered processor with an active summary
// supplies the sentence.
Summary ComponentTemplate::getSceneResponderSummary(const scnResponder &responder) const
{
    return RESPONDERS.sentence(m_processors, responder, std::nullopt);
}

#include "shared/templates/ComponentTemplate.h"

#include "shared/UserMessages.h"
#include "shared/controllers/CacheManager.h"
#include "shared/controllers/ClusterRouter.h"
#include "shared/controllers/CommunicationsController.h"
#include "shared/extended/ExtendedDevice.h"
#include "shared/templates/Tmpl_ComponentTemplate.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace {

bool gatewayMayHavePin()
{
    return CommunicationsController::Instance().CachedPIN() != CommunicationsController::QWEY_YTE;
}

void appendPart(QString &text, const QString &part)
{
    if (!part.isEmpty())
        text += part + u' ';
}

} // namespace

ComponentTemplate::ComponentTemplate(ExtendedDevice &device, ComponentModel model,
                                     std::unique_ptr<Tmpl_ComponentTemplate> control)
    : m_device(device)
    , m_model(std::move(model))
    , m_control(std::move(control))
{
    // A QML engine would claim a control without a parent as its own.
    m_control->setParent(this);
    m_control->setComponent(*this);
}

ComponentTemplate::~ComponentTemplate() = default;

void ComponentTemplate::addValueProcessor(std::unique_ptr<ValueProcessor> processor)
{
    const auto namesake = std::ranges::find(m_processors, processor->Name(), &ValueProcessor::Name);
    if (namesake != m_processors.end())
        *namesake = std::move(processor);
    else
        m_processors.push_back(std::move(processor));
}

QList<ValueProcessor *> ComponentTemplate::ValueProcessors() const
{
    QList<ValueProcessor *> processors;
    for (const auto &processor : m_processors)
        processors.append(processor.get());
    return processors;
}

QString ComponentTemplate::DefaultValueProcessorName() const
{
    return m_processors.empty() ? QString() : m_processors.front()->Name();
}

QString ComponentTemplate::displayName() const
{
    const QString &name = m_model.name;
    const bool prefixed = name.size() > 2 && name[0].isUpper() && name[1] == u'_';
    return prefixed ? name.mid(2) : name;
}

ValueProcessor *ComponentTemplate::processor(const ProcessorName &name) const
{
    const auto found =
        name ? std::ranges::find(m_processors, *name, &ValueProcessor::Name) : m_processors.begin();
    return found != m_processors.end() ? found->get() : nullptr;
}

std::optional<ValueRange> ComponentTemplate::getHelperData(const ProcessorName &name) const
{
    const ValueProcessor *found = processor(name);
    return found ? found->getHelperData() : std::nullopt;
}

bool ComponentTemplate::updateValue(const ControlValue &value, const ChangeOptions &options)
{
    const auto keepAlive = m_device.shared_from_this();
    ValueProcessor *const target = processor(options.value_processor_name);
    if (target) {
        if (target->RequiresPIN() && options.pin_block && gatewayMayHavePin())
            return false;
        m_beforeChange = {target->Name(), m_responses[target->Name()].take(QString())};
        CacheManager::Instance().clearCache(cacheKey(*target, options.data.cache_prefix));
        m_sentChange = target->buildCluster(ClusterActionEnum::CHANGE, value);
        if (!sendCluster(m_sentChange)) {
            commandNotSent();
            return true;
        }
    }
    if (options.auto_request_initial_state) {
        const Milliseconds delay = AutoRequestDelay() > 0s ? AutoRequestDelay() : READ_BACK_DELAY;
        ++m_changes;
        if (target) {
            m_changeUnderWay = true;
            m_answersToChange.reset();
            m_readBackLeft = false;
            startChangeLimit(delay + RETRY_PERIOD);
        }
        callLater(delay, this, [this, options, unsent = m_unsentChanges, change = m_changes] {
            if (unsent == m_unsentChanges)
                readBack(options, change);
        });
    }
    return true;
}

void ComponentTemplate::commandNotSent()
{
    const auto keepAlive = m_device.shared_from_this();
    withdrawChange();
    raise(CLUSTER_DATA_ARRIVED);
    UserMessages::show(NOT_SENT_TITLE, UserMessages::NO_CONNECTION);
}

void ComponentTemplate::withdrawChange()
{
    endChange();
    ++m_unsentChanges;
    m_retryTimer.stop();
    m_sentChange.reset();
    const auto &[name, value] = std::exchange(m_beforeChange, {});
    if (value.isValid() && !m_responses.value(name).contains(QString()))
        m_responses[name].insert(QString(), value);
}

void ComponentTemplate::commandUnsent(const ClusterObject &frame)
{
    if (m_sentChange && *m_sentChange == frame)
        commandNotSent();
}

void ComponentTemplate::commandUnanswered(const ClusterObject &frame)
{
    if (!m_sentChange || *m_sentChange != frame)
        return;
    const auto keepAlive = m_device.shared_from_this();
    m_unanswered = true;
    withdrawChange();
    CommunicationsController::Instance().readAgainWhenHeard(&m_rereads, [this] {
        forgetCachedReports();
        requestInitialState({.skip_cache = true});
    });
    raise(CLUSTER_DATA_ARRIVED);
}

void ComponentTemplate::commandPassedOn(const ClusterObject &frame)
{
    m_refused = false;
    if (m_sentChange && *m_sentChange == frame)
        raise(CHANGE_PASSED_ON);
}

void ComponentTemplate::frameRefused()
{
    m_refused = true;
    if (m_retryTimer.isActive())
        m_retryTimer.startRepeating(RETRY_AFTER_REFUSAL, [this] { onRetryTick(); });
}

void ComponentTemplate::readBack(const ChangeOptions &change, int change_number)
{
    // What was cached since the command may be its mere acknowledgement, or a state on the way.
    if (const ValueProcessor *changed = processor(change.value_processor_name))
        CacheManager::Instance().clearCache(cacheKey(*changed, change.data.cache_prefix));
    ReadOptions options{.data = change.data};
    options.data.requested_from_update = true;
    requestInitialState(options);
    if (m_changeUnderWay && change_number == m_changes) {
        m_answersToChange = int(m_readsUnanswered.size());
        if (m_readsUnanswered.isEmpty())
            endChange();
    }
    if (!measuresLoad())
        readMeasurementsAgain();
}

// A read-back that waits in the queue has met no silence: the limit counts from when it leaves.
void ComponentTemplate::startChangeLimit(Milliseconds limit)
{
    m_changeLimit.startOnce(limit, [this] {
        if (!m_readBackLeft && isReadQueued()) {
            startChangeLimit(RETRY_PERIOD);
            return;
        }
        m_readsUnanswered.clear();
        endChange();
        raise(CLUSTER_DATA_ARRIVED);
    });
}

void ComponentTemplate::endChange()
{
    const bool wasUnderWay = std::exchange(m_changeUnderWay, false);
    m_answersToChange.reset();
    m_changeLimit.stop();
    if (wasUnderWay)
        raise(CHANGE_ENDED);
}

// The load draws what it draws since the change, and a meter that doesn't report that by itself would go on
// telling the reading from before. One that no screen shows is read afresh when it is next shown.
void ComponentTemplate::readMeasurementsAgain() const
{
    for (ComponentTemplate *meter : m_device.Components()) {
        if (meter == this || !meter->measuresLoad())
            continue;
        meter->forgetCachedReports();
        if (meter->ChildGraphicComponent().isOnStage())
            meter->requestInitialState({.skip_cache = true});
    }
}

bool ComponentTemplate::sendCluster(const std::optional<ClusterObject> &command)
{
    return !command || ClusterRouter::Instance().sendOrReconnect(*this, *command);
}

// A read that finds no gateway is no command that the user must hear was not sent: the retries ask again,
// and so does the gateway's return.
bool ComponentTemplate::sendRead(const std::optional<ClusterObject> &read)
{
    return read && ClusterRouter::Instance().readOrReconnect(*this, *read);
}

void ComponentTemplate::requestInitialState(const ReadOptions &options)
{
    const auto keepAlive = m_device.shared_from_this();
    const QScopedValueRollback requesting(m_requesting, true);
    raise(START_CLUSTER_REQUEST);
    if (m_processors.empty())
        return;

    bool askedDevice = false;
    if (!m_device.IsSynchronized() || claimTurnToRead(options)) {
        for (const auto &processor : m_processors)
            askedDevice |= read(*processor, options);
    }

    // A read that the cache has answered in full is over: repeating it would ask the device before the
    // cache time is out, and report a time-out for a value that is on screen. On a synchronized device,
    // once the cursor has moved on, a repeated read would only disturb the next component's.
    const bool answered = hasAllValues() && (!askedDevice || m_device.IsSynchronized());
    if (!answered && !m_retryTimer.isActive())
        startRetries();
    if (askedDevice && isReadQueued())
        watchDeparture();
}

bool ComponentTemplate::claimTurnToRead(const ReadOptions &options)
{
    // With no old values to go by, the cursor stays here until the answers have come. If it is busy
    // elsewhere, it stops here on its way, and then finds nothing cached that this read would have skipped.
    for (const auto &processor : m_processors) {
        if (!cacheAnswers(*processor, options)) {
            m_responses.remove(processor->Name());
            CacheManager::Instance().clearCache(cacheKey(*processor, options.data.cache_prefix));
        }
    }
    return m_device.beginSynchronizedRead(*this);
}

bool ComponentTemplate::cacheAnswers(const ValueProcessor &processor, const ReadOptions &options) const
{
    const ReadRequest &request = options.data;
    const bool asksForSomethingElse = !request.context.isEmpty() && !request.cache_prefix;
    return !options.skip_cache && !asksForSomethingElse
           && !CacheManager::Instance().oldObject(cacheKey(processor, request.cache_prefix));
}

bool ComponentTemplate::read(ValueProcessor &processor, const ReadOptions &options)
{
    if (!cacheAnswers(processor, options)) {
        sendRead(processor.buildCluster(ClusterActionEnum::PREPARE));
        // One that joins this component's own read still queued shares its one answer. One that joins
        // another's, of the same frame, brings its answer here all the same.
        if (const auto read = processor.buildCluster(ClusterActionEnum::READ, {}, options.data);
            read && (!sendRead(read) || !m_readsUnanswered.contains(*read)))
            m_readsUnanswered.append(*read);
        return true;
    }

    const std::optional<QString> &prefix = options.data.cache_prefix;
    const QVariant cached = CacheManager::Instance().retriveObject(cacheKey(processor, prefix));
    if (prefix) {
        m_responses[processor.Name()].insert(*prefix, cached);
        announceValue();
    } else {
        decode(cached.value<ClusterObject>(), Source::Cache);
    }
    return false;
}

void ComponentTemplate::processClusterResponse(const ClusterObject &report)
{
    decode(report, Source::Device);
}

void ComponentTemplate::decode(const ClusterObject &report, Source source)
{
    const std::optional<int> formerMode = sharedData().active_state;
    bool produced = false;
    bool changedByDevice = false;
    for (const auto &processor : m_processors) {
        if (!processor->filterCluster(report))
            continue;
        const QVariant value = processor->processClusterResponse(report);
        if (!value.isValid())
            continue;

        // A prefixed value is gathered from many reports, so it is cached itself.
        const std::optional<QString> prefix = processor->cachePrefixOf(value);
        if (source == Source::Device && processor->carriesState(report)) {
            CacheManager::Instance().saveObject(prefix ? value : QVariant::fromValue(report),
                                                cacheKey(*processor, prefix), processor->CacheTime());
        }
        QMap<QString, QVariant> &values = m_responses[processor->Name()];
        const QString slot = prefix.value_or(QString());
        changedByDevice |= source == Source::Device && values.contains(slot) && values.value(slot) != value;
        values.insert(slot, value);
        produced = true;
        if (source == Source::Device)
            m_unanswered = m_refused = false;
    }
    if (m_device.IsSynchronized() && sharedData().active_state != formerMode)
        resetLaterComponents();
    collectDescriptions();
    collectDisplayHints();
    if (produced && source == Source::Device) {
        if (!m_readsUnanswered.isEmpty())
            m_readsUnanswered.removeFirst();
        if (m_answersToChange && --*m_answersToChange <= 0)
            endChange();
    }
    if (produced)
        announceValue();
    // The device was switched by its own button, or at another's command.
    if (changedByDevice && !measuresLoad())
        readMeasurementsAgain();
}

// What they decoded under another mode no longer holds, and the cursor only stops where values are missing.
void ComponentTemplate::resetLaterComponents()
{
    const QList<ComponentTemplate *> components = m_device.Components();
    for (ComponentTemplate *later : components.mid(components.indexOf(this) + 1))
        later->resetResponses();
}

void ComponentTemplate::announceValue()
{
    // The other components of a synchronized device wait for this one, so it insists on all its answers.
    if (m_device.IsSynchronized() && isReading() && !hasAllValues())
        startRetries();
    else
        m_retryTimer.stop();
    raise(CLUSTER_DATA_ARRIVED);
}

void ComponentTemplate::startRetries()
{
    m_retries = 0;
    m_retryTimer.startRepeating(RETRY_PERIOD, [this] { onRetryTick(); });
    if (CommunicationsController::hasInstance())
        CommunicationsController::Instance().subscribe(
            VelluneCommunicationEvent::ON_COMMUNICATION_STATE_CHANGE, &m_linkWatch,
            [this](const CommunicationStateChange &change) { onLinkChange(change); });
}

// What was asked over a link that has gone since is never answered: once the same gateway is ready again, a
// read that is still retrying asks again at once rather than at its next retry, up to a period later.
void ComponentTemplate::onLinkChange(const CommunicationStateChange &change)
{
    auto &communications = CommunicationsController::Instance();
    if (!m_retryTimer.isActive()) {
        communications.unsubscribeAll(&m_linkWatch);
        return;
    }
    if (change.State != CommunicationState::ON_SERVER_READY || !communications.isSameGatewayAsBefore())
        return;
    const auto keepAlive = m_device.shared_from_this();
    m_readsUnanswered.clear();
    requestInitialState();
    // A change that the gateway took lost its read-back with the link: these reads read it back instead.
    if (m_changeUnderWay && m_answersToChange) {
        m_answersToChange = int(m_readsUnanswered.size());
        if (m_readsUnanswered.isEmpty())
            endChange();
    }
}

// A read that still waits in the queue has met no silence: its repetition joins it, and is not counted.
void ComponentTemplate::onRetryTick()
{
    const auto keepAlive = m_device.shared_from_this();
    if (!isReadQueued())
        ++m_retries;
    requestInitialState();
    if (m_retryTimer.isActive() && m_retries == RETRY_COUNT) {
        m_retryTimer.stop();
        m_readsUnanswered.clear();
        endChange();
        raise(CLUSTER_RESPONSE_TIMEOUT);
    }
}

bool ComponentTemplate::isReadQueued() const
{
    if (!CommunicationsController::hasInstance())
        return false;
    const auto &communications = CommunicationsController::Instance();
    return std::ranges::any_of(m_readsUnanswered, [&communications](const ClusterObject &read) {
        return communications.isClusterQueued(read);
    });
}

void ComponentTemplate::watchDeparture()
{
    auto &communications = CommunicationsController::Instance();
    communications.unsubscribeAll(&m_departureWatch);
    communications.subscribe(VelluneCommunicationEvent::REQUEST_SENT, &m_departureWatch,
                             [this](const QString &) {
                                 if (isReadQueued())
                                     return;
                                 CommunicationsController::Instance().unsubscribeAll(&m_departureWatch);
                                 onReadLeft();
                             });
}

// The waits for the answers count from now: the next repetition comes a whole period after the read left.
void ComponentTemplate::onReadLeft()
{
    if (m_retryTimer.isActive())
        m_retryTimer.startRepeating(m_refused ? RETRY_AFTER_REFUSAL : RETRY_PERIOD,
                                    [this] { onRetryTick(); });
    if (m_changeLimit.isActive() && m_answersToChange && !std::exchange(m_readBackLeft, true))
        startChangeLimit(RETRY_PERIOD);
}

void ComponentTemplate::update()
{
    for (const auto &processor : m_processors)
        processor->update();
}

// Answers that come from now on are not routed here. The reads already asked are still answered, before
// those of a change that a waiting choice sends now, and are counted as such.
void ComponentTemplate::removed()
{
    endChange();
    m_retryTimer.stop();
    if (CommunicationsController::hasInstance())
        CommunicationsController::Instance().unsubscribeAll(&m_departureWatch);
    for (const auto &processor : m_processors)
        processor->removed();
    ClusterRouter::Instance().withdraw(*this);
}

QVariant ComponentTemplate::getProcessedValue(const ProcessorName &name, const QString &prefix) const
{
    return m_responses.value(name.value_or(DefaultValueProcessorName())).value(prefix);
}

bool ComponentTemplate::hasAllValues() const
{
    return std::ranges::none_of(m_processors, [this](const auto &processor) {
        return m_responses.value(processor->Name()).isEmpty();
    });
}

void ComponentTemplate::forgetCachedReports()
{
    for (const auto &processor : m_processors)
        CacheManager::Instance().clearCache(cacheKey(*processor, std::nullopt));
}

bool ComponentTemplate::measuresLoad() const
{
    return std::ranges::any_of(m_processors, &ValueProcessor::measuresLoad);
}

void ComponentTemplate::updateDescriptions()
{
    collectDescriptions();
    raise(CLUSTER_DATA_ARRIVED);
}

void ComponentTemplate::collectDescriptions()
{
    m_description.clear();
    m_description2.clear();
    m_description3.clear();
    for (const auto &processor : m_processors) {
        appendPart(m_description, processor->Description());
        appendPart(m_description2, processor->Description2());
        appendPart(m_description3, processor->Description3());
    }
}

void ComponentTemplate::collectDisplayHints()
{
    for (const auto &processor : m_processors) {
        if (processor->DescriptionAlign() != u"left")
            m_descriptionAlign = processor->DescriptionAlign();
        if (const auto &hints = processor->AdditionalData())
            m_additionalData.insert(processor->Name(), *hints);
    }
}

QString ComponentTemplate::cacheKey(const ValueProcessor &processor,
                                    const std::optional<QString> &prefix) const
{
    QString key = QString("%1_%2_%3_").arg(m_device.deviceAddress).arg(processor.ClusterID()).arg(EndPoint());
    key += processor.Name();
    if (prefix)
        key += u'_' + *prefix;
    return key;
}

DeviceFacts ComponentTemplate::deviceFacts() const
{
    return {m_device.deviceAddress, m_device.deviceIEEEAddress, m_device.ConditionComponentsCount(),
            m_device.EffectsComponentsCount(), m_device.CustomData()};
}

void ComponentTemplate::decodeLocallyOnDevice(const ClusterObject &frame)
{
    for (ComponentTemplate *component : m_device.Components())
        component->decodeLocally(frame);
}

ProcessorSharedData &ComponentTemplate::sharedData()
{
    return m_device.SharedData();
}

void ComponentTemplate::sendThroughDevice(const ClusterObject &frame, Urgency urgency)
{
    m_device.sendCluster(frame, urgency);
}

bool ComponentTemplate::isQueued(const ClusterObject &frame) const
{
    return CommunicationsController::hasInstance()
           && CommunicationsController::Instance().isClusterQueued(frame);
}

bool ComponentTemplate::hasTurn() const
{
    return !m_device.IsSynchronized() || m_device.CurrentSynchronizedComponent() == this;
}

void ComponentTemplate::takeTurn()
{
    if (m_device.IsSynchronized())
        m_device.setCurrentSynchronizedComponent(this);
}

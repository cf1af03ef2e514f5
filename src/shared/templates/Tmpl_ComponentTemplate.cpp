/*
 * Carries a component's events to its control, and the control's view state and edits back to the
 * component. An answer from the device is raised again as `CHANGE` and redrawn; on a synchronized
 * device it then also gives each component's control the chance to start the next read.
 * `setComponent` has to come first, since the rest works through the pointer it stores. A control
 * has at most one host at a time.
 */
#include "shared/templates/Tmpl_ComponentTemplate.h"

#include "platform/Clock.h"
#include "platform/Timer.h"
#include "shared/extended/ExtendedDevice.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <utility>

void Tmpl_ComponentTemplate::setComponent(ComponentTemplate &component)
{
    m_component = &component;
    component.subscribe(START_CLUSTER_REQUEST, this, [this] { raise(START_CLUSTER_REQUEST); });
    component.subscribe(ComponentTemplate::CLUSTER_DATA_ARRIVED, this,
                        &Tmpl_ComponentTemplate::onClusterDataArrived);
    component.subscribe(CLUSTER_RESPONSE_TIMEOUT, this, &Tmpl_ComponentTemplate::onClusterTimeout);
}

void Tmpl_ComponentTemplate::setCurrentState(const QString &state)
{
    if (state == m_currentState) {
        // The initial state counts as current before it has been entered, so naming it first runs
        // `onStateEntered` once, without a change signal.
        enterFirstState();
        return;
    }
    m_currentState = state;
    m_stateEntered = true;
    onStateEntered();
    emit currentStateChanged();
}

void Tmpl_ComponentTemplate::enterFirstState()
{
    if (!std::exchange(m_stateEntered, true))
        onStateEntered();
}

void Tmpl_ComponentTemplate::initializeState(const std::optional<QString> &state, bool force)
{
    const auto device = Component().ParentExtendedDevice().shared_from_this();
    if (force)
        device->resetSync();

    // Until the device is synchronized, any component may read. After that only the next in turn
    // may, and unless forced, not while another such read is under way.
    const bool mayRead = !device->IsSynchronized()
                         || (device->nextSynchronizedComponent() == m_component
                             && (force || !device->isSynchronizedReadUnderWay()));
    if (mayRead)
        Component().requestInitialState({.skip_cache = force});
    else if (force)
        Component().forgetCachedReports();
    if (!state)
        return;

    // An answer from the cache has been drawn already, but for the view state that is being left.
    const bool switching = *state != m_currentState;
    // `switching` has to be worked out before this call, which makes the two names equal.
    setCurrentState(*state);
    if (switching && isOnStage())
        update();
}

void Tmpl_ComponentTemplate::addToStage(QObject *host)
{
    if (!host || host == m_host)
        return;
    removeFromStage(m_host);
    m_host = host;
    m_hostWatch = connect(host, &QObject::destroyed, this, &Tmpl_ComponentTemplate::removeFromStage);

    update();
    Component().update();
    if (!std::exchange(m_created, true))
        onCreationComplete();
    onAdded();
    emit hostChanged();
}

void Tmpl_ComponentTemplate::removeFromStage(QObject *host)
{
    // If screen B has taken the control from A, a late call for A stops here and leaves B's hold
    // intact.
    if (!host || host != m_host)
        return;
    disconnect(m_hostWatch);
    m_host = nullptr;

    Component().removed();
    onRemoved();
    emit hostChanged();
}

void Tmpl_ComponentTemplate::update()
{
    enterFirstState();
    updateState();
    emit redrawn();
}

void Tmpl_ComponentTemplate::onClusterDataArrived()
{
    const auto device = Component().ParentExtendedDevice().shared_from_this();
    raise(CHANGE);
    update();
    if (!device->IsSynchronized())
        return;
    // Without a state, this only offers each component a read; view states stay as they are.
    for (const ComponentTemplate *component : device->Components())
        component->ChildGraphicComponent().initializeState(std::nullopt);
}

std::optional<RecordState> Tmpl_ComponentTemplate::editedState() const
{
    QMap<QString, RecordState> states;
    if (m_currentState.startsWith(CONDITION_STATE))
        states = Component().getStatesFromCondition();
    else if (m_currentState.startsWith(EFFECT_STATE))
        states = Component().getStatesFromEffect();
    else if (m_currentState.startsWith(SCENE_RESPONDER_STATE))
        states = Component().getStatesFromSceneResponder();

    // Empty when the view state edits no record, none is held, or the default processor is
    // excluded.
    const auto state = states.constFind(Component().DefaultValueProcessorName());
    return state != states.cend() ? std::optional(*state) : std::nullopt;
}

QString Tmpl_ComponentTemplate::nameFor(const QString &part) const
{
    return QStringList{Component().ParentExtendedDevice().deviceName, Component().displayName(), part}
        .join(' ')
        .simplified();
}

void Tmpl_ComponentTemplate::storeEdited(const ControlValue &value, const ProcessorName &name)
{
    if (m_currentState.startsWith(SCENE_RESPONDER_STATE))
        Component().setSceneData(value, name);
    else
        Component().setData(value, name);
    update();
}

// Only enabling is ever put off. With a gesture ending at 1400 ms, enabling at 1100 waits 300 ms;
// a `setEnabled(false)` at 1200 raises the count, so the waiting call finds a different number and
// does nothing.
void Tmpl_ComponentTemplate::setEnabled(bool enabled)
{
    const quint64 enabling = ++m_enablings;
    const Milliseconds left = m_gestureEnd - Clock::elapsed();
    if (enabled && !m_enabled && left > 0ms) {
        callLater(left, this, [this, enabling] {
            if (enabling == m_enablings)
                setEnabled(true);
        });
        return;
    }
    if (std::exchange(m_enabled, enabled) != enabled)
        emit enabledChanged();
}

void Tmpl_ComponentTemplate::holdForGesture()
{
    m_gestureEnd = Clock::elapsed() + Milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    setEnabled(false);
}

void Tmpl_ComponentTemplate::setVisible(bool visible)
{
    if (std::exchange(m_visible, visible) != visible)
        emit visibleChanged();
}

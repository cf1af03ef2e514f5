#pragma once

#include "platform/EventSource.h"
#include "shared/templates/ComponentTemplate.h"

/// The base of every component control: all of its state and rules, without its looks. It lives as long
/// as its component; screens borrow it with `addToStage`, switch it to their view state, and make a QML
/// item that binds to it.
class Tmpl_ComponentTemplate : public EventSource
{
    Q_OBJECT
    Q_PROPERTY(QString currentState READ currentState NOTIFY currentStateChanged)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(QObject *host READ host NOTIFY hostChanged)
    Q_PROPERTY(QString Name READ Name CONSTANT)
    Q_PROPERTY(QString Description READ Description NOTIFY redrawn)

public:
    // A control may add view states of its own whose names begin with one of these.
    static constexpr auto DEVICE_STATE = "Device";
    static constexpr auto CONDITION_STATE = "Condition";
    static constexpr auto EFFECT_STATE = "Effect";
    static constexpr auto CUSTOM_STATE = "Custom";
    static constexpr auto CUSTOM_STATE_2 = "Custom2";
    static constexpr auto CONFIGURATION_STATE = "Configuration";
    static constexpr auto SCENE_RESPONDER_STATE = "Scene_Responder";

    static constexpr Event<> CHANGE{"change"};
    static constexpr Event<> START_CLUSTER_REQUEST = ComponentTemplate::START_CLUSTER_REQUEST;
    static constexpr Event<> CLUSTER_RESPONSE_TIMEOUT = ComponentTemplate::CLUSTER_RESPONSE_TIMEOUT;

    /// Set by the component that owns the control, so it is there for everything but the constructor.
    ComponentTemplate &Component() const { return *m_component; }
    void setComponent(ComponentTemplate &component);

    QString Name() const { return Component().Name(); }

    /// What assistive tools call the control, or one `part` of it: whose it is, then what it does, as in
    /// "Ceiling light Dimmer step up". A row shows many devices' controls side by side.
    Q_INVOKABLE QString nameFor(const QString &part = {}) const;
    QString Description() const { return Component().Description(); }
    const std::optional<Condition> &InnerCondition() const { return Component().InnerCondition(); }
    const std::optional<Effect> &InnerEffect() const { return Component().InnerEffect(); }
    const std::optional<scnResponder> &InnerSceneResponder() const
    {
        return Component().InnerSceneResponder();
    }

    const QString &currentState() const { return m_currentState; }
    void setCurrentState(const QString &state);

    /// Requests the component's values, past the cache if forced, then switches to `state` if one is given.
    virtual void initializeState(const std::optional<QString> &state, bool force = false);

    /// Puts the control on the screen `host`, taking it from any other. It leaves when `host` is destroyed.
    Q_INVOKABLE void addToStage(QObject *host);

    /// Does nothing if another screen has taken the control meanwhile.
    Q_INVOKABLE void removeFromStage(QObject *host);

    QObject *host() const { return m_host; }
    bool isOnStage() const { return m_host != nullptr; }

    /// Redraws.
    void update();

    /// The device's state in a word, such as "Locked", for its row to show under the name. Read after each
    /// redraw.
    virtual QString stateText() const { return {}; }

    /// What the user has written into the control and not saved, which its screen asks about when left.
    virtual bool holdsChanges() const { return false; }
    /// Saves what `holdsChanges`, and then calls `then`; a save that fails has told why, and `then` waits.
    virtual void saveChanges(std::function<void()> then) { then(); }
    /// Forgets what `holdsChanges`: its screen goes without it.
    virtual void discardChanges() {}

    /// Whether the control takes input.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    /// A hidden control takes no room.
    bool isVisible() const { return m_visible; }
    void hide() { setVisible(false); }
    void show() { setVisible(true); }

signals:
    void currentStateChanged();
    void enabledChanged();
    void visibleChanged();
    void hostChanged();

    /// Follows every `updateState` that `update` runs.
    void redrawn();

protected:
    /// Takes over the component's data for the current view state.
    virtual void updateState() = 0;

    /// A view state takes effect. For the first one this is put off until the control is first used.
    virtual void onStateEntered() {}

    // The base has redrawn, or told the component, before these are called.
    virtual void onCreationComplete() {} ///< Before the first `onAdded` only.
    virtual void onAdded() {}
    virtual void onRemoved() {}

    virtual void onClusterTimeout() { raise(CLUSTER_RESPONSE_TIMEOUT); }

    /// What the default processor reads out of the record that the current view state edits.
    std::optional<RecordState> editedState() const;

    /// Writes a value into the record that the current view state edits, and redraws.
    void storeEdited(const ControlValue &value, const ProcessorName &name = {});

    /// A tap has sent a command: the control takes no input until it is enabled again, and then no sooner
    /// than a double click's interval after the tap, since a fast device may answer between the taps of one
    /// hasty gesture.
    void holdForGesture();

private:
    void onClusterDataArrived();
    void enterFirstState();
    void setVisible(bool visible);

    ComponentTemplate *m_component = nullptr;
    QString m_currentState = DEVICE_STATE;
    QObject *m_host = nullptr;
    QMetaObject::Connection m_hostWatch;
    bool m_stateEntered = false;
    bool m_created = false;
    bool m_enabled = true;
    bool m_visible = true;
    Milliseconds m_gestureEnd{0};
    quint64 m_enablings = 0; ///< Counts the changes of `enabled`, so that a later one overrides one put off.
};

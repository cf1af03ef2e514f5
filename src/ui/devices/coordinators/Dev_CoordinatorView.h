#pragma once

#include "ui/devices/coordinators/RadioView.h"

struct CommunicationStateChange;

/// A coordinator's network, discovery, resets and firmware. What differs between a router, a modem and the
/// others follows from the class of the device; a derived view only changes words.
class Dev_CoordinatorView : public RadioView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(bool waiting MEMBER m_waiting NOTIFY changed)
    Q_PROPERTY(bool networkStarted READ isNetworkStarted NOTIFY changed)
    Q_PROPERTY(QString networkText READ networkText NOTIFY changed)
    Q_PROPERTY(FormField *channel MEMBER m_channel CONSTANT)
    Q_PROPERTY(bool channelEditable READ isChannelEditable NOTIFY changed)
    Q_PROPERTY(QString channelNote READ channelNote NOTIFY changed)
    Q_PROPERTY(bool canStart READ canStart NOTIFY changed)
    Q_PROPERTY(bool canDiscover READ canDiscover NOTIFY changed)
    Q_PROPERTY(bool discovering READ isDiscovering NOTIFY discoveryChanged)
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY discoveryChanged)
    Q_PROPERTY(FormField *otaUrl MEMBER m_otaUrl CONSTANT)
    Q_PROPERTY(QString startCaption READ startCaption CONSTANT)
    Q_PROPERTY(QString radioName READ radioName CONSTANT)
    Q_PROPERTY(bool hasChannel READ hasChannel CONSTANT)
    Q_PROPERTY(bool hasQuery READ hasQuery CONSTANT)
    Q_PROPERTY(bool hasRestart READ hasRestart CONSTANT)
    Q_PROPERTY(bool hasUpgrade READ hasUpgrade NOTIFY changed)
    Q_PROPERTY(bool hasUrlUpgrade READ hasUrlUpgrade NOTIFY changed)

public:
    struct Wording
    {
        QString title;
        QString verb; ///< Takes "ed" and "ing".
        QString stopped;
    };

    explicit Dev_CoordinatorView(const DeviceViewData &data,
                                 Wording wording = {"Coordinator", "Start", "Stopped"});

    bool isNetworkStarted() const { return m_started.value_or(false); }
    QString networkText() const;
    bool isChannelEditable() const;
    /// Says which channel a start will ask for, where that is not the one that the field shows.
    QString channelNote() const;
    bool canStart() const { return !isNetworkStarted() && enteredChannel(); }
    bool canDiscover() const;
    bool isDiscovering() const;
    int secondsLeft() const;
    QString startCaption() const { return m_wording.verb + " Network"; }
    /// Ends the captions of the query and restart buttons.
    QString radioName() const;
    bool hasChannel() const { return coordinator() && coordinator()->IsChannelAvailable(); }
    bool hasQuery() const { return coordinator() && coordinator()->IsQueryAvailable(); }
    bool hasRestart() const { return coordinator() && coordinator()->IsRestartAvailable(); }
    bool hasUpgrade() const { return offersUpgrade("ota_upgrade"); }
    bool hasUrlUpgrade() const { return offersUpgrade("url_ota_upgrade"); }

    Q_INVOKABLE void startNetwork();
    Q_INVOKABLE void discover();
    Q_INVOKABLE void query();
    Q_INVOKABLE void restart();
    Q_INVOKABLE void clearData();
    Q_INVOKABLE void upgrade();
    Q_INVOKABLE void upgradeFromUrl();
    Q_INVOKABLE void notifyUpgrade();
    Q_INVOKABLE void invalidateUpgrade();

signals:
    void changed();

protected:
    void opened() override;
    void leaving() override;

private:
    bool isRouter() const;
    QString deviceWord() const { return isRouter() ? "Router" : "Coordinator"; }
    bool offersUpgrade(const QString &feature) const;
    std::optional<int> enteredChannel() const;

    /// When this gives false it has started the connection cycle.
    bool requireConnection();
    /// Its answer is awaited, and a refusal or silence is told in the strip.
    void ping();
    QString queryFailure() const;
    /// Until the answer to a request of `methods` (or any), whose limit counts from when it leaves.
    void showProgress(const QString &text, const QStringList &methods = {});
    void showFailure(const QString &text);
    void showStartFailure();
    void setWaiting(bool waiting);
    void updateEnabledButtons();
    void awaitStart();
    /// Until the start's outcome, as a second tap would send it again.
    void holdWhileStarting(bool held);
    /// Until the query's outcome, as a second tap of a hasty gesture would ask again once a fast gateway has
    /// answered the first.
    void holdWhileQuerying(bool held);
    void startJoinPoll();
    void checkDiscoverTime();
    void clearDataNow();
    /// The gateway has confirmed that it has cleared its data.
    void showCleared();
    void readAgain() override;
    /// False, after a message, when there is no link over which to ask.
    /// For an upgrade that `method` asks for, about to be sent.
    bool awaitUpgrade(const QString &method);
    void showUpgradeFailure();
    void showNotConnected();
    /// The raw message whose fifth byte is `command`, which tells the devices of the upgrade or takes it
    /// back.
    void sendUpgradeMessage(quint8 command, const QString &busy, const QString &refusal);

    void onCommunicationStateChanged(const CommunicationStateChange &change);
    void onNoConnectionConfigured();
    void onInfoArrived(const ControllerInfo &info);
    void onPingAnswer(const PingInfo &answer);
    void onStartAnswer();
    void onOTAResponse(int status);

    Wording m_wording;
    FormField *const m_channel = new FormField(this);
    FormField *const m_otaUrl = new FormField(this);
    std::optional<bool> m_started; ///< None until the gateway has told.
    bool m_waiting = true;
    bool m_showVersion = false;
    bool m_startAwaited = false; ///< The next start answer is to this view's request or ping.
    bool m_holdingStart = false;
    bool m_holdingQuery = false;
    BoundedWait m_progress;
    AwaitedAnswer m_pinging;
    AwaitedAnswer m_starting;
    AwaitedAnswer m_upgrading;
    AwaitedCommand m_upgradeMessage{*this};
    Timer m_joinPoll;
    int m_joinPings = 0;
};

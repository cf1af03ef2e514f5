#pragma once

#include "platform/EventSource.h"
#include "platform/Timer.h"
#include "qkFramework/BusinessObjects/Connection.h"
#include "qkFramework/Controllers/VelluneController.h"
#include "shared/events/CommunicationStateChange.h"

class CommunicationsController;

/// Reaches the gateway and stays connected: the cycle over a connection's addresses, authentication,
/// the heartbeat, and starting over when the gateway hangs up.
class GatewayConnection : public EventSource
{
public:
    /// `gateway()` is a new controller, which is about to connect.
    static constexpr Event<> ATTEMPT_STARTED{"attemptStarted"};

    struct Endpoint
    {
        QString host;
        int port = 0;

        bool operator==(const Endpoint &) const = default;
    };

    explicit GatewayConnection(CommunicationsController &front);

    /// The time that a pass over the addresses takes at least, when its attempts fail at once.
    static constexpr Milliseconds PASS_TIME = 5000ms;
    /// The waits between failed requests for the default gateway grow from the first to the longest: a
    /// gateway that reboots is back soon, and one that is switched off should cost the network little.
    static constexpr Milliseconds FIRST_LOOK_DELAY = 5000ms;
    static constexpr Milliseconds LONGEST_LOOK_DELAY = 30'000ms;

    /// Null only before the first attempt. Any event may lead to another attempt, so don't keep it.
    VelluneController *gateway() const { return m_gateway.get(); }

    /// Starts a request, which goes on looking for the default gateway until it is reached, the password
    /// is refused, or the app closes the connection itself or makes a direct attempt.
    void connectToAvailableConnections(bool force);
    void connectDirectly(const Endpoint &endpoint, const QString &passwordDigest, double communicationTime,
                         const std::optional<QString> &gatewayId);
    void closeConnection();
    /// Once the gateway has confirmed these and taken a restart, the saved connection follows its new port
    /// and fixed address.
    void awaitNetworkSettings(const NetworkSettings &settings) { m_sentNetworkSettings = settings; }

    bool isConnected() const;
    /// While the app waits to look for the default gateway again, how long it still waits.
    std::optional<Milliseconds> nextLookIn() const;
    /// The attempt was made directly, so its gateway need not be the one of `currentConnection`.
    bool isDirect() const { return m_isDirect; }
    /// The last two authentications used the same saved addresses and gateway id.
    bool isSameGatewayAsBefore() const { return m_isSameGateway; }
    std::optional<Connection> currentConnection() const;
    std::optional<QString> standingRefusal() const;
    QString serverHid() const { return m_serverHid; }
    const FirmwareVersion &firmware() const { return m_firmware; }

private:
    /// What tells one gateway from another. A connection's id doesn't: it is edited, and given out again.
    using Identity = std::pair<QList<Endpoint>, std::optional<QString>>;

    struct Refusal
    {
        Connection connection; ///< As the cycle tried it.
        QString message;
    };

    void request(bool force, bool keepsRefusals);
    void lookAgainLater();
    void stopLooking();
    void closeLink();
    QList<Endpoint> endpointsToTry() const;
    bool repeatsRefusal(const Connection &connection);

    bool startCycleConnections();
    bool tryNextInCycle();
    bool retryOverall();
    void attempt(const Endpoint &endpoint, const QString &passwordDigest, double communicationTime,
                 const std::optional<QString> &gatewayId);
    /// False when the failures of the requests that it ends have begun another attempt meanwhile.
    bool dropAttempt();
    void onConnected();
    Milliseconds loginWait() const;
    void noteReply(const QString &method);
    void onNetworkSettingsSaved(bool accepted);
    void onNetworkSettingsTold(const NetworkSettings &told);
    void onRequestAccepted(const QString &method);
    void followNetworkSettings(const NetworkSettings &sent);
    void onConnectionFailed(const QString &reason);
    void onAuthenticated();
    void identifyGateway();
    void onRejected(const QString &message);
    void onLoginWithdrawn();
    void onFWVersionArrived(const FirmwareVersion &firmware);
    void onAreasRead();
    void readLog();
    void endAttempt(bool reachable);
    void moveOn(CommunicationState finalState, QString message = {});
    void heartBeat();
    bool announce(CommunicationState state, const QString &message = {});
    bool noteLink();

    CommunicationsController &m_front;
    GatewayLists m_lists;
    std::unique_ptr<VelluneController> m_gateway;
    quint64 m_attemptCount = 0;
    QString m_passwordDigest;
    std::optional<QString> m_gatewayId;
    bool m_isDirect = false;

    std::optional<Connection> m_lastTried;
    std::optional<Connection> m_current;
    std::optional<Identity> m_identity; ///< None for a gateway that was reached directly.
    bool m_isSameGateway = false;
    bool m_inCycle = false;
    QList<Endpoint> m_untried;
    Endpoint m_endpoint; ///< The one being tried.
    /// These refused the password in this request, which they aren't asked again.
    QList<Endpoint> m_refused;
    std::optional<Refusal> m_refusal;
    std::optional<QString> m_cycleRefusal; ///< The gateway's own, in this request.
    int m_repeats = 0;
    Milliseconds m_passStart{0};
    Timer m_pace;
    bool m_looks = false; ///< For the default gateway, after a failed request too.
    Milliseconds m_lookDelay = FIRST_LOOK_DELAY;
    Milliseconds m_nextLook{0};
    Timer m_lookTimer;
    bool m_linkUp = false; ///< As last told.
    Milliseconds m_loggedInAt{0};
    int m_logins = 0; ///< Sent in this request.
    Milliseconds m_sentAt{0};
    Milliseconds m_replyTime{0}; ///< How long the gateway has taken to answer lately.
    QString m_lastAnswered;
    std::optional<NetworkSettings> m_sentNetworkSettings;
    std::optional<NetworkSettings> m_confirmedNetworkSettings; ///< Taken by the gateway at its next restart.
    std::optional<NetworkSettings> m_toldNetworkSettings;      ///< As this gateway last told them.
    bool m_versionKnown = false;                               ///< Since the login.
    bool m_areasRead = false;                                  ///< Since the login, or given up.

    QString m_serverHid;
    FirmwareVersion m_firmware{"1.0", "Vellune Gateway", ""};
    Timer m_watchdog;
    Timer m_versionRetry;
    Timer m_heartbeat;
};

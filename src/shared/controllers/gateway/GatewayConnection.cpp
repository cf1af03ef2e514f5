#include "shared/controllers/gateway/GatewayConnection.h"

#include "platform/Numbers.h"
#include "qkFramework/Communications/MessageSocket.h"
#include "shared/Settings.h"
#include "shared/controllers/CacheManager.h"
#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/NotificationsManager.h"
#include "shared/controllers/PersistenceController.h"

namespace {

constexpr int MAX_REPEATS = 2;

QString nothingAnswersText(const QString &host, int port)
{
    return QString("Nothing answers at %1, port %2.").arg(host).arg(port);
}

constexpr auto AUTHENTICATION_LIMIT = 3000ms;
/// Short of the 10 s in which the link gives up on any reply, so that a silent login fails as a silence.
constexpr auto LONGEST_AUTHENTICATION_WAIT = 9000ms;
/// A login may take this many times the slowest of the gateway's recent replies.
constexpr int REPLY_TIME_SLACK = 2;
constexpr auto HEARTBEAT_PERIOD = 8min;
constexpr auto AUTHENTICATE = "Sys_Authenticate";
constexpr auto FIRMWARE_VERSION = "Sys_GetFWVersion";
constexpr auto FIRMWARE_VERSION_RETRY = 5000ms;
constexpr auto AREA_READS = "Areas_Get";
constexpr auto SET_NETWORK_SETTINGS = "Sys_SetNetworkSettings";
constexpr auto REBOOT = "Sys_Reboot";

/// Those that are set, in the order in which they are tried.
QList<GatewayConnection::Endpoint> endpointsOf(const Connection &connection)
{
    QList<GatewayConnection::Endpoint> endpoints{
        {connection.LocalHostName.value_or(QString()), connection.LocalPort.value_or(0)},
        {connection.Hostname.value_or(QString()), connection.Port.value_or(0)},
    };
    if (!connection.HID.value_or(QString()).isEmpty())
        endpoints.append({Settings::Instance().mediatorHost(), Settings::Instance().mediatorPort()});
    endpoints.removeIf([](const auto &endpoint) { return endpoint.host.isEmpty() || endpoint.port <= 0; });
    return endpoints;
}

/// The two would be tried the same way.
bool isTriedAlike(const Connection &one, const Connection &other)
{
    return one.ConnectionID == other.ConnectionID && endpointsOf(one) == endpointsOf(other)
           && one.Password == other.Password && one.HID == other.HID;
}

} // namespace

GatewayConnection::GatewayConnection(CommunicationsController &front)
    : m_front(front)
{}

void GatewayConnection::connectToAvailableConnections(bool force)
{
    // The running cycle serves, but it goes on looking even if the app closed the connection meanwhile.
    if (m_inCycle && !force) {
        m_looks = true;
        return;
    }
    request(force, false);
}

void GatewayConnection::request(bool force, bool keepsRefusals)
{
    m_inCycle = false;

    PersistenceController &store = PersistenceController::Instance();
    if (store.loadConnections().isEmpty()) {
        stopLooking();
        m_front.raise(VelluneCommunicationEvent::NO_CONNECTION_CONFIGURED);
        return;
    }
    const QList<Connection> defaults = store.loadActiveConnections();
    if (defaults.isEmpty()) {
        stopLooking();
        m_front.raise(VelluneCommunicationEvent::NO_CONNECTION_ACTIVE);
        return;
    }
    if (!force && repeatsRefusal(defaults.first()))
        return;

    m_inCycle = true;
    m_isDirect = false;
    m_looks = true;
    m_lastTried = defaults.first();
    m_serverHid = m_lastTried->HID.value_or(QString());
    // Each request has all its passes. Only the app's own looks leave out the addresses that refused.
    if (!keepsRefusals)
        m_refused.clear();
    m_refusal.reset();
    m_cycleRefusal.reset();
    m_repeats = 0;
    m_logins = 0;
    if (!dropAttempt())
        return;

    const quint64 attempt = m_attemptCount;
    m_front.raise(VelluneCommunicationEvent::ON_COMMUNICATION_START);
    NotificationsManager::Instance().clearNotifications();
    if (attempt == m_attemptCount)
        startCycleConnections();
}

void GatewayConnection::connectDirectly(const Endpoint &endpoint, const QString &passwordDigest,
                                        double communicationTime, const std::optional<QString> &gatewayId)
{
    m_inCycle = false;
    stopLooking();
    m_isDirect = true;
    m_refusal.reset();
    CacheManager::Instance().clearAll();
    NotificationsManager::Instance().clearNotifications();
    attempt(endpoint, passwordDigest, communicationTime, gatewayId);
}

void GatewayConnection::closeConnection()
{
    stopLooking();
    closeLink();
}

void GatewayConnection::closeLink()
{
    if (!m_gateway || !m_gateway->connected())
        return;
    CacheManager::Instance().clearAll();
    m_heartbeat.stop();
    // An attempt that is still authenticating is left to its watchdog.
    m_gateway->destroyVelluneController();
    m_front.stopDeviceDiscovery(0, false);
    noteLink();
}

bool GatewayConnection::isConnected() const
{
    return m_gateway && m_gateway->connected() && m_gateway->Authenticated();
}

std::optional<Milliseconds> GatewayConnection::nextLookIn() const
{
    if (!m_lookTimer.isActive())
        return std::nullopt;
    return std::max(m_nextLook - Clock::elapsed(), 0ms);
}

std::optional<Connection> GatewayConnection::currentConnection() const
{
    if (!m_current)
        return std::nullopt;
    return PersistenceController::Instance().findConnection(m_current->ConnectionID).value_or(*m_current);
}

std::optional<QString> GatewayConnection::standingRefusal() const
{
    if (!m_refusal)
        return std::nullopt;
    const std::optional<Connection> stored =
        PersistenceController::Instance().findConnection(m_refusal->connection.ConnectionID);
    if (!stored || !stored->DefaultConnection || !isTriedAlike(*stored, m_refusal->connection))
        return std::nullopt;
    return m_refusal->message;
}

/// True when the cycle would only have the same password refused again, which it then reports.
bool GatewayConnection::repeatsRefusal(const Connection &connection)
{
    if (!m_refusal || !isTriedAlike(connection, m_refusal->connection))
        return false;
    announce(CommunicationState::ON_AUTHETICATIONERROR, m_refusal->message);
    return true;
}

QList<GatewayConnection::Endpoint> GatewayConnection::endpointsToTry() const
{
    QList<Endpoint> endpoints = endpointsOf(*m_lastTried);
    endpoints.removeIf([this](const Endpoint &endpoint) { return m_refused.contains(endpoint); });
    return endpoints;
}

bool GatewayConnection::startCycleConnections()
{
    m_passStart = Clock::elapsed();
    m_untried = endpointsToTry();
    return tryNextInCycle();
}

/// False when the cycle is over.
bool GatewayConnection::tryNextInCycle()
{
    CacheManager::Instance().clearAll();
    if (m_untried.isEmpty())
        return retryOverall();

    const Endpoint endpoint = m_untried.takeFirst();
    const Connection connection = *m_lastTried;
    if (announce(CommunicationState::ON_CONNECTION_SOURCE_CHANGED, "Attempting connection..."))
        attempt(endpoint, connection.Password, connection.CommunicationTime, connection.HID);
    return true;
}

bool GatewayConnection::retryOverall()
{
    if (m_repeats >= MAX_REPEATS || endpointsToTry().isEmpty()) {
        m_inCycle = false;
        return false;
    }
    ++m_repeats;
    // Attempts that are refused at once would spend the repeats before a restarting gateway listens again.
    const Milliseconds wait = m_passStart + PASS_TIME - Clock::elapsed();
    if (wait <= 0ms)
        return startCycleConnections();
    m_pace.startOnce(wait, [this] {
        // Meanwhile the user may have deleted, replaced or edited the connection that the cycle took.
        const QList<Connection> defaults = PersistenceController::Instance().loadActiveConnections();
        if (defaults.isEmpty() || !isTriedAlike(defaults.first(), *m_lastTried))
            connectToAvailableConnections(true);
        else
            startCycleConnections();
    });
    return true;
}

void GatewayConnection::attempt(const Endpoint &endpoint, const QString &passwordDigest,
                                double communicationTime, const std::optional<QString> &gatewayId)
{
    if (!dropAttempt())
        return;
    m_endpoint = endpoint;
    m_passwordDigest = passwordDigest;
    m_gatewayId = gatewayId ? std::optional(gatewayId->toUpper()) : std::nullopt;
    // A log signal appends to the stored log, which may be another gateway's.
    m_lists.logJson = {};

    const VelluneController::Options options{.coordinators = Settings::Instance().coordinatorDescriptors()};
    m_gateway = std::make_unique<VelluneController>(m_lists, endpoint.host, endpoint.port, communicationTime,
                                                    options);
    m_gateway->subscribe(VelluneEvent::ON_CONNECTIONSUCCESS, this, &GatewayConnection::onConnected,
                         {.once = true});
    m_gateway->subscribe(VelluneEvent::ON_CONNECTIONERROR, this, &GatewayConnection::onConnectionFailed);
    raise(ATTEMPT_STARTED);
    m_gateway->Connect();
}

/// Nothing that the current attempt does from now on has any effect.
bool GatewayConnection::dropAttempt()
{
    const quint64 attempt = ++m_attemptCount;
    m_watchdog.stop();
    m_pace.stop();
    m_lookTimer.stop();
    m_versionRetry.stop();
    if (m_gateway)
        m_gateway->unsubscribeAll(this);
    closeLink();
    // The waiters of the link that went may have started another attempt, which is not to be ended here.
    if (attempt != m_attemptCount)
        return false;
    // A link that was lost before still holds what was asked of it meanwhile, and its waiters wait.
    if (m_gateway)
        m_gateway->destroyVelluneController();
    noteLink();
    return attempt == m_attemptCount;
}

void GatewayConnection::onConnected()
{
    if (!announce(CommunicationState::ON_CONNECTIONSUCCESS))
        return;
    m_gateway->subscribe(VelluneEvent::ON_AUTHENTICATIONSUCCESS, this, &GatewayConnection::onAuthenticated);
    m_gateway->subscribe(VelluneEvent::ON_AUTHETICATIONERROR, this, &GatewayConnection::onRejected);
    m_gateway->subscribe(ObjectEvent::REQUEST_ANSWERED, this, &GatewayConnection::noteReply);
    // The login waits in the link's queue for a while: its time counts from when it leaves.
    const Milliseconds wait = loginWait();
    ++m_logins;
    m_gateway->subscribe(ObjectEvent::REQUEST_SENT, this, [this, wait](const QString &method) {
        m_sentAt = Clock::elapsed();
        if (method != AUTHENTICATE)
            return;
        m_watchdog.startOnce(wait, [this] {
            m_gateway->raise(VelluneEvent::ON_CONNECTIONERROR, "Gateway offline, check connections.");
        });
    });
    m_gateway->Authenticate(m_passwordDigest, m_gatewayId);
}

/// A gateway that answers slowly, as over a poor link, is given longer on each attempt of a request, and
/// at once as long as its recent replies took; one that never answers is still given up.
Milliseconds GatewayConnection::loginWait() const
{
    const Milliseconds grown = AUTHENTICATION_LIMIT * (1 << std::min(m_logins, 3));
    return std::min(std::max(grown, REPLY_TIME_SLACK * m_replyTime), LONGEST_AUTHENTICATION_WAIT);
}

// One request is in flight at a time, so each answer is to the request sent last. The slowest recent
// reply counts, and older ones count for less.
void GatewayConnection::noteReply(const QString &method)
{
    m_lastAnswered = method;
    m_replyTime = std::max(Clock::elapsed() - m_sentAt, m_replyTime * 3 / 4);
}

// The gateway takes new network settings only when it restarts: until then they are confirmed, and the
// saved connection follows them once the gateway has taken the restart.
void GatewayConnection::onNetworkSettingsSaved(bool accepted)
{
    if (m_lastAnswered != SET_NETWORK_SETTINGS)
        return;
    const std::optional<NetworkSettings> sent = std::exchange(m_sentNetworkSettings, std::nullopt);
    if (accepted && sent)
        m_confirmedNetworkSettings = sent;
}

// What the gateway tells are the settings that it holds: a save whose answer went missing is confirmed by
// them, and they are in effect only while none is waiting for a restart.
void GatewayConnection::onNetworkSettingsTold(const NetworkSettings &told)
{
    const auto isTaken = [&told](const NetworkSettings &sent) {
        return wholeInteger(told.port) == wholeInteger(sent.port) && told.dhcp == sent.dhcp
               && (sent.dhcp || told.ip == sent.ip);
    };
    if (m_sentNetworkSettings && isTaken(*m_sentNetworkSettings))
        m_confirmedNetworkSettings = std::exchange(m_sentNetworkSettings, std::nullopt);
    if (!m_confirmedNetworkSettings)
        m_toldNetworkSettings = told;
}

void GatewayConnection::onRequestAccepted(const QString &method)
{
    if (method != REBOOT || !m_confirmedNetworkSettings)
        return;
    const NetworkSettings taken = *std::exchange(m_confirmedNetworkSettings, std::nullopt);
    followNetworkSettings(taken);
    m_toldNetworkSettings = taken;
}

// Only an address that reached the gateway where it told that it was follows: a name, or an address
// elsewhere, reaches it through what the app can't know, such as a router that forwards a port.
void GatewayConnection::followNetworkSettings(const NetworkSettings &sent)
{
    const std::optional<Connection> stored = currentConnection();
    if (m_isDirect || !stored || !m_toldNetworkSettings)
        return;

    const NetworkSettings told = *m_toldNetworkSettings;
    const std::optional<qint64> port = wholeInteger(sent.port);
    const auto follow = [&sent, &told, &port](Connection &connection) {
        const auto followEndpoint = [&](std::optional<QString> &host, std::optional<int> &hostPort) {
            if (port && std::in_range<quint16>(*port) && *port > 0
                && QString::number(hostPort.value_or(0)) == told.port)
                hostPort = int(*port);
            if (!sent.dhcp && !sent.ip.isEmpty() && host == told.ip)
                host = sent.ip;
        };
        // The remote address follows only where it is the gateway's own.
        const bool remoteIsDirect =
            connection.Hostname && !connection.Hostname->isEmpty()
            && (connection.Hostname == connection.LocalHostName || connection.Hostname == told.ip);
        if (remoteIsDirect)
            followEndpoint(connection.Hostname, connection.Port);
        followEndpoint(connection.LocalHostName, connection.LocalPort);
    };
    Connection followed = *stored;
    follow(followed);
    if (followed == *stored
        || !PersistenceController::Instance().updateConnection(stored->ConnectionID, follow))
        return;
    // The gateway stays the one reached, with the lists read from it.
    for (std::optional<Connection> *copy : {&m_current, &m_lastTried}) {
        if (*copy && (*copy)->ConnectionID == stored->ConnectionID)
            follow(**copy);
    }
    if (m_identity)
        m_identity->first = endpointsOf(followed);
    m_front.raise(VelluneCommunicationEvent::CONNECTION_FOLLOWED,
                  PersistenceController::Instance().findConnection(stored->ConnectionID).value_or(followed));
}

// A refusal tells that the host is there but that nothing listens at the port. Where the app has not reached
// the gateway as the connection stands, the address or the port may well be wrong, so the failure names
// them; a gateway reached so before is offline, as while it restarts.
void GatewayConnection::onConnectionFailed(const QString &reason)
{
    endAttempt(false);
    // A late acceptance would leave a link that counts as connected but was never set up.
    m_gateway->destroyVelluneController();
    const bool reachedSo = m_current && m_lastTried && isTriedAlike(*m_current, *m_lastTried);
    moveOn(CommunicationState::ON_CONNECTIONERROR,
           reason == MessageSocket::REFUSED && !m_isDirect && !reachedSo
               ? nothingAnswersText(m_endpoint.host, m_endpoint.port)
               : QString());
}

// The link stays open: password recovery is asked for over it.
void GatewayConnection::onRejected(const QString &message)
{
    endAttempt(false);
    if (m_inCycle) {
        m_refused.append(m_endpoint);
        m_cycleRefusal = message;
    }
    moveOn(CommunicationState::ON_AUTHETICATIONERROR, message);
}

void GatewayConnection::onAuthenticated()
{
    m_inCycle = false;
    m_lookDelay = FIRST_LOOK_DELAY;
    endAttempt(true);
    m_current = m_lastTried;
    identifyGateway();
    m_gateway->subscribe(ObjectEvent::SYS_FW_VERSION_ARRIVED, this, &GatewayConnection::onFWVersionArrived,
                         {.once = true});
    // The gateway is ready only once it has told its version, which the views wait for: a question that
    // met silence or an error just after the login is asked again.
    m_gateway->subscribe(ObjectEvent::REQUEST_FAILED, this, [this](const QString &method) {
        if (method == FIRMWARE_VERSION && !m_versionKnown)
            m_versionRetry.startOnce(FIRMWARE_VERSION_RETRY, [this] {
                if (isConnected())
                    m_gateway->getFWVersion();
            });
        else if (method.startsWith(AREA_READS))
            onAreasRead();
    });
    // The home shows the areas: what no screen shows yet waits until their walk has ended.
    m_versionKnown = false;
    m_areasRead = false;
    m_gateway->subscribe(ObjectEvent::AREA_LIST_CHANGED, this, &GatewayConnection::onAreasRead);
    // The gateway hangs up, or a link check finds the link gone.
    const auto onLinkLost = [this] {
        m_gateway->unsubscribe(VelluneEvent::ON_CONNECTIONCLOSE, this);
        m_gateway->unsubscribe(VelluneEvent::ON_CONNECTIONERROR, this);
        if (noteLink())
            connectToAvailableConnections(false);
    };
    m_gateway->subscribe(VelluneEvent::ON_CONNECTIONCLOSE, this, onLinkLost);
    m_gateway->subscribe(VelluneEvent::ON_CONNECTIONERROR, this, onLinkLost);
    m_gateway->subscribe(VelluneEvent::ON_AUTHETICATIONERROR, this, &GatewayConnection::onLoginWithdrawn);
    m_gateway->subscribe(ObjectEvent::REQUEST_SENT, this, [this] { m_sentAt = Clock::elapsed(); });
    m_gateway->subscribe(ObjectEvent::REQUEST_ANSWERED, this, &GatewayConnection::noteReply);
    // Ahead of those that a confirmation leads to, such as a restart.
    m_gateway->subscribe(ObjectEvent::NWK_SETTINGS_INFO_ARRIVED, this,
                         &GatewayConnection::onNetworkSettingsTold, {.priority = 1});
    m_gateway->subscribe(ObjectEvent::NWK_SETTINGS_INFO_SAVED, this,
                         &GatewayConnection::onNetworkSettingsSaved, {.priority = 1});
    m_gateway->subscribe(ObjectEvent::REQUEST_ACCEPTED, this, &GatewayConnection::onRequestAccepted,
                         {.priority = 1});
    m_loggedInAt = Clock::elapsed();

    m_gateway->getFWVersion();
    m_front.pingController();
    m_front.GetPin();
    m_front.GetRecoverMail();
    m_front.getAreas(true);
    m_heartbeat.startRepeating(HEARTBEAT_PERIOD, [this] { heartBeat(); });
    if (noteLink())
        announce(CommunicationState::ON_AUTHENTICATIONSUCCESS);
}

// The gateway answers "not authenticated" on a link that it had let in, as when it ends its sessions. The
// password was good, so the app logs in again over a new link, as after a hang-up; a login that the
// gateway withdraws at once is paced as failing attempts are. A new login that is refused stands.
void GatewayConnection::onLoginWithdrawn()
{
    m_gateway->unsubscribeAll(this);
    m_heartbeat.stop();
    if (!noteLink())
        return;
    if (Clock::elapsed() - m_loggedInAt >= PASS_TIME) {
        connectToAvailableConnections(false);
        return;
    }
    if (!dropAttempt())
        return;
    m_looks = true;
    lookAgainLater();
    announce(CommunicationState::ON_CONNECTIONERROR);
}

void GatewayConnection::identifyGateway()
{
    std::optional<Identity> identity;
    if (!m_isDirect)
        identity = Identity(endpointsOf(*m_lastTried), m_gatewayId);
    m_isSameGateway = identity && identity == m_identity;
    m_identity = identity;
    // An edit announces its list even when that could not be read, which would show the last gateway's.
    if (!m_isSameGateway) {
        m_lists = {};
        m_toldNetworkSettings.reset();
        m_sentNetworkSettings.reset();
        m_confirmedNetworkSettings.reset();
    }
}

void GatewayConnection::onFWVersionArrived(const FirmwareVersion &firmware)
{
    m_versionKnown = true;
    m_versionRetry.stop();
    m_firmware = firmware;
    if (m_firmware.version.isEmpty())
        m_firmware.version = "0.1";
    if (announce(CommunicationState::ON_SERVER_READY) && m_areasRead)
        readLog();
}

void GatewayConnection::onAreasRead()
{
    if (std::exchange(m_areasRead, true))
        return;
    m_gateway->unsubscribe(ObjectEvent::AREA_LIST_CHANGED, this);
    if (m_versionKnown)
        readLog();
}

/// Once after each login: its form follows the gateway's version, and it waits for the home's areas.
void GatewayConnection::readLog()
{
    m_gateway->unsubscribe(ObjectEvent::REQUEST_FAILED, this);
    m_front.getLog();
}

void GatewayConnection::endAttempt(bool reachable)
{
    m_watchdog.stop();
    m_gateway->unsubscribeAll(this);
    if (!m_lastTried || (m_isDirect && !reachable))
        return;
    // The user may have edited or deleted the connection since the cycle took its copy.
    m_lastTried->Reachable = reachable;
    PersistenceController::Instance().updateConnection(
        m_lastTried->ConnectionID, [reachable](Connection &stored) { stored.Reachable = reachable; });
}

void GatewayConnection::moveOn(CommunicationState finalState, QString message)
{
    if (m_inCycle && tryNextInCycle())
        return;
    // A gateway that refused the password has been reached: the routes that failed after it tell nothing
    // of the password, which is what the user has to mend.
    if (m_cycleRefusal && !m_isDirect) {
        finalState = CommunicationState::ON_AUTHETICATIONERROR;
        message = *m_cycleRefusal;
    }
    if (finalState == CommunicationState::ON_AUTHETICATIONERROR && !m_isDirect) {
        m_refusal = Refusal{*m_lastTried, message};
        stopLooking();
    }
    // Before the announcement, which may tell when the next look is.
    if (m_looks && !m_isDirect)
        lookAgainLater();
    announce(finalState, message);
}

void GatewayConnection::lookAgainLater()
{
    m_nextLook = Clock::elapsed() + m_lookDelay;
    m_lookTimer.startOnce(m_lookDelay, [this] {
        // The addresses that refused the password stay out while the connection is as the cycle tried it.
        const QList<Connection> defaults = PersistenceController::Instance().loadActiveConnections();
        request(false, !defaults.isEmpty() && m_lastTried && isTriedAlike(defaults.first(), *m_lastTried));
    });
    m_lookDelay = std::min(2 * m_lookDelay, Milliseconds(LONGEST_LOOK_DELAY));
}

void GatewayConnection::stopLooking()
{
    m_looks = false;
    m_lookTimer.stop();
}

void GatewayConnection::heartBeat()
{
    if (isConnected())
        m_front.pingController(0, true);
}

/// False when a listener has started another attempt, which the caller must then leave alone.
bool GatewayConnection::announce(CommunicationState state, const QString &message)
{
    const quint64 attempt = m_attemptCount;
    m_front.raise(VelluneCommunicationEvent::ON_COMMUNICATION_STATE_CHANGE, {state, message});
    return attempt == m_attemptCount;
}

/// False when a listener has started another attempt.
bool GatewayConnection::noteLink()
{
    const quint64 attempt = m_attemptCount;
    const bool up = isConnected();
    if (up != std::exchange(m_linkUp, up))
        m_front.raise(VelluneCommunicationEvent::CONNECTED_CHANGED, up);
    return attempt == m_attemptCount;
}

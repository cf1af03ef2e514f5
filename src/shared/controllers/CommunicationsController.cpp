#include "shared/controllers/CommunicationsController.h"

#include "shared/controllers/CommunicationsCollaborators.h"
#include "shared/controllers/ConfigurationManager.h"
#include "shared/controllers/PersistenceController.h"

// The operations on lists are in CommunicationsLists.cpp, those on the gateway itself in
// CommunicationsGateway.cpp, and those on the cloud account in CommunicationsCloud.cpp.

CommunicationsController::CommunicationsController()
    : m_parts(std::make_unique<Collaborators>(*this))
{
    PersistenceController::Instance().subscribe(PersistenceController::CLOSE_CONNECTION_NEEDED, this,
                                                &CommunicationsController::closeConnection);
}

CommunicationsController::~CommunicationsController() = default;

void CommunicationsController::initialize(const QString &client)
{
    m_client = client;
    // Reading them also mends their flags.
    PersistenceController::Instance().loadActiveConnections();
}

void CommunicationsController::LoadConfiguration()
{
    ConfigurationManager &manager = ConfigurationManager::Instance();
    // Ahead of the other listeners, which may read it from here.
    manager.subscribe(ConfigurationManager::ON_CONFIGURATION_COMPLETE, this,
                      [this](const ::Configuration &configuration) { m_configuration = configuration; },
                      {.priority = 10});
    manager.subscribe(ConfigurationManager::ON_FEATURES_COMPLETE, this,
                      &CommunicationsController::onFeaturesLoaded);
    manager.loadConfiguration();
}

void CommunicationsController::onFeaturesLoaded(const FeatureList &features)
{
    m_features = features;
    if (std::exchange(m_connectsOnceLoaded, false))
        connectToAvailableConnections();
}

void CommunicationsController::connectToAvailableConnections(bool force)
{
    m_connectsOnceLoaded = ConfigurationManager::Instance().isLoadingFeatures();
    if (!m_connectsOnceLoaded)
        m_parts->connection.connectToAvailableConnections(force);
}

void CommunicationsController::connect(const QString &host, int port, const QString &passwordDigest,
                                       double communicationTime, const std::optional<QString> &gatewayId)
{
    m_connectsOnceLoaded = false;
    m_parts->connection.connectDirectly({host, port}, passwordDigest, communicationTime, gatewayId);
}

void CommunicationsController::closeConnection()
{
    m_parts->connection.closeConnection();
}

bool CommunicationsController::IsConnected() const
{
    return m_parts->connection.isConnected();
}

std::optional<Milliseconds> CommunicationsController::nextLookIn() const
{
    return m_parts->connection.nextLookIn();
}

bool CommunicationsController::requestsSettled() const
{
    return !IsConnected() || gateway()->isIdle();
}

bool CommunicationsController::holdsRequests() const
{
    return gateway() && !gateway()->isIdle();
}

QStringList CommunicationsController::queuedRequests() const
{
    return gateway() ? gateway()->queuedRequests() : QStringList();
}

QList<Urgency> CommunicationsController::queuedUrgencies() const
{
    return gateway() ? gateway()->queuedUrgencies() : QList<Urgency>();
}

std::optional<std::pair<QString, Urgency>> CommunicationsController::requestInFlight() const
{
    return gateway() ? gateway()->requestInFlight() : std::nullopt;
}

void CommunicationsController::readAgainWhenHeard(QObject *owner, std::function<void()> reread,
                                                  bool readingNow)
{
    unsubscribeAll(owner);
    // A gateway that answers again may not yet have carried out what met silence, as when that one
    // request was held up, so only a new login ends the wait. The read made now goes after the silence,
    // so hearing the gateway again tells nothing that its answer doesn't.
    const auto answersFirst = std::make_shared<bool>(readingNow);
    subscribe(VelluneCommunicationEvent::GATEWAY_HEARD_AGAIN, owner, [answersFirst, reread] {
        if (!std::exchange(*answersFirst, false))
            reread();
    });
    if (readingNow) {
        subscribe(VelluneCommunicationEvent::REQUEST_UNANSWERED, owner,
                  [answersFirst](const QString &) { *answersFirst = false; });
    }
    subscribe(VelluneCommunicationEvent::ON_COMMUNICATION_STATE_CHANGE, owner,
              [this, owner, reread](const CommunicationStateChange &change) {
                  if (change.State != CommunicationState::ON_AUTHENTICATIONSUCCESS)
                      return;
                  const std::function<void()> read = reread;
                  unsubscribeAll(owner);
                  read();
              });
}

std::optional<QString> CommunicationsController::standingRefusal() const
{
    return m_parts->connection.standingRefusal();
}

bool CommunicationsController::isSameGatewayAsBefore() const
{
    return m_parts->connection.isSameGatewayAsBefore();
}

std::optional<Connection> CommunicationsController::CurrentConnection() const
{
    return m_parts->connection.currentConnection();
}

QString CommunicationsController::ServerHID() const
{
    return m_parts->connection.serverHid();
}

QString CommunicationsController::ServerType() const
{
    return m_parts->connection.firmware().type;
}

QString CommunicationsController::ServerVersion() const
{
    return m_parts->connection.firmware().version;
}

QString CommunicationsController::ServerRevision() const
{
    return m_parts->connection.firmware().revision;
}

bool CommunicationsController::IsFeaturePresent(const QString &name, const std::optional<QString> &type,
                                                const std::optional<QString> &version) const
{
    return m_features.contains(name, type.value_or(ServerType()), version.value_or(ServerVersion()));
}

VelluneController *CommunicationsController::gateway() const
{
    return m_parts->connection.gateway();
}

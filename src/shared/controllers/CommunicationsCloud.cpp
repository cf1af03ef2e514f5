#include "shared/controllers/CommunicationsCollaborators.h"
#include "shared/controllers/cloud/CloudRecords.h"

void CommunicationsController::CloudLogin(const std::optional<QString> &username,
                                          const std::optional<QString> &password)
{
    m_parts->cloudAccount.logIn(username, password);
}

void CommunicationsController::refreshSession()
{
    m_parts->cloudAccount.refreshSession();
}

void CommunicationsController::CloudLogout()
{
    m_parts->cloudAccount.logOut();
}

void CommunicationsController::CloudRegister(const QString &name, const QString &lastname,
                                             const QString &email, const QString &password,
                                             const QString &tempfmt, bool update)
{
    using enum CloudAccount::Save;
    const CloudAccount::Save updating = m_client == u"web" ? UpdateByPost : Update;
    m_parts->cloudAccount.save({name, lastname, email, password, tempfmt}, update ? updating : Create);
}

void CommunicationsController::recoverAccountPassword(const QString &email)
{
    m_parts->cloudAccount.recoverPassword(email);
}

void CommunicationsController::CloudRequestGateways()
{
    m_parts->cloudGateways.requestList();
}

void CommunicationsController::CloudDiscoverDevices()
{
    m_parts->cloudGateways.discover();
}

void CommunicationsController::CloudSyncConnections(const QList<Connection> &connections, bool discovery)
{
    m_parts->cloudGateways.synchronize(connections, discovery);
}

void CommunicationsController::CloudUnlinkGateway(const Connection &connection)
{
    m_parts->cloudGateways.unlink(connection);
}

bool CommunicationsController::checkGatewayConnectivity(const Connection &connection)
{
    return m_parts->cloudGateways.probe(connection);
}

Connection CommunicationsController::InitializeConnection(const QJsonObject &record,
                                                          const std::optional<QString> &userId)
{
    return CloudRecords::connection(record, userId);
}

const std::optional<CloudAccountData> &CommunicationsController::CloudData() const
{
    return m_parts->cloudAccount.data();
}

bool CommunicationsController::UserLoggedIn() const
{
    return m_parts->cloudAccount.isLoggedIn();
}

bool CommunicationsController::UserLoggedOut() const
{
    return m_parts->cloudAccount.isLoggedOut();
}

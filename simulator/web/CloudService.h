#pragma once

#include "platform/Clock.h"
#include "simulator/web/WebMessage.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace sim {

struct CloudUser
{
    QString id; ///< Given by the service when empty.
    QString name;
    QString lastname;
    QString email;
    QString password;
    QString tempfmt = "fahrenheit";
};

/// What the service knows of a gateway. Empty texts and ports of 0 are left out of its replies.
struct CloudGateway
{
    QString id;    ///< Given by the service when empty.
    QString owner; ///< The id of the user whose account lists it.
    QString name;
    QString type = "Vellune Gateway";
    QString hid;
    QString localHost;
    int localPort = 0;
    QString remoteHost;
    int remotePort = 0;
    QString userHost;
    int userPort = 0;
    QString passwordDigest;
    std::optional<int> clientId;
    qint64 lastChanged = 0; ///< Seconds since 1970.
    bool nearby = false;    ///< It shares the caller's public address, so discovery finds it.
};

/// The cloud account service: users, their login cookies and their gateways.
class CloudService
{
public:
    QList<CloudUser> users;
    QList<CloudGateway> gateways;
    /// The addresses that were sent a password recovery mail.
    QStringList recoveryMails;
    /// None gives cookies without a max-age.
    std::optional<std::chrono::seconds> cookieLifetime = 1h;

    /// These return the record's id.
    QString addUser(CloudUser user);
    QString addGateway(CloudGateway gateway);

    /// `path` is relative to the service's base address.
    WebResponse answer(const QString &path, const WebRequest &request);

private:
    struct Session
    {
        QString userId;
        std::optional<Milliseconds> end;
    };

    QJsonObject logIn(const Fields &form);
    QJsonObject createUser(const Fields &form);
    QJsonObject updateUser(CloudUser &user, const Fields &form);
    QJsonObject recoverPassword(const Fields &form);
    QJsonObject listGateways(const CloudUser &user) const;
    QJsonObject discoverGateways(const CloudUser *user) const;
    QJsonObject synchronize(const CloudUser &user, const Fields &form);
    QJsonObject synchronizeOne(const CloudUser &user, const QJsonObject &record, bool discovered);
    QJsonObject unlink(const CloudUser &user, QString CloudGateway::*key, const QString &value);

    QJsonObject openSession(const CloudUser &user);
    CloudUser *sessionUser(const WebRequest &request);
    QString newId();

    QMap<QByteArray, Session> m_sessions;
    int m_lastId = 0;
};

} // namespace sim

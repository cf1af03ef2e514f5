/*
 * Answers the account and gateway requests of a cloud service from two in-memory lists. answer()
 * checks the HTTP method, resolves the session cookie to a user and passes the decoded form to one
 * method per path, whose JSON object becomes the reply. Logging in or creating an account opens a
 * session, whose token later requests bring back in their x-cookie header. Pointers from findBy()
 * and sessionUser() point into the lists, so they hold only until a record is added. A refusal has
 * HTTP status 200 and a success field of false.
 */
#include "simulator/web/CloudService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>
#include <QUuid>

#include <algorithm>

namespace sim {

namespace {

constexpr QByteArrayView COOKIE_PREFIX = "sid=";
constexpr QStringView UNLINK_BY_ID = u"gateway/unlink/";
// The refusal text in createUser() repeats this number, so the two change together.
constexpr qsizetype SHORTEST_PASSWORD = 8;

// Returns the first record whose key member equals the value, or null. An empty value finds
// nothing, so a request without a hid cannot hit a record whose hid is empty.
template<typename Record>
Record *findBy(QList<Record> &records, QString Record::*key, const QString &value)
{
    const auto found = std::ranges::find(records, value, key);
    return value.isEmpty() || found == records.end() ? nullptr : &*found;
}

QJsonObject refusal(const QJsonValue &message)
{
    return {{"success", false}, {"message", message}};
}

QJsonObject accountReply(const CloudUser &user)
{
    return {{"success", true},
            {"user", QJsonObject{{"_id", user.id},
                                 {"name", user.name},
                                 {"lastname", user.lastname},
                                 {"email", user.email},
                                 {"tempfmt", user.tempfmt}}}};
}

QJsonObject toJson(const CloudGateway &gateway)
{
    QJsonObject record{{"_id", gateway.id},
                       {"_owner", gateway.owner},
                       {"name", gateway.name},
                       {"type", gateway.type},
                       {"hid", gateway.hid},
                       {"ip", gateway.localHost},
                       {"port", gateway.localPort},
                       {"x_ip", gateway.remoteHost},
                       {"x_port", gateway.remotePort},
                       {"user_ip", gateway.userHost},
                       {"user_port", gateway.userPort},
                       {"password", gateway.passwordDigest},
                       {"last_changed_at", gateway.lastChanged}};
    for (const QString &key : record.keys()) {
        if (record.value(key) == QJsonValue("") || record.value(key) == QJsonValue(0))
            record.remove(key);
    }
    // Added after the loop, which would drop a client id of 0.
    if (gateway.clientId)
        record["inner_clientid"] = *gateway.clientId;
    return record;
}

// A key that the record lacks empties its member. The id, owner, client id, type and nearby flag
// stay as they are.
void update(CloudGateway &gateway, const QJsonObject &record)
{
    gateway.name = record["name"].toString();
    gateway.hid = record["hid"].toString();
    gateway.localHost = record["ip"].toString();
    gateway.localPort = record["port"].toInt();
    gateway.remoteHost = record["x_ip"].toString();
    gateway.remotePort = record["x_port"].toInt();
    gateway.userHost = record["user_ip"].toString();
    gateway.userPort = record["user_port"].toInt();
    gateway.passwordDigest = record["password"].toString();
    gateway.lastChanged = qint64(record["last_changed_at"].toDouble());
}

} // namespace

QString CloudService::addUser(CloudUser user)
{
    if (user.id.isEmpty())
        user.id = newId();
    return users.emplaceBack(std::move(user)).id;
}

QString CloudService::addGateway(CloudGateway gateway)
{
    if (gateway.id.isEmpty())
        gateway.id = newId();
    return gateways.emplaceBack(std::move(gateway)).id;
}

WebResponse CloudService::answer(const QString &path, const WebRequest &request)
{
    // The override header wins over the real method, so a POST that carries PUT there reaches the
    // user path.
    const QByteArray method = request.headers.value("x-http-method-override", request.method);
    if (method != (path == u"user" ? "PUT" : "POST"))
        return {.status = 405, .body = "Method not allowed"};

    const Fields form = request.formFields();
    CloudUser *user = sessionUser(request);

    // The paths down to gateway/byip need no session. createUser() may move the list that user
    // points into, which works because its branch returns at once.
    if (path == u"user/login")
        return WebResponse::json(logIn(form));
    if (path == u"user/logout")
        return WebResponse::json({{"success", true}});
    if (path == u"user/create")
        return WebResponse::json(createUser(form));
    if (path == u"user/recoverpassword")
        return WebResponse::json(recoverPassword(form));
    if (path == u"gateway/byip")
        return WebResponse::json(discoverGateways(user));

    // From here on user is not null. An unknown path gets the 404 below only within a session.
    if (!user)
        return WebResponse::json(refusal("You are not logged in"));
    if (path == u"user")
        return WebResponse::json(updateUser(*user, form));
    if (path == u"user/gateways")
        return WebResponse::json(listGateways(*user));
    if (path == u"gateway/synchronize")
        return WebResponse::json(synchronize(*user, form));
    if (path == u"gateway/unlink")
        return WebResponse::json(unlink(*user, &CloudGateway::hid, form["hid"]));
    if (path.startsWith(UNLINK_BY_ID)) {
        const QString id = QUrl::fromPercentEncoding(path.sliced(UNLINK_BY_ID.size()).toUtf8());
        return WebResponse::json(unlink(*user, &CloudGateway::id, id));
    }
    return WebResponse::notFound();
}

QJsonObject CloudService::logIn(const Fields &form)
{
    const CloudUser *user = findBy(users, &CloudUser::email, form["username"]);
    if (!user || user->password != form["password"])
        return refusal("Invalid email or password");
    return openSession(*user);
}

QJsonObject CloudService::createUser(const Fields &form)
{
    const QString email = form["email"].toLower();
    if (!email.contains('@') || form["password"].size() < SHORTEST_PASSWORD)
        return refusal("An email address and a password of at least 8 characters are required");
    if (findBy(users, &CloudUser::email, email))
        return refusal("This email is already registered");

    addUser({.email = email});
    // The new account is the last one. This fills in its names and password; the reply is dropped
    // for the one with the cookie.
    updateUser(users.last(), form);
    return openSession(users.last());
}

QJsonObject CloudService::updateUser(CloudUser &user, const Fields &form)
{
    // A field that the form lacks becomes empty, except the password, which then keeps its value.
    user.name = form["name"];
    user.lastname = form["lastname"];
    user.tempfmt = form["tempfmt"];
    user.password = form.value("password", user.password);
    return accountReply(user);
}

QJsonObject CloudService::recoverPassword(const Fields &form)
{
    const CloudUser *user = findBy(users, &CloudUser::email, form["username"].toLower());
    if (!user)
        return refusal("There is no account with this email");
    recoveryMails.append(user->email);
    return {{"success", true}, {"message", "We sent you the instructions by email"}};
}

QJsonObject CloudService::listGateways(const CloudUser &user) const
{
    QJsonArray records;
    for (const CloudGateway &gateway : gateways) {
        if (gateway.owner == user.id)
            records.append(toJson(gateway));
    }
    return {{"success", true}, {"gateways", records}};
}

QJsonObject CloudService::discoverGateways(const CloudUser *user) const
{
    QJsonArray records;
    // Works on a copy, so that blanking the digest leaves the stored one alone. toJson() omits an
    // empty digest, so only the owner sees it.
    for (CloudGateway gateway : gateways) {
        if (!user || gateway.owner != user->id)
            gateway.passwordDigest.clear();
        if (gateway.nearby)
            records.append(toJson(gateway));
    }
    return {{"success", true}, {"gateways", records}};
}

QJsonObject CloudService::synchronize(const CloudUser &user, const Fields &form)
{
    QJsonArray results;
    // The records are JSON texts in the fields 0, 1 and so on; a missing count reads as 0 and
    // gives an empty response. When one is unreadable, those before it stay stored.
    for (int index = 0; index < form["count"].toInt(); ++index) {
        const QJsonDocument record = QJsonDocument::fromJson(form[QString::number(index)].toUtf8());
        if (!record.isObject())
            return refusal(QStringLiteral("Gateway %1 is not readable").arg(index));
        results.append(synchronizeOne(user, record.object(), form["is_discover"] == u"true"));
    }
    return {{"success", true}, {"response", results}};
}

// Looks for the gateway by its hid, then by its cloud id, and otherwise adds one without an owner.
// A gateway of another account is left untouched.
QJsonObject CloudService::synchronizeOne(const CloudUser &user, const QJsonObject &record, bool discovered)
{
    CloudGateway *gateway = findBy(gateways, &CloudGateway::hid, record["hid"].toString());
    if (!gateway)
        gateway = findBy(gateways, &CloudGateway::id, record["cloud_id"].toString());
    if (!gateway)
        gateway = &gateways.emplaceBack(CloudGateway{.id = newId()});
    if (!gateway->owner.isEmpty() && gateway->owner != user.id)
        return {{"message", "Not updated: this gateway belongs to another account."}};

    // The newer side wins and a tie goes to the caller: with 1000 stored, a record from 1000 is
    // taken over and one from 999 is not, unless it was discovered. The owner is set after this
    // test because the test reads the old one.
    if (discovered || gateway->owner.isEmpty()
        || record["last_changed_at"].toDouble() >= gateway->lastChanged)
        update(*gateway, record);
    gateway->owner = user.id;
    gateway->clientId = record["inner_clientid"].toInt();
    return {{"gateway", QJsonObject{{"_id", gateway->id}, {"inner_clientid", *gateway->clientId}}}};
}

// Compares the value with the hid or the id, as key says. The record stays in the list without an
// owner, so the next account that synchronizes it can take it over.
QJsonObject CloudService::unlink(const CloudUser &user, QString CloudGateway::*key, const QString &value)
{
    CloudGateway *gateway = findBy(gateways, key, value);
    if (!gateway || gateway->owner != user.id)
        return refusal(QJsonObject{{"gateway", QJsonArray{"is not linked to this account"}}});
    gateway->owner.clear();
    gateway->passwordDigest.clear();
    gateway->clientId.reset();
    return {{"success", true}};
}

// Files the session under a token made of a random UUID's 16 bytes, 24 characters in Base64. The
// cookie travels inside the JSON reply, not in a Set-Cookie header.
QJsonObject CloudService::openSession(const CloudUser &user)
{
    const QByteArray token = QUuid::createUuid().toRfc4122().toBase64();
    QString cookie = COOKIE_PREFIX.toByteArray() + token + "; Path=/; Domain=127.0.0.1; HttpOnly";
    Session session{.userId = user.id};
    // Cookie and session get the same lifetime: 1 h gives Max-Age=3600 and an end 3600 s from now.
    // Without a lifetime the session does not expire.
    if (cookieLifetime) {
        cookie += QStringLiteral("; Max-Age=%1").arg(cookieLifetime->count());
        session.end = Clock::elapsed() + *cookieLifetime;
    }
    m_sessions.insert(token, session);

    QJsonObject reply = accountReply(user);
    reply["cookie"] = cookie;
    return reply;
}

CloudUser *CloudService::sessionUser(const WebRequest &request)
{
    const QByteArray pair = request.headers.value("x-cookie").split(';').first().trimmed();
    if (!pair.startsWith(COOKIE_PREFIX))
        return nullptr;
    // An unknown token gives a default Session, whose empty user id finds nobody in findBy().
    const Session session = m_sessions.value(pair.sliced(COOKIE_PREFIX.size()));
    if (session.end && Clock::elapsed() >= *session.end)
        return nullptr;
    return findBy(users, &CloudUser::id, session.userId);
}

// Gives c10d and the counter as 20 hexadecimal digits, 24 characters in all; the first id ends in
// 01, the tenth in 0a.
QString CloudService::newId()
{
    return QStringLiteral("c10d%1").arg(++m_lastId, 20, 16, QChar('0'));
}

} // namespace sim

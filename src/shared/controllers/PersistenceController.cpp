#include "shared/controllers/PersistenceController.h"

#include "platform/Clock.h"
#include "platform/Digest.h"
#include "platform/Trace.h"
#include "shared/Settings.h"
#include "utils/Files.h"

#include <QDir>
#include <QJsonArray>

#include <algorithm>

namespace {

constexpr auto CONNECTIONS = "connections";
constexpr auto KEY_FILE = "secret.key";

bool isWrapped(const QJsonObject &value)
{
    return value.contains("lifetime") && value.contains("reg_date") && value.contains("item");
}

QJsonArray toJson(const QList<Connection> &connections)
{
    QJsonArray list;
    for (const Connection &connection : connections)
        list.append(connection.toStorageObject());
    return list;
}

int nextId(const QList<Connection> &connections)
{
    int highest = 0;
    for (const Connection &connection : connections)
        highest = std::max(highest, connection.ConnectionID);
    return highest + 1;
}

qsizetype indexOf(const QList<Connection> &connections, int connectionID)
{
    const auto found = std::ranges::find(connections, connectionID, &Connection::ConnectionID);
    return found == connections.end() ? -1 : found - connections.begin();
}

void makeDefault(QList<Connection> &connections, qsizetype index)
{
    for (qsizetype i = 0; i < connections.size(); ++i)
        connections[i].DefaultConnection = i == index;
}

/// The first default stays; when there is none, the first connection becomes it.
void keepOneDefault(QList<Connection> &connections)
{
    const auto first = std::ranges::find_if(connections, &Connection::DefaultConnection);
    makeDefault(connections, first == connections.end() ? 0 : first - connections.begin());
}

bool isSameGateway(const Connection &a, const Connection &b)
{
    const auto same = [](const std::optional<QString> &id, const std::optional<QString> &other) {
        return id && !id->isEmpty() && id == other;
    };
    return same(a.HID, b.HID) || same(a.ConnectionCloudID, b.ConnectionCloudID);
}

/// The key of the settings, or else the one in `keyFile`, which is made on first use.
std::optional<QString> storedSecretKey(const QString &keyFile)
{
    QString key = Settings::Instance().storedSecretKey();
    if (key.isEmpty() && QFile::exists(keyFile)) {
        key = QString::fromLatin1(readFile(keyFile).value_or(QByteArray()).trimmed());
    } else if (key.isEmpty()) {
        key = CryptoCode::randomKey();
        if (!writePrivateFile(keyFile, key.toLatin1() + '\n'))
            return std::nullopt;
    }
    if (CryptoCode::isValidKey(key))
        return key;
    qCWarning(trace) << "The stored-secret key is not 1 to 16 hexadecimal digits";
    return std::nullopt;
}

} // namespace

PersistenceController::PersistenceController(const QString &dataFolder)
    : m_keyFile(QDir(dataFolder).filePath(KEY_FILE))
    , m_store(dataFolder)
{}

bool PersistenceController::write(const QString &key, const QJsonValue &value)
{
    m_store.setProperty(key, value);
    return m_store.save();
}

bool PersistenceController::save(const QString &key, const QVariant &value, std::chrono::seconds lifetime)
{
    const QJsonValue item = QJsonValue::fromVariant(value);
    if (lifetime == 0s)
        return write(key, item);
    return write(key, QJsonObject{{"lifetime", qint64(lifetime.count())},
                                  {"reg_date", Clock::now().toMSecsSinceEpoch()},
                                  {"item", item}});
}

QVariant PersistenceController::load(const QString &key, const QVariant &fallback)
{
    QJsonValue value = m_store.getProperty(key);
    if (value.isNull()) {
        if (!fallback.isNull())
            save(key, fallback);
        return fallback;
    }
    if (const QJsonObject wrapper = value.toObject(); isWrapped(wrapper))
        value = wrapper["item"];
    return value.isNull() ? QVariant() : value.toVariant();
}

bool PersistenceController::isOldObject(const QString &key)
{
    const QJsonValue value = m_store.getProperty(key);
    if (!isWrapped(value.toObject()))
        return value.isNull();
    const double end = value["reg_date"].toDouble() + value["lifetime"].toDouble() * 1000;
    return end < double(Clock::now().toMSecsSinceEpoch());
}

const CryptoCode *PersistenceController::cipher()
{
    if (!m_cipher) {
        if (const std::optional<QString> key = storedSecretKey(m_keyFile))
            m_cipher.emplace(*key);
    }
    return m_cipher ? &*m_cipher : nullptr;
}

bool PersistenceController::saveEncrypted(const QString &key, const std::optional<QString> &text)
{
    if (!text)
        return write(key, QJsonValue());
    const CryptoCode *code = cipher();
    return code && write(key, code->encrypt(*text));
}

std::optional<QString> PersistenceController::loadEncrypted(const QString &key)
{
    const QJsonValue value = m_store.getProperty(key);
    const CryptoCode *code = value.isString() ? cipher() : nullptr;
    return code ? code->decrypt(value.toString()) : std::nullopt;
}

QList<Connection> PersistenceController::storedConnections()
{
    QList<Connection> connections;
    const QJsonArray list = m_store.getProperty(CONNECTIONS).toArray();
    for (const QJsonValue stored : list) {
        if (stored.isObject())
            connections.append(Connection::fromStorageObject(stored.toObject()));
    }
    return connections;
}

bool PersistenceController::storeConnections(const QList<Connection> &connections)
{
    // The caller reports a failure, so the change must not show in the list or ride on a later write.
    const QJsonValue before = m_store.getProperty(CONNECTIONS);
    if (write(CONNECTIONS, toJson(connections))) {
        raise(CONNECTIONS_CHANGED);
        return true;
    }
    m_store.setProperty(CONNECTIONS, before);
    return false;
}

int PersistenceController::NextConnectionID()
{
    return nextId(storedConnections());
}

QList<Connection> PersistenceController::loadConnections(bool all)
{
    const std::optional<QString> user = m_cloudUser ? m_cloudUser() : QString();
    const auto isListed = [&](const Connection &connection) {
        return all || !user || connection.UserID.value_or(QString()) == *user;
    };

    QList<Connection> connections = storedConnections();
    std::optional<qsizetype> defaultIndex;
    for (qsizetype i = 0; i < connections.size(); ++i) {
        if (!isListed(connections[i]))
            continue;
        connections[i].CloudConnectionActive = false;
        if (!defaultIndex || connections[i].DefaultConnection)
            defaultIndex = i;
    }
    if (!defaultIndex)
        return {};

    makeDefault(connections, *defaultIndex);
    write(CONNECTIONS, toJson(connections));
    connections.removeIf(std::not_fn(isListed));
    return connections;
}

QList<Connection> PersistenceController::loadActiveConnections()
{
    QList<Connection> connections = loadConnections(true);
    connections.removeIf([](const Connection &connection) { return !connection.DefaultConnection; });
    return connections;
}

std::optional<Connection> PersistenceController::findConnection(int connectionID)
{
    const QList<Connection> connections = storedConnections();
    const qsizetype index = indexOf(connections, connectionID);
    return index < 0 ? std::nullopt : std::optional(connections[index]);
}

std::optional<Connection> PersistenceController::findGateway(const Connection &record)
{
    const QList<Connection> connections = storedConnections();
    const auto match = std::ranges::find_if(connections, std::bind_front(isSameGateway, record));
    return match == connections.end() ? std::nullopt : std::optional(*match);
}

int PersistenceController::saveServerConnection(Connection connection, bool stamp)
{
    if (m_store.getProperty(CONNECTIONS).isNull())
        connection.Timestamp = double(Clock::now().toMSecsSinceEpoch()) / 1000;
    else if (stamp)
        connection.Timestamp = double(Clock::now().toSecsSinceEpoch());

    QList<Connection> connections = storedConnections();
    qsizetype index = indexOf(connections, connection.ConnectionID);
    if (index < 0) {
        index = connections.size();
        connection.ConnectionID = nextId(connections);
        connections.append(connection);
    } else {
        connections[index] = connection;
    }

    if (connection.DefaultConnection)
        makeDefault(connections, index);
    else
        keepOneDefault(connections);
    return storeConnections(connections) ? connection.ConnectionID : -1;
}

bool PersistenceController::updateConnection(int connectionID,
                                             const std::function<void(Connection &)> &change)
{
    std::optional<Connection> connection = findConnection(connectionID);
    if (!connection)
        return false;
    change(*connection);
    return saveServerConnection(*connection) != -1;
}

bool PersistenceController::deleteServerConnection(const Connection &connection)
{
    const int id = connection.ConnectionID;
    if (m_store.getProperty(CONNECTIONS).isNull())
        return false;
    if (const std::optional<Connection> stored = findConnection(id); stored && stored->DefaultConnection)
        raise(CLOSE_CONNECTION_NEEDED);

    QList<Connection> connections = storedConnections();
    connections.removeIf([id](const Connection &stored) { return stored.ConnectionID == id; });
    keepOneDefault(connections);
    return storeConnections(connections);
}

PersistenceController::SyncResult PersistenceController::syncConnections(const QList<Connection> &records,
                                                                         bool keepPassword,
                                                                         bool onlyReachable)
{
    SyncResult result{.remote_connections_count = int(records.size())};
    if (records.isEmpty())
        return result;

    const QList<Connection> saved = storedConnections();
    raise(CLOSE_CONNECTION_NEEDED);

    for (Connection record : records) {
        if (!keepPassword)
            record.Password = sha1Text(Settings::Instance().defaultGatewayPassword());

        const auto match = std::ranges::find_if(saved, std::bind_front(isSameGateway, record));
        if (match != saved.end()) {
            if (mergeMatched(*match, record))
                ++result.local_synced_connections;
        } else if (record.Reachable || !onlyReachable) {
            // The record's id is that of another installation, and may be taken here.
            record.ConnectionID = NextConnectionID();
            if (saveServerConnection(record) != -1)
                ++result.synced_connections;
        }
    }
    return result;
}

bool PersistenceController::mergeMatched(const Connection &stored, const Connection &record)
{
    const bool cloudWins = stored.Timestamp && record.Timestamp && *stored.Timestamp <= *record.Timestamp;
    Connection winner = cloudWins ? record : stored;
    winner.ConnectionID = stored.ConnectionID;
    winner.DefaultConnection = stored.DefaultConnection;
    winner.UserID = record.UserID;
    const auto hasOwner = [](const Connection &one) { return !one.UserID.value_or(QString()).isEmpty(); };
    winner.OwnName = !hasOwner(stored) && hasOwner(record) ? stored.ConnectionName : stored.OwnName;

    const bool written = saveServerConnection(winner) != -1;
    if (!cloudWins)
        raise(CLOUD_SYNC_NEEDED, winner);
    return written;
}

#pragma once

#include "platform/EventSource.h"
#include "platform/Singleton.h"
#include "qkFramework/BusinessObjects/Connection.h"
#include "shared/controllers/CustomPersistenceManager.h"
#include "utils/CryptoCode.h"

#include <QVariant>

#include <chrono>
#include <functional>
#include <optional>

/// What outlives a run: the user's choices, the encrypted cloud credentials and the saved connections.
/// Every change is on disk before its operation returns.
class PersistenceController : public EventSource, public Singleton<PersistenceController>
{
public:
    /// The gateway connection must be closed now: its record is about to be deleted or merged.
    static constexpr Event<> CLOSE_CONNECTION_NEEDED{"closeConnectionNeeded"};
    /// The saved connections have changed on disk: one was saved, edited, deleted or merged.
    static constexpr Event<> CONNECTIONS_CHANGED{"connectionsChanged"};
    /// A merge found this saved connection newer than the cloud's copy; it must be sent to the cloud.
    static constexpr Event<Connection> CLOUD_SYNC_NEEDED{"cloudSyncNeeded"};

    static constexpr auto TEMP_TYPE = "temp_type";
    static constexpr auto CLOUD_USERNAME = "cloud_username";
    static constexpr auto CLOUD_PASS = "cloud_pass";
    static constexpr auto DISC_NOTIFY = "disc_notify";

    struct SyncResult
    {
        int remote_connections_count = 0;
        int synced_connections = 0;       ///< New to this app.
        int local_synced_connections = 0; ///< Matched a saved connection.

        bool operator==(const SyncResult &) const = default;
    };

    explicit PersistenceController(const QString &dataFolder);

    /// Takes what JSON can hold. With a lifetime, `isOldObject` reports the value once that has passed.
    bool save(const QString &key, const QVariant &value, std::chrono::seconds lifetime = {});
    /// The value whatever its age. When there is none, `fallback` is stored and returned.
    QVariant load(const QString &key, const QVariant &fallback = {});
    /// True when the key is missing or has outlived its lifetime.
    bool isOldObject(const QString &key);

    /// None erases the value.
    bool saveEncrypted(const QString &key, const std::optional<QString> &text);
    /// None when nothing is stored or it doesn't decrypt.
    std::optional<QString> loadEncrypted(const QString &key);

    /// `source` gives the id of the logged-in cloud user, an empty text when nobody is logged in, or none
    /// while the user is not known, when every connection is listed.
    void setCloudUserSource(std::function<std::optional<QString>()> source)
    {
        m_cloudUser = std::move(source);
    }

    int NextConnectionID();

    /// The connections of the current cloud user (without one, those of no user), or all. When none of
    /// them is the default, the first becomes it.
    QList<Connection> loadConnections(bool all = false);
    QList<Connection> loadActiveConnections();
    std::optional<Connection> findConnection(int connectionID);
    /// The saved connection, of whichever user, with the gateway id or the cloud id of `record`.
    std::optional<Connection> findGateway(const Connection &record);

    /// Replaces the connection of that id or appends it with the next, keeping exactly one default.
    /// Returns the id, or -1 when the write failed, which leaves the list as it was.
    int saveServerConnection(Connection connection, bool stamp = false);
    /// Applies `change` to the connection as it is stored now; false when it is gone or the write failed.
    bool updateConnection(int connectionID, const std::function<void(Connection &)> &change);
    bool deleteServerConnection(const Connection &connection);

    /// Merges the cloud account's gateways into the list; of two copies the newer wins.
    SyncResult syncConnections(const QList<Connection> &records, bool keepPassword = true,
                               bool onlyReachable = true);

private:
    bool write(const QString &key, const QJsonValue &value);
    const CryptoCode *cipher();
    QList<Connection> storedConnections();
    bool storeConnections(const QList<Connection> &connections);
    bool mergeMatched(const Connection &stored, const Connection &record);

    QString m_keyFile;
    CustomPersistenceManager m_store;
    std::optional<CryptoCode> m_cipher;
    std::function<std::optional<QString>()> m_cloudUser;
};

#pragma once

#include <QString>

#include <memory>

class CacheManager;
class ClusterRouter;
class CommunicationsController;
class ConfigurationManager;
class CookieManager;
class DeviceDescriptorManager;
class HttpClient;
class MediaManager;
class NotificationsManager;
class PersistenceController;
class Settings;
class UserMessages;

/// The one owner of the process-wide objects below the user interface; their `Instance()` hands them
/// out for as long as it lives. A `Clock` must be made first and outlive it.
class AppCore
{
    Q_DISABLE_COPY_MOVE(AppCore)

public:
    /// Everything that the app reads from or writes to disk is in `dataFolder`, which need not exist yet.
    explicit AppCore(const QString &dataFolder);
    ~AppCore();

    /// The platform's application-data folder.
    static QString defaultDataFolder();

    /// Reads the saved connections and loads the documents. It opens no gateway connection.
    void start();

private:
    // Each may use those above it.
    std::unique_ptr<HttpClient> m_http;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<UserMessages> m_messages;
    std::unique_ptr<CacheManager> m_cache;
    std::unique_ptr<PersistenceController> m_persistence;
    std::unique_ptr<ConfigurationManager> m_configuration;
    std::unique_ptr<CookieManager> m_cookies;
    std::unique_ptr<MediaManager> m_media;
    std::unique_ptr<CommunicationsController> m_communications;
    std::unique_ptr<NotificationsManager> m_notifications;
    std::unique_ptr<ClusterRouter> m_clusterRouter;
    std::unique_ptr<DeviceDescriptorManager> m_deviceModel;
};

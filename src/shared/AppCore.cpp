#include "shared/AppCore.h"

#include "platform/Http.h"
#include "shared/Settings.h"
#include "shared/UserMessages.h"
#include "shared/controllers/CacheManager.h"
#include "shared/controllers/ClusterRouter.h"
#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/ConfigurationManager.h"
#include "shared/controllers/DeviceDescriptorManager.h"
#include "shared/controllers/MediaManager.h"
#include "shared/controllers/NotificationsManager.h"
#include "shared/controllers/PersistenceController.h"
#include "utils/CookieManager.h"

#include <QDir>
#include <QStandardPaths>

AppCore::AppCore(const QString &dataFolder)
    : m_http(std::make_unique<HttpClient>())
    , m_settings(std::make_unique<Settings>(QDir(dataFolder).filePath(Settings::FILE_NAME)))
    , m_messages(std::make_unique<UserMessages>())
    , m_cache(std::make_unique<CacheManager>())
    , m_persistence(std::make_unique<PersistenceController>(dataFolder))
    , m_configuration(std::make_unique<ConfigurationManager>(dataFolder))
    , m_cookies(std::make_unique<CookieManager>())
    , m_media(std::make_unique<MediaManager>())
    , m_communications(std::make_unique<CommunicationsController>())
    , m_notifications(std::make_unique<NotificationsManager>())
    , m_clusterRouter(std::make_unique<ClusterRouter>())
    , m_deviceModel(std::make_unique<DeviceDescriptorManager>())
{}

AppCore::~AppCore()
{
    m_cache->clearAll();
    m_communications->closeConnection();
    m_cookies->deleteCookies();
}

QString AppCore::defaultDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void AppCore::start()
{
    m_communications->initialize();
    m_communications->LoadConfiguration();
}

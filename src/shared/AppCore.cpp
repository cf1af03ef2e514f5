#include "shared/AppCore.h"

#include "platform/Http.h"
#include "shared/Settings.h"
#include "shared/UserMessages.h"
#include "shared/controllers/CacheManager.h"
#include "shared/controllers/ConfigurationManager.h"
#include "shared/controllers/MediaManager.h"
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
{}

AppCore::~AppCore()
{
    m_cache->clearAll();
    m_cookies->deleteCookies();
}

QString AppCore::defaultDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void AppCore::start()
{
    m_configuration->loadConfiguration();
}

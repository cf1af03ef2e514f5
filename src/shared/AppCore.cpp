#include "shared/AppCore.h"

#include "platform/Http.h"
#include "shared/Settings.h"
#include "shared/UserMessages.h"
#include "shared/controllers/CacheManager.h"
#include "shared/controllers/ConfigurationManager.h"
#include "shared/controllers/PersistenceController.h"

#include <QDir>
#include <QStandardPaths>

AppCore::AppCore(const QString &dataFolder)
    : m_http(std::make_unique<HttpClient>())
    , m_settings(std::make_unique<Settings>(QDir(dataFolder).filePath(Settings::FILE_NAME)))
    , m_messages(std::make_unique<UserMessages>())
    , m_cache(std::make_unique<CacheManager>())
    , m_persistence(std::make_unique<PersistenceController>(dataFolder))
    , m_configuration(std::make_unique<ConfigurationManager>(dataFolder))
{}

AppCore::~AppCore()
{
    m_cache->clearAll();
}

QString AppCore::defaultDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void AppCore::start()
{
    m_configuration->loadConfiguration();
}

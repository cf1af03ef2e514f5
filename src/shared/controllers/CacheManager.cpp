#include "shared/controllers/CacheManager.h"

bool CacheManager::oldObject(const QString &key, std::optional<std::chrono::seconds> lifetime) const
{
    const auto entry = m_entries.constFind(key);
    if (entry == m_entries.cend() || !entry->last_changed)
        return true;
    return *entry->last_changed + lifetime.value_or(entry->lifetime) < Clock::elapsed();
}

QVariant CacheManager::retriveObject(const QString &key) const
{
    return m_entries.value(key).value;
}

std::optional<CacheManager::Entry> CacheManager::load(const QString &key) const
{
    const auto entry = m_entries.constFind(key);
    return entry == m_entries.cend() ? std::nullopt : std::optional(*entry);
}

void CacheManager::clearCache(const QString &key)
{
    if (const auto entry = m_entries.find(key); entry != m_entries.end())
        *entry = {.lifetime = entry->lifetime};
}

void CacheManager::clearAll()
{
    m_entries.removeIf([](const QHash<QString, Entry>::iterator entry) { return !entry->kept; });
}

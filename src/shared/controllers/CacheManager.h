#pragma once

#include "platform/Clock.h"
#include "platform/Singleton.h"

#include <QHash>
#include <QVariant>

#include <optional>

/// The expiring cache. It holds passwords among other things, so it lives in memory only.
class CacheManager : public Singleton<CacheManager>
{
public:
    static constexpr std::chrono::seconds DEFAULT_LIFETIME{30};

    struct Entry
    {
        QVariant value;
        std::optional<Milliseconds> last_changed; ///< On `Clock::elapsed`; none once cleared.
        std::chrono::seconds lifetime{};
        bool kept = false; ///< Left by `clearAll`.
    };

    /// Takes a `QVariant` or any copyable value.
    template<typename T>
    void saveObject(const T &value, const QString &key, std::chrono::seconds lifetime = DEFAULT_LIFETIME)
    {
        m_entries.insert(key, {QVariant::fromValue(value), Clock::elapsed(), lifetime});
    }

    /// Like `saveObject`, for what holds whatever the app has missed meanwhile, such as an upgrade that a
    /// device installs: `clearAll` leaves it.
    template<typename T>
    void keepObject(const T &value, const QString &key, std::chrono::seconds lifetime)
    {
        m_entries.insert(key, {QVariant::fromValue(value), Clock::elapsed(), lifetime, true});
    }

    /// True when the entry is missing, cleared, or older than `lifetime` (by default, its own).
    bool oldObject(const QString &key, std::optional<std::chrono::seconds> lifetime = {}) const;

    /// The value whatever its age; invalid when there is none.
    QVariant retriveObject(const QString &key) const;

    /// The value whatever its age, if it was saved as a `T`.
    template<typename T>
    std::optional<T> retriveObject(const QString &key) const
    {
        const QVariant value = retriveObject(key);
        if (value.metaType() != QMetaType::fromType<T>())
            return std::nullopt;
        return value.value<T>();
    }

    std::optional<Entry> load(const QString &key) const;

    /// Makes an entry stale and empty.
    void clearCache(const QString &key);
    /// Clears all but what was kept.
    void clearAll();

private:
    QHash<QString, Entry> m_entries;
};

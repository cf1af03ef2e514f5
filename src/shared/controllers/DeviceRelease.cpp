/*
 * Finds a device's newest firmware in a JSON list and keeps two kinds of notes in the
 * CacheManager. A release is stored by model id and user descriptor, so like devices share it,
 * while an upgrade under way is stored by device address. find() only parses; the caller keeps its
 * result with holdFor(). An upgrade note begins with upgradeTaken() and ends by a differing
 * version report or by expiry.
 */
#include "shared/controllers/DeviceRelease.h"

#include "platform/Json.h"
#include "platform/Numbers.h"
#include "shared/controllers/CacheManager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace {

// Many devices have no user descriptor, which doesn't make them one model.
bool names(const QJsonValue &member, const QString &text)
{
    return !text.isEmpty() && textOf(member) == text;
}

bool isWebAddress(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

std::optional<DeviceRelease> releaseOf(const QJsonValue &latest)
{
    const QString text = textOf(latest["v"]).trimmed();
    // A text that starts with 0x or 0X is read as hexadecimal, any other as decimal.
    const auto version = leadingInteger(text, text.startsWith("0x", Qt::CaseInsensitive) ? 16 : 10);
    const QString address = textOf(latest["path"]);
    if (!version || !isWebAddress(QUrl(address)))
        return std::nullopt;
    return DeviceRelease{*version, address};
}

QString cacheKey(const Device &device)
{
    // The line break keeps the pairs "ab", "c" and "a", "bc" from sharing a key.
    return "device_release_" + device.modelId + '\n' + device.userDescriptor;
}

// By address: an upgrade is of one device, not of its model.
QString upgradeKey(const Device &device)
{
    return "device_upgrade_" + QString::number(device.deviceAddress);
}

} // namespace

std::optional<DeviceRelease> DeviceRelease::find(const QByteArray &list, const Device &device)
{
    // Text that isn't valid JSON gives an empty array, and so no release.
    const QJsonArray entries = QJsonDocument::fromJson(list)["devices"].toArray();
    for (const QJsonValue entry : entries) {
        // The first match decides, even when its release turns out unusable; later entries aren't
        // tried.
        if (names(entry["modelId"], device.modelId) || names(entry["userDescriptor"], device.userDescriptor))
            return releaseOf(entry["latest_version"]);
    }
    return std::nullopt;
}

void DeviceRelease::holdFor(const Device &device) const
{
    CacheManager::Instance().saveObject(*this, cacheKey(device));
}

std::optional<DeviceRelease> DeviceRelease::heldFor(const Device &device)
{
    return CacheManager::Instance().retriveObject<DeviceRelease>(cacheKey(device));
}

void DeviceRelease::upgradeTaken(const Device &device, int fileVersion)
{
    CacheManager::Instance().keepObject(fileVersion, upgradeKey(device), INSTALL_TIME);
}

bool DeviceRelease::isUpgradeUnderWay(const Device &device)
{
    return !CacheManager::Instance().oldObject(upgradeKey(device));
}

void DeviceRelease::fileVersionReported(const Device &device, int fileVersion)
{
    const QString key = upgradeKey(device);
    auto &cache = CacheManager::Instance();
    // A report of the version noted at the start means that the old firmware still runs: after an
    // upgrade taken at version 5, a report of 5 keeps the note and 6 removes it.
    if (!cache.oldObject(key) && cache.retriveObject<int>(key) != fileVersion)
        cache.clearCache(key);
}

#pragma once

#include "platform/Singleton.h"

#include <QStringList>
#include <QVariantHash>

#include <optional>

struct CoordinatorDescriptors;

/// What `settings.ini` in the data folder says, as read at start-up; docs/settings.md describes it.
/// An address or secret that isn't set is empty, and what needs it fails at once.
class Settings : public Singleton<Settings>
{
public:
    static constexpr auto FILE_NAME = "settings.ini";

    explicit Settings(const QString &file);

    /// The address with a "/" at its end, unless it is empty.
    static QString asFolder(const QString &address);

    // The servers' addresses end in "/".
    QString applicationServer() const;
    QString repositoryServer() const;
    QString cloudAccountServer() const;
    /// The folder of "upload.php". When empty, it is the configuration's `custom_image_path`.
    QString uploadAddress() const;

    /// The image that the firmware push offers until the image list names one.
    QString firmwareImageAddress() const;
    QString desktopDownloadAddress() const;
    QString mediatorHost() const;
    quint16 mediatorPort() const;

    QString storedSecretKey() const;
    QString defaultGatewayPassword() const;
    QString probePassword() const;
    QString uploadPrefix() const;
    QString ftpPassword() const;

    quint16 manufacturerCode() const;
    CoordinatorDescriptors coordinatorDescriptors() const;

    /// Device addresses, each followed by its key.
    QStringList MacKeyData() const;
    QString keyLookupCode() const;

    /// What replaces a key of the configuration document; an empty text turns that address off.
    std::optional<QString> configurationOverride(const QString &key) const;

private:
    QString text(const QString &key, const QString &fallback = {}) const;
    quint16 number(const QString &key, quint16 fallback) const;

    QVariantHash m_values;
};

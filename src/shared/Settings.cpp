#include "shared/Settings.h"

#include "platform/Numbers.h"
#include "platform/Trace.h"
#include "qkFramework/BusinessObjects/Device.h"

#include <QSettings>

namespace {

constexpr quint16 DEFAULT_MEDIATOR_PORT = 8080;
constexpr quint16 DEFAULT_MANUFACTURER_CODE = 0x10A7;

} // namespace

Settings::Settings(const QString &file)
{
    const QSettings settings(file, QSettings::IniFormat);
    for (const QString &key : settings.allKeys())
        m_values.insert(key, settings.value(key));
    if (settings.status() != QSettings::NoError)
        qCWarning(trace) << "Cannot read all of" << file;
}

QString Settings::text(const QString &key, const QString &fallback) const
{
    // QSettings splits a value at commas outside quotes.
    const QString value = m_values.value(key).toStringList().join(u',');
    return value.isEmpty() ? fallback : value;
}

quint16 Settings::number(const QString &key, quint16 fallback) const
{
    const QString value = text(key);
    const std::optional<qint64> number =
        wholeInteger(value, value.startsWith("0x", Qt::CaseInsensitive) ? 16 : 10);
    if (number && std::in_range<quint16>(*number))
        return quint16(*number);
    if (!value.isEmpty())
        qCWarning(trace) << "The setting" << key << "is not a number from 0 to 65535";
    return fallback;
}

QString Settings::asFolder(const QString &address)
{
    return address.isEmpty() || address.endsWith(u'/') ? address : address + u'/';
}

QString Settings::firmwareImageAddress() const
{
    const QString server = asFolder(text("servers/firmware_images", repositoryServer()));
    return server.isEmpty() ? QString() : server + "repo/VL/1.05/image.bin";
}

QString Settings::applicationServer() const
{
    return asFolder(text("servers/application"));
}

QString Settings::repositoryServer() const
{
    return asFolder(text("servers/repository"));
}

QString Settings::cloudAccountServer() const
{
    return asFolder(text("servers/cloud_account"));
}

QString Settings::uploadAddress() const
{
    return asFolder(text("servers/upload"));
}

QString Settings::desktopDownloadAddress() const
{
    return text("servers/desktop_download");
}

QString Settings::mediatorHost() const
{
    return text("mediator/host");
}

quint16 Settings::mediatorPort() const
{
    return number("mediator/port", DEFAULT_MEDIATOR_PORT);
}

QString Settings::storedSecretKey() const
{
    return text("secrets/stored_secret_key");
}

QString Settings::defaultGatewayPassword() const
{
    return text("secrets/default_gateway_password");
}

QString Settings::probePassword() const
{
    return text("secrets/probe_password", "none");
}

QString Settings::uploadPrefix() const
{
    return text("secrets/upload_prefix");
}

QString Settings::ftpPassword() const
{
    return text("secrets/ftp_password");
}

quint16 Settings::manufacturerCode() const
{
    return number("devices/manufacturer_code", DEFAULT_MANUFACTURER_CODE);
}

QString Settings::keyLookupCode() const
{
    return text("registration/lookup_code");
}

QStringList Settings::MacKeyData() const
{
    return text("registration/mac_key_data").split(u',', Qt::SkipEmptyParts);
}

CoordinatorDescriptors Settings::coordinatorDescriptors() const
{
    const CoordinatorDescriptors standard;
    return {.gateway = text("devices/gateway_descriptor", standard.gateway),
            .meridel = text("devices/meridel_descriptor", standard.meridel)};
}

std::optional<QString> Settings::configurationOverride(const QString &key) const
{
    const QString path = "configuration/" + key;
    return m_values.contains(path) ? std::optional(text(path)) : std::nullopt;
}

#include "shared/controllers/Configuration.h"

#include "platform/Xml.h"
#include "shared/Settings.h"

namespace {

/// Replaces a leading "{server}/"; an address on a server that isn't set is none.
QString withServer(const QString &address, const Settings &settings)
{
    const std::pair<QString, QString> servers[] = {
        {"{application}/", settings.applicationServer()},
        {"{repository}/", settings.repositoryServer()},
        {"{cloud_account}/", settings.cloudAccountServer()},
    };
    for (const auto &[placeholder, server] : servers) {
        if (address.startsWith(placeholder))
            return server.isEmpty() ? QString() : server + address.mid(placeholder.size());
    }
    return address;
}

} // namespace

Configuration Configuration::read(const XmlElement &document, const Settings &settings)
{
    const auto value = [&](const char *key) {
        const XmlElement element = document.child(key);
        const XmlElement path = element.child("path");
        return withServer(settings.configurationOverride(key).value_or((path ? path : element).text()),
                          settings);
    };
    return {
        .model_reference = value("model_reference"),
        .version_features = value("version_features"),
        .image_directory = value("image_directory"),
        .custom_image_path = Settings::asFolder(value("custom_image_path")),
        .connections_import = Settings::asFolder(value("connections_import")),
        .firmware_version = value("firmware_version"),
        .firmware_version_jennic = value("firmware_version_jennic"),
        .firmware_gateway_version = value("firmware_gateway_version"),
        .desktop_version = value("desktop_version"),
    };
}

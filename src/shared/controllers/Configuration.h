#pragma once

#include <QString>

class Settings;
class XmlElement;

/// The keys of the configuration document. An address whose server isn't set is empty.
struct Configuration
{
    QString model_reference;
    QString version_features;
    QString image_directory;
    QString custom_image_path;        ///< The folder of uploaded pictures; ends in "/".
    QString connections_import;       ///< The cloud account service; ends in "/".
    QString firmware_version;         ///< The image list of the firmware push.
    QString firmware_version_jennic;  ///< The device firmware list.
    QString firmware_gateway_version; ///< The gateway firmware list.
    QString desktop_version;

    /// Puts the servers of `settings` into the document's addresses, and applies its overrides.
    static Configuration read(const XmlElement &document, const Settings &settings);

    bool operator==(const Configuration &) const = default;
};

#pragma once

#include "platform/Xml.h"

#include <QHash>

/// What the model reference says of one device model.
struct ModelRecord
{
    QString device_class; ///< The text of `DeviceView`.
    QString device_image;
    QString device_manufacturer_name;
    XmlElement components; ///< Null when the model has none.
    QList<XmlElement> device_data;
    QList<XmlElement> configuration_view_name;
    QList<XmlElement> bindings;
    QList<XmlElement> chartings;
    QString version_info_end_point;

    bool operator==(const ModelRecord &) const = default;
};

/// By model name.
using ModelDictionary = QHash<QString, ModelRecord>;

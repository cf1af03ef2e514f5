#pragma once

#include <QString>

#include <optional>

/// What the `CommunicationsController` needs to know of the device model.
class ModelCatalog
{
public:
    struct Defaults
    {
        QString device_manufacturer_name;
        QString device_image;
    };

    virtual ~ModelCatalog() = default;

    /// None for a model that the model reference doesn't list.
    virtual std::optional<Defaults> modelDefaults(const QString &modelId) = 0;
    virtual quint32 MainCoordinatorDeviceAddress() const = 0;
};

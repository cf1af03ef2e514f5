#pragma once

#include "platform/Singleton.h"
#include "qkFramework/BusinessObjects/Area.h"
#include "shared/controllers/ModelCatalog.h"
#include "shared/controllers/ModelRecord.h"
#include "shared/extended/ExtendedDevice.h"
#include "shared/templates/Tmpl_ComponentTemplate.h"

#include <QHash>

#include <functional>
#include <memory>

/// What a device's own view, or its configuration view, is opened with.
struct DeviceViewData
{
    std::shared_ptr<ExtendedDevice> extendedDevice;
    std::optional<Area> area; ///< Where the user came from.
};

/// Keeps the model reference, and turns the gateway's devices into extended devices with their components.
/// The classes that the document names are made by name; an unknown name drops only its own element.
class DeviceDescriptorManager : public QObject, public ModelCatalog, public Singleton<DeviceDescriptorManager>
{
public:
    using ControlFactory = std::function<std::unique_ptr<Tmpl_ComponentTemplate>()>;
    using ViewFactory = std::function<std::unique_ptr<QObject>(const DeviceViewData &)>;

    DeviceDescriptorManager();
    ~DeviceDescriptorManager() override;

    // The user interface registers its classes before any device is extended.

    void registerControl(const QString &type, ControlFactory factory);
    void registerView(const QString &name, ViewFactory factory);

    template<std::derived_from<Tmpl_ComponentTemplate> Control>
    void registerControl(const QString &type)
    {
        registerControl(type, [] { return std::make_unique<Control>(); });
    }

    /// Has the configuration manager read the document, and keeps the dictionary that it announces.
    void readModelReference();

    /// Empty until the document has been read, which this starts if need be.
    const ModelDictionary &ModelReference();
    bool IsModelReferenceParsed() const;
    std::optional<Defaults> modelDefaults(const QString &modelId) override;

    /// Never null. A device of a known model is made once, and again only when its record has changed; one
    /// without a model has no components and is made anew each time.
    std::shared_ptr<ExtendedDevice> extendDevice(const Device &device);

    /// Null for none.
    std::shared_ptr<ExtendedDevice> extendDevice(const std::optional<Device> &device);

    // These give an empty factory when there is no such view.
    ViewFactory getViewDefinition(const ExtendedDevice &device) const;
    ViewFactory getConfigurationViewDefinition(const ExtendedDevice &device) const;

    /// The present gateway's own coordinator; 0 until that has been extended.
    quint32 MainCoordinatorDeviceAddress() const override;

private:
    std::shared_ptr<const DeviceModel> findModel(const QString &name);
    std::shared_ptr<ExtendedDevice> build(const Device &device,
                                          const std::shared_ptr<const DeviceModel> &model);
    std::vector<std::unique_ptr<ComponentTemplate>> buildComponents(ExtendedDevice &device,
                                                                    const DeviceModel &model) const;

    QHash<QString, ControlFactory> m_controls;
    QHash<QString, ViewFactory> m_views;
    ModelDictionary m_modelReference;
    bool m_modelReferenceRequested = false;
    QHash<QString, std::shared_ptr<const DeviceModel>> m_models;
    QHash<quint32, std::shared_ptr<ExtendedDevice>> m_devices;
    QList<Device> m_mainCoordinators; ///< Of every gateway visited, the latest first.
};

#pragma once

#include "shared/controllers/DeviceDescriptorManager.h"
#include "ui/navigation/View.h"

/// Enters every control and device view into the device registry, under the names that the model
/// reference uses.
void registerDeviceInterface();

/// The controls of `templates/`.
void registerControls(DeviceDescriptorManager &registry);
/// The views of this folder and of `custom/`.
void registerDeviceViews(DeviceDescriptorManager &registry);

/// Registers a control under its class name.
template<typename Control>
void registerControl(DeviceDescriptorManager &registry)
{
    registry.registerControl<Control>(Control::staticMetaObject.className());
}

/// Registers a view, whose constructor takes a `DeviceViewData`, under its class name.
template<std::derived_from<View> V>
void registerView(DeviceDescriptorManager &registry)
{
    registry.registerView(V::staticMetaObject.className(),
                          [](const DeviceViewData &data) { return std::make_unique<V>(data); });
}

/// What to push for a definition that the registry gave; empty when that is.
ViewFactory deviceViewOf(const DeviceDescriptorManager::ViewFactory &definition, const DeviceViewData &data);

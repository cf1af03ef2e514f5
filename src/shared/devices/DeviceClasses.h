#pragma once

#include "shared/extended/ExtendedDevice.h"

/// Makes extended devices by the class names that the model reference uses.
namespace DeviceClasses {

/// Of the class that the model's view name names, or else a plain `ExtendedDevice`.
std::shared_ptr<ExtendedDevice> create(const Device &device, const std::shared_ptr<const DeviceModel> &model);

QStringList names();

} // namespace DeviceClasses

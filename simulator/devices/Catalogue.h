#pragma once

#include "simulator/devices/Device.h"

#include <memory>

namespace sim {

/// A device of the kind that the node's model names; for any other model, a ZigBee device that only
/// tells its model and versions.
std::unique_ptr<Device> makeDevice(const Node &node);

/// The model of a device that is added by hand as `type`: the type text of a networked device, "X10",
/// "X10 Dimmer", or "Insteon " and its category in decimal. An unknown type is its own model.
QString modelAddedAs(const QString &type);

/// Every model that has a kind of its own.
QStringList knownModels();

} // namespace sim

#pragma once

#include "ui/navigation/View.h"

class ExtendedDevice;
struct Area;
struct Device;

/// The views that the home screen leads to. An entry whose factory is empty does nothing.
namespace destinations {

ViewFactory areas();
ViewFactory newArea();
ViewFactory editArea(const Area &area);
ViewFactory areaMembers(const Area &area);
ViewFactory newDevice(const Area &area);
ViewFactory editDevice(const Device &device, const Area &area);
ViewFactory wizards();
ViewFactory newWizard();
ViewFactory scenes();
ViewFactory newScene();
ViewFactory account();
ViewFactory security();
ViewFactory settings();
ViewFactory discovery();

// From the device editor
ViewFactory bindings(const std::shared_ptr<ExtendedDevice> &device);

} // namespace destinations

#include "ui/devices/Registration.h"

void registerDeviceInterface()
{
    registerControls(DeviceDescriptorManager::Instance());
    registerDeviceViews(DeviceDescriptorManager::Instance());
}

ViewFactory deviceViewOf(const DeviceDescriptorManager::ViewFactory &definition, const DeviceViewData &data)
{
    if (!definition)
        return {};
    // Only `registerView` enters views, so each of them is a `View`.
    return
        [definition, data] { return std::unique_ptr<View>(static_cast<View *>(definition(data).release())); };
}

/*
 * Lists an I/O module's components and leads on to its configuration. `isConfigurable` and
 * `openConfiguration` share one factory, which is empty for a device that isn't accepted.
 */
#include "ui/devices/Dev_QKIOView.h"

#include "shared/devices/Dev_QKIO.h"
#include "ui/Quenlith.h"
#include "ui/devices/Registration.h"

Dev_QKIOView::Dev_QKIOView(const DeviceViewData &data)
    : ComponentListView("QKIO", data)
{}

void Dev_QKIOView::openConfiguration()
{
    Quenlith::Instance().pushContentView(configurationView());
}

bool Dev_QKIOView::acceptsDevice() const
{
    return device<Dev_QKIO>() != nullptr;
}

ViewFactory Dev_QKIOView::configurationView() const
{
    // Keeps a null device from being dereferenced below.
    if (!acceptsDevice())
        return {};
    return deviceViewOf(DeviceDescriptorManager::Instance().getConfigurationViewDefinition(*device()),
                        data());
}

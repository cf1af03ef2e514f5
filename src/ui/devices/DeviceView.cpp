#include "ui/devices/DeviceView.h"

#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/ConfigurationManager.h"
#include "ui/Quenlith.h"
#include "ui/views/Destinations.h"

DeviceView::DeviceView(const QString &title, DeviceViewData data)
    : View(title)
    , m_data(std::move(data))
{}

Device DeviceView::record() const
{
    if (!device())
        return {};
    return CommunicationsController::Instance().getDevice(device()->deviceAddress).value_or(*device());
}

QString DeviceView::devicePicture() const
{
    return ConfigurationManager::Instance().getDeviceImage(record().devicePicture);
}

void DeviceView::editDevice()
{
    if (device())
        Quenlith::Instance().pushContentView(
            destinations::editDevice(record(), m_data.area.value_or(Area())));
}

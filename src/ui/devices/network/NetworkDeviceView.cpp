#include "ui/devices/network/NetworkDeviceView.h"

#include "shared/controllers/CommunicationsController.h"
#include "shared/devices/NetworkDevice.h"
#include "ui/components/popups/MessagePopup.h"
#include "ui/views/SaveChecks.h"

void NetworkDeviceView::showAddress(const NetworkDevice &device)
{
    m_host->reset(device.Host());
    m_port->reset(int(device.Port()));
}

bool NetworkDeviceView::saveParameters(DeviceParams parameters)
{
    if (m_host->text().trimmed().isEmpty()) {
        MessagePopup::show("Missing data", "Please write the device's host name or IP address.");
        return false;
    }
    if (!SaveChecks::isPort(m_port->text()) || !SaveChecks::isConnected())
        return false;

    parameters.insert("ip", m_host->text());
    parameters.insert("port", QString::number(*wholeInteger(m_port->text())));
    if (!CommunicationsController::Instance().setDeviceParameters(device()->deviceAddress, parameters)) {
        MessagePopup::show("Invalid data", "These settings may not contain a comma.");
        return false;
    }
    device()->Params = parameters;
    return true;
}

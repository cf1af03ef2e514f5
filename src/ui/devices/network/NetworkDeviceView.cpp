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

void NetworkDeviceView::saveParameters(DeviceParams parameters, std::function<void()> onSaved)
{
    if (isSaving())
        return;
    if (m_host->text().trimmed().isEmpty()) {
        MessagePopup::show("Missing data", "Please write the device's host name or IP address.");
        return;
    }
    if (!SaveChecks::isHost(m_host->text(), "Host or IP address")
        || !SaveChecks::isPort(m_port->text(), "Port") || !SaveChecks::isConnected())
        return;

    parameters.insert("ip", m_host->text());
    parameters.insert("port", QString::number(*wholeInteger(m_port->text())));
    const quint32 address = device()->deviceAddress;
    const auto holdsSent = [address, parameters](const QList<Device> &devices) {
        const auto found = std::ranges::find(devices, address, &Device::deviceAddress);
        return found != devices.end() && std::ranges::all_of(parameters.keys(), [&](const QString &key) {
                   return found->Params.value(key) == parameters.value(key);
               });
    };
    const auto accepted = [this, parameters, onSaved = std::move(onSaved)](const QList<Device> &) {
        device()->Params = parameters;
        onSaved();
    };
    m_answer.start({"Node_SetDeviceParams"}, VelluneCommunicationEvent::ON_GET_DEVICES_SUCCEEDED, holdsSent,
                   "The settings could not be saved, please try again.", accepted, [address] {
                       CommunicationsController::Instance().requestItem(Device{.deviceAddress = address});
                   });
    if (!CommunicationsController::Instance().setDeviceParameters(address, parameters)) {
        m_answer.finish();
        strip()->hide();
        MessagePopup::show("Invalid data", "These settings may not contain a comma.");
    }
}

#pragma once

#include "ui/devices/DeviceView.h"
#include "ui/models/FormField.h"
#include "ui/views/AwaitedAnswer.h"

class NetworkDevice;

/// A view that edits where on the home network its device is reached.
class NetworkDeviceView : public DeviceView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(FormField *host READ host CONSTANT)
    Q_PROPERTY(FormField *port READ port CONSTANT)

public:
    using DeviceView::DeviceView;

    FormField *host() const { return m_host; }
    FormField *port() const { return m_port; }

protected:
    void showAddress(const NetworkDevice &device);

    /// Makes host, port and `parameters` all the parameters of the device, on the gateway and then here:
    /// `onSaved` follows once a device list shows that the gateway holds them. A refusal or a silence keeps
    /// the view with its edits and says so. Nothing is sent, after a message, when they can't be.
    void saveParameters(DeviceParams parameters, std::function<void()> onSaved);
    bool isSaving() const { return m_answer.isActive(); }

private:
    FormField *const m_host = new FormField(this);
    FormField *const m_port = new FormField(this);
    AwaitedSave m_answer{*this};
};

#pragma once

#include "ui/devices/network/NetworkDeviceView.h"

/// The host and port at which the gateway reaches a thermostat.
class Dev_ThermostatView : public NetworkDeviceView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")

public:
    explicit Dev_ThermostatView(const DeviceViewData &data);

    Q_INVOKABLE void save();
    bool holdsChanges() const override;

protected:
    void opened() override;
    void depart() override;
};

#include "ui/devices/network/Dev_ThermostatView.h"

#include "shared/devices/Dev_Thermostat.h"

Dev_ThermostatView::Dev_ThermostatView(const DeviceViewData &data)
    : NetworkDeviceView("IP Configuration", data)
{}

void Dev_ThermostatView::opened()
{
    if (const auto *thermostat = device<Dev_Thermostat>())
        showAddress(*thermostat);
}

void Dev_ThermostatView::save()
{
    if (!device<Dev_Thermostat>())
        close();
    else
        saveParameters({}, [this] { close(); });
}

void Dev_ThermostatView::depart()
{
    departAsking("Thermostat", [this] { save(); });
}

bool Dev_ThermostatView::holdsChanges() const
{
    const auto *thermostat = device<Dev_Thermostat>();
    return thermostat
           && (host()->text() != thermostat->Host() || leadingInteger(port()->text()) != thermostat->Port());
}

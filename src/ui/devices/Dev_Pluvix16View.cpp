/*
 * Shows all components of an irrigation controller, with each page being another view state of the
 * same list. Every page change goes through `showPage`, which records the state that `back` reads
 * to choose between the first page and closing.
 */
#include "ui/devices/Dev_Pluvix16View.h"

#include "shared/devices/Dev_Pluvix16.h"
#include "shared/templates/Tmpl_ComponentTemplate.h"
#include "ui/devices/templates/irrigation/ZoneNames.h"

using Control = Tmpl_ComponentTemplate;

Dev_Pluvix16View::Dev_Pluvix16View(const DeviceViewData &data, const QString &title)
    : ComponentListView(title, data)
{}

bool Dev_Pluvix16View::acceptsDevice() const
{
    return device<Dev_Irrigation>() != nullptr;
}

bool Dev_Pluvix16View::hasSettings() const
{
    // Also true without a device, since only a `Dev_Pluvix16` rules the settings out.
    return !device<Dev_Pluvix16>();
}

void Dev_Pluvix16View::opened()
{
    if (acceptsDevice())
        ZoneNames(device()->deviceAddress).seed(device()->customCount("zones_count"));
    showPage(Control::CUSTOM_STATE);
}

void Dev_Pluvix16View::showTimers()
{
    showPage(Control::CONFIGURATION_STATE);
}

void Dev_Pluvix16View::showSettings()
{
    showPage(Control::CUSTOM_STATE_2);
}

void Dev_Pluvix16View::back()
{
    if (m_innerState == Control::CUSTOM_STATE || !acceptsDevice())
        close();
    else
        showPage(Control::CUSTOM_STATE);
}

void Dev_Pluvix16View::showPage(const QString &state)
{
    m_innerState = state;
    strip()->hide();
    showControls(nullptr, state);
}

/*
 * Stores the zone's name under the controller's address if it was edited, and closes either way.
 */
#include "ui/devices/custom/ZoneEditView.h"

#include "ui/devices/templates/irrigation/ZoneNames.h"

ZoneEditView::ZoneEditView(Data data)
    : View("Zone Edit")
    , m_data(std::move(data))
{}

void ZoneEditView::save()
{
    if (m_name->isEdited())
        ZoneNames(m_data.device_address).rename(m_data.id, m_name->text());
    close();
}

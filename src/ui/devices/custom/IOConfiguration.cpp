#include "ui/devices/custom/IOConfiguration.h"

#include "shared/devices/Dev_QKIO.h"

IOConfiguration::IOConfiguration(Data data)
    : EditorView("IO Configuration", "Changes have been made.  Save changes?", "Unsaved changes")
    , m_data(std::move(data))
{
    const auto *module = dynamic_cast<Dev_QKIO *>(m_data.extendedDevice.get());
    if (!module)
        return;
    for (const ComponentTemplate *component : module->componentsIn(&Inclusion::custom2)) {
        if (auto *control = qobject_cast<Tmpl_QKIO *>(&component->ChildGraphicComponent()))
            m_control = control;
    }
}

void IOConfiguration::opened()
{
    if (!m_control)
        return;
    m_control->selected_zone = m_data.zone;
    m_control->setCurrentState(Tmpl_QKIO::settingsState(m_data.state));
    m_control->addToStage(this);
}

void IOConfiguration::leaving()
{
    if (m_control)
        m_control->removeFromStage(this);
}

void IOConfiguration::save()
{
    if (!m_control || m_control->saveChanges())
        close();
}

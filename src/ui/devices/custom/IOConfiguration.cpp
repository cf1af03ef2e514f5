/*
 * Shows the I/O module's own control for one channel while the view is open, and saves through
 * that control's settings page. The control is looked up once, on construction; without it,
 * opening shows nothing and saving just closes.
 */
#include "ui/devices/custom/IOConfiguration.h"

#include "shared/devices/Dev_QKIO.h"

IOConfiguration::IOConfiguration(Data data)
    : EditorView("IO Configuration", "Changes have been made.  Save changes?", "Unsaved changes")
    , m_data(std::move(data))
{
    const auto *module = dynamic_cast<Dev_QKIO *>(m_data.extendedDevice.get());
    if (!module)
        return;
    // The loop doesn't stop at a match, so the last fitting component is used.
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

// The editor leaves once the module reads back every setting written, so that a write that doesn't get
// through keeps the edits on screen.
void IOConfiguration::save()
{
    if (!m_control) {
        close();
        return;
    }
    IOSettingsPage &page = m_control->settingsPage();
    const std::optional<int> writes = m_answer.isActive() ? std::nullopt : page.checkChanges();
    // Empty when a save is still awaited or when the page's check fails; the editor stays open in
    // both cases.
    if (!writes)
        return;
    // The wait is set up before saveChanges() writes, so that no confirmation comes too early to
    // be counted. With nothing to write none would come, hence the direct close below.
    if (*writes > 0) {
        m_answer.start(
            {"Node_ClusterCommand"}, m_control->Component(), IOSettingsPage::WRITTEN, *writes,
            "The configuration could not be saved, please try again.", [this] { close(); },
            [&page] { page.reread(); });
    }
    page.saveChanges();
    if (*writes == 0)
        close();
}

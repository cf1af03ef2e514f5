#include "ui/views/actions/WizardItemEditor.h"

#include "shared/controllers/CommunicationsController.h"
#include "ui/views/actions/Wizards.h"

WizardItemEditor::WizardItemEditor(const QString &kind, const Action &wizard, DeviceStatePicker::Rules rules)
    : EditorView(kind, "This " + kind.toLower() + " has been changed, do you want to save the changes?")
    , m_wizard(wizard)
    , m_picker(std::move(rules))
{}

void WizardItemEditor::showItem(const QString &itemName, std::optional<quint32> address)
{
    m_isNew = !address;
    m_name->reset(itemName);
    setTitle(title() + u':' + itemName);
    m_picker.open(address);
}

void WizardItemEditor::leaveSaved()
{
    if (m_isNew || !wizards::readsSingleItems())
        CommunicationsController::Instance().getActions(true);
    close();
}

/*
 * Carries out the saving that the editors of a wizard's items share. saveAndLeave builds a finder
 * for the stored item, awaitSave starts the wait with it, and only then does send pass the item to
 * the controller. A later wizard list in which the finder recognises the item supplies its id and
 * may close the editor.
 */
#include "ui/views/actions/WizardItemEditor.h"

#include "shared/controllers/CommunicationsController.h"
#include "ui/views/actions/Wizards.h"

WizardItemEditor::WizardItemEditor(const QString &kind, const Action &wizard, DeviceStatePicker::Rules rules)
    : EditorView(kind, "This " + kind.toLower() + " has been changed, do you want to save the changes?")
    , m_wizard(wizard)
    , m_picker(std::move(rules))
    , m_kind(kind)
{}

void WizardItemEditor::showItem(const QString &itemName, std::optional<quint32> address)
{
    m_isNew = !address;
    m_name->reset(itemName);
    setTitle(title() + ": " + itemName);
    m_picker.open(address);
}

void WizardItemEditor::awaitSave(const QStringList &methods,
                                 const std::function<std::optional<int>(const QList<Action> &)> &findSaved,
                                 const std::function<bool()> &showsSent)
{
    m_answer.start(
        methods, VelluneCommunicationEvent::ON_GET_ACTIONS_SUCCEEDED,
        [findSaved](const QList<Action> &wizards) { return findSaved(wizards).has_value(); },
        "The " + m_kind.toLower() + " could not be saved, please try again.",
        [this, findSaved, showsSent](const QList<Action> &wizards) {
            m_storedId = findSaved(wizards);
            m_isNew = false;
            if (showsSent())
                close();
        },
        [] { CommunicationsController::Instance().getActions(true); });
}

void WizardItemEditor::send(const Condition &condition)
{
    CommunicationsController::Instance().saveOrUpdate(condition, m_wizard);
    askForTheList();
}

void WizardItemEditor::send(const Effect &effect)
{
    CommunicationsController::Instance().saveOrUpdate(effect, m_wizard);
    askForTheList();
}

void WizardItemEditor::askForTheList() const
{
    // A new item is recognised by an id that the wizard didn't hold before, which takes a fresh
    // list of wizards. So an added item asks for the whole list even where single items are read.
    if (m_isNew || !wizards::readsSingleItems())
        CommunicationsController::Instance().getActions(true);
}

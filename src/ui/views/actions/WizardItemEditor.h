#pragma once

#include "qkFramework/BusinessObjects/Action.h"
#include "ui/components/DeviceStatePicker.h"
#include "ui/models/FormField.h"
#include "ui/navigation/EditorView.h"

/// What the condition editor and the effect editor have in common.
class WizardItemEditor : public EditorView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(FormField *name READ name CONSTANT)
    Q_PROPERTY(DeviceStatePicker *picker READ picker CONSTANT)

public:
    FormField *name() const { return m_name; }
    DeviceStatePicker *picker() { return &m_picker; }

protected:
    /// `kind` is "Condition" or "Effect". The wizard is one that the gateway has stored.
    WizardItemEditor(const QString &kind, const Action &wizard, DeviceStatePicker::Rules rules);

    /// `address` is none for a new item.
    void showItem(const QString &itemName, std::optional<quint32> address);
    bool isNew() const { return m_isNew; }
    /// A new item's name counts as a change unless it is empty.
    bool isRenamed() const { return m_isNew ? !m_name->text().isEmpty() : m_name->isEdited(); }

    /// Follows the saving of the item, whose outcome the wizard editor shows.
    void leaveSaved();

    const Action m_wizard;
    DeviceStatePicker m_picker;

private:
    FormField *const m_name = new FormField(this);
    bool m_isNew = false;
};

#pragma once

#include "qkFramework/BusinessObjects/Action.h"
#include "ui/components/DeviceStatePicker.h"
#include "ui/models/FormField.h"
#include "ui/navigation/EditorView.h"
#include "ui/views/AwaitedAnswer.h"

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
    /// The wizard whose editor lies beneath.
    int wizardId() const { return m_wizard.actionID; }

protected:
    /// `kind` is "Condition" or "Effect". The wizard is one that the gateway has stored.
    WizardItemEditor(const QString &kind, const Action &wizard, DeviceStatePicker::Rules rules);

    /// `address` is none for a new item.
    void showItem(const QString &itemName, std::optional<quint32> address);
    bool isNew() const { return m_isNew; }
    /// Whether the user has changed the name, or the device, state or value.
    bool isRenamedOrRepointed() const { return m_name->isEdited() || m_picker.isChanged(); }

    /// Saves the item, and leaves once the gateway's wizard holds it as it was sent. A refusal or a
    /// silence keeps the editor with its edits, and so does a change since, that `edited` tells: the item
    /// as the editor shows it now. `methods` are the requests that add and change the item.
    template<typename Item>
    void saveAndLeave(const Item &item, QList<Item> Action::*list, int Item::*id, const QStringList &methods,
                      const std::function<Item()> &edited)
    {
        if (m_answer.isActive())
            return;
        QList<int> known;
        for (const Item &stored : m_wizard.*list)
            known.append(stored.*id);
        const auto hasSave = [wizardId = m_wizard.actionID, item, list, id,
                              known](const QList<Action> &wizards) {
            const auto wizard = std::ranges::find(wizards, wizardId, &Action::actionID);
            return wizard != wizards.end() && std::ranges::any_of((*wizard).*list, [&](const Item &stored) {
                       Item expected = item;
                       if (item.*id == UNSAVED_ID && !known.contains(stored.*id))
                           expected.*id = stored.*id;
                       return stored == expected;
                   });
        };
        awaitSave(methods, hasSave, [item, edited] { return edited() == item; });
        send(item);
    }

    const Action m_wizard;
    DeviceStatePicker m_picker;

private:
    void awaitSave(const QStringList &methods, const std::function<bool(const QList<Action> &)> &hasSave,
                   const std::function<bool()> &showsSent);
    void send(const Condition &condition);
    void send(const Effect &effect);
    void askForTheList() const;

    FormField *const m_name = new FormField(this);
    const QString m_kind;
    bool m_isNew = false;
    AwaitedSave m_answer{*this};
};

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
    /// as the editor shows it now. A new item that stays is changed by the next save, not added again.
    /// `methods` are the requests that add and change the item.
    template<typename Item>
    void saveAndLeave(const Item &item, QList<Item> Action::*list, int Item::*id, const QStringList &methods,
                      const std::function<Item()> &edited)
    {
        if (m_answer.isActive())
            return;
        QList<int> known;
        for (const Item &stored : m_wizard.*list)
            known.append(stored.*id);
        Item sent = item;
        if (m_storedId)
            sent.*id = *m_storedId;
        const auto findSaved = [wizardId = m_wizard.actionID, sent, list, id,
                                known](const QList<Action> &wizards) -> std::optional<int> {
            const auto wizard = std::ranges::find(wizards, wizardId, &Action::actionID);
            if (wizard == wizards.end())
                return std::nullopt;
            for (const Item &stored : (*wizard).*list) {
                Item expected = sent;
                if (sent.*id == UNSAVED_ID && !known.contains(stored.*id))
                    expected.*id = stored.*id;
                if (stored == expected)
                    return stored.*id;
            }
            return std::nullopt;
        };
        awaitSave(methods, findSaved, [item, edited] { return edited() == item; });
        send(sent);
    }

    const Action m_wizard;
    DeviceStatePicker m_picker;

private:
    void awaitSave(const QStringList &methods,
                   const std::function<std::optional<int>(const QList<Action> &)> &findSaved,
                   const std::function<bool()> &showsSent);
    void send(const Condition &condition);
    void send(const Effect &effect);
    void askForTheList() const;

    FormField *const m_name = new FormField(this);
    const QString m_kind;
    bool m_isNew = false;
    /// The number that the gateway gave a new item which the editor kept, for changes made after a silence.
    std::optional<int> m_storedId;
    AwaitedSave m_answer{*this};
};

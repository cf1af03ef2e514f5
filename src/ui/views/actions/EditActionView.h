#pragma once

#include "ui/models/FormField.h"
#include "ui/navigation/EditorView.h"
#include "ui/views/AwaitedAnswer.h"
#include "ui/views/actions/conditions/ConditionList.h"
#include "ui/views/actions/effects/EffectList.h"

/// The wizard editor. Save stores the name, or a new wizard, and leaves once a wizard list shows that the
/// gateway holds it; the rows and their editors send their own changes, and are filled again from each
/// wizard list that arrives.
///
/// A New row of a new wizard stores the wizard first, and opens the item's editor over this one once the
/// gateway holds it. Until that first item is saved the wizard is the editor's own: left without it, it
/// is removed from the gateway again. With its items, it is the user's only once its own Save keeps it:
/// until then leaving asks, and No removes it from the gateway too.
class EditActionView : public EditorView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(FormField *name MEMBER m_name CONSTANT)
    Q_PROPERTY(ConditionList *conditions READ conditions CONSTANT)
    Q_PROPERTY(EffectList *effects READ effects CONSTANT)

public:
    /// Without a wizard it makes a new one.
    explicit EditActionView(const std::optional<Action> &wizard = std::nullopt);
    ~EditActionView() override;

    ConditionList *conditions() { return &m_conditions; }
    EffectList *effects() { return &m_effects; }

    // These save a new wizard first, and open the item's editor once the gateway holds it with its id.
    Q_INVOKABLE void new_condition() { addItem(Item::Condition); }
    Q_INVOKABLE void new_effect() { addItem(Item::Effect); }

    /// A name that the user gave a new wizard counts until the wizard has its first item, and a wizard
    /// with items that only they stored, until its Save keeps it.
    bool isChanged() const override
    {
        return m_name->isEdited() || (m_awaitsFirstItem ? m_name->text() != m_opened.actionName : m_unkept);
    }
    QString recordKey() const override
    {
        return isNew() ? QString() : QString("wizard %1").arg(m_wizard.actionID);
    }
    void save() override;

protected:
    void opened() override;
    void uncovered() override;
    /// Wherever the editor was opened, No leaves it as Save does; the wizard that it stored goes with it.
    void discard() override { leave(); }

private:
    enum class Item { Condition, Effect };

    static void openNewItem(Item item, const Action &wizard);

    bool isNew() const { return m_wizard.actionID == UNSAVED_ID; }
    bool validName() const;
    void addItem(Item item);
    void store();
    /// To the screen that the editor was opened from.
    void leave();
    bool isEmpty() const { return m_wizard.conditionList.isEmpty() && m_wizard.effectList.isEmpty(); }
    /// Removes the wizard that was stored for a first item which the user left unsaved.
    void dropAbandoned();
    /// Removes the wizard that was stored for its items and never kept by Save.
    void dropUnkept();
    static void removeAbandoned(const Action &wizard);

    void fillLists();
    void waitForDevices();
    void waitForList();
    void limitWait();

    const Action m_opened;
    Action m_wizard;
    std::optional<Item> m_pendingItem;
    bool m_awaitsFirstItem = false;
    /// The gateway holds the wizard because its items were added to it, not because Save kept it.
    bool m_unkept = false;
    FormField *const m_name = new FormField(this, m_wizard.actionName);
    ConditionList m_conditions{*this, m_wizard};
    EffectList m_effects{*this, m_wizard};
    ListReadWait m_listWait;
    AwaitedSave m_answer{*this};
};

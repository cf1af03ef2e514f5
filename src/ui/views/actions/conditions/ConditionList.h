#pragma once

#include "ui/components/StatesButton.h"
#include "ui/views/actions/WizardItemList.h"

/// A wizard's condition rows. Each switches its condition off and on, and joins it to those before it.
class ConditionList : public WizardItemList
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The wizard editor owns its lists")
    Q_PROPERTY(bool reordering MEMBER m_reordering NOTIFY orderingChanged)

public:
    ConditionList(View &editor, const Action &wizard);

    void fill() override;

    AbstractRowModel *rows() override { return &m_rows; }
    void edit(int index) override;
    void remove(int index) override;

    /// The Edit/Done button. Done saves every condition, but no request carries the order, so the gateway's
    /// comes back after it.
    Q_INVOKABLE void toggleReordering();
    /// Leaves the mode without sending anything.
    void cancelReordering() { setReordering(false); }
    /// Exchanges a row with the one above (-1) or below (1).
    Q_INVOKABLE void move(int index, int step);

signals:
    void orderingChanged();

private:
    struct ChosenLogic
    {
        quint32 logic = Condition::AND;
        Milliseconds sentAt{};
    };

    StatesButton *buttonOf(const Condition &condition);
    void showState(const Condition &condition);
    void updateConditionStateLogic(int conditionId);
    /// The row has been changed to `condition`, as its button shows.
    void switchOff(Condition condition);
    void switchOn(Condition condition, bool wasActive);
    void setReordering(bool reordering);

    RowModel<Condition> m_rows;
    QHash<int, StatesButton *> m_buttons;  ///< By condition id.
    QHash<int, ChosenLogic> m_chosenLogic; ///< Shown in place of the gateway's until it is sent.
    bool m_reordering = false;
};

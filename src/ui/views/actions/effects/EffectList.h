/*
 * Declares the list that keeps its own copies of a wizard's effects as rows and offers QML a
 * switch for each.
 */
#pragma once

#include "ui/views/actions/WizardItemList.h"

/// A wizard's effect rows, each with its switch.
class EffectList : public WizardItemList
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The wizard editor owns its lists")

public:
    EffectList(View &editor, const Action &wizard);

    void fill() override;

    AbstractRowModel *rows() override { return &m_rows; }
    void edit(int index) override;
    void remove(int index) override;

    Q_INVOKABLE void switchEffect(int index, bool active);

private:
    RowModel<Effect> m_rows;
};

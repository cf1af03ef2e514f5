/*
 * Declares the page as QML sees it: properties that are read from the last report or from the
 * user's pending input, and invokable commands that take a row index or a program number. Nearly
 * all properties share the one signal changed(), so code that alters a value behind them has to
 * emit it.
 */
#pragma once

#include "qkFramework/BusinessObjects/Zone.h"
#include "ui/devices/templates/PendingChoice.h"
#include "ui/devices/templates/irrigation/IrrigationPage.h"
#include "ui/models/RowModel.h"

/// An irrigation controller's main page: its programs, its water budget and its zones.
class ZonesPage : public IrrigationPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls own their pages")
    Q_PROPERTY(AbstractRowModel *zones READ zones CONSTANT)
    Q_PROPERTY(bool known READ isKnown NOTIFY changed)
    Q_PROPERTY(int program MEMBER m_program NOTIFY changed)
    Q_PROPERTY(bool canSkip READ canSkip NOTIFY changed)
    Q_PROPERTY(bool hasBudget READ hasBudget NOTIFY changed)
    Q_PROPERTY(QStringList budgetChoices READ budgetChoices CONSTANT)
    Q_PROPERTY(int budget MEMBER m_budget NOTIFY changed)
    Q_PROPERTY(bool sendingBudget READ isSendingBudget NOTIFY changed)

public:
    explicit ZonesPage(Tmpl_ComponentTemplate &control);

    AbstractRowModel *zones() { return &m_zones; }
    /// The controller has answered at some time.
    bool isKnown() const { return m_reported.has_value(); }
    // Depends on the device type as well as on the running program.
    bool canSkip() const;
    // A controller may report no percentage; code that dereferences it checks this first.
    bool hasBudget() const { return m_reported && m_reported->percent; }
    /// The index of each is its percentage.
    QStringList budgetChoices() const;

    Q_INVOKABLE void switchProgram(int program, bool on);
    Q_INVOKABLE void skip(bool forward);

    bool isSendingBudget() const { return m_budgetChoice.isSent(); }
    Q_INVOKABLE void chooseBudget(int percent);
    /// The user turns the wheel, or lets it rest.
    Q_INVOKABLE void holdBudget(bool held);

    // This and the next two ignore an index that has no row.
    Q_INVOKABLE void switchZone(int index, bool on);
    Q_INVOKABLE void togglePump(int index);
    Q_INVOKABLE void rename(int index);

    void redraw() override;

signals:
    void changed();

protected:
    void entered() override;
    void left() override;
    void giveUp() override;

private:
    // Overwrites m_program and, unless a choice is held, m_budget.
    void showReported();
    void fillList();
    bool send(const char *context, const QVariant &value = {});
    bool sendBudget();
    // None when the device sets no limit.
    std::optional<int> maxPumps() const;

    // Kept when the page is left, so a return can show it at once.
    std::optional<IrrigationState> m_reported;
    RowModel<Zone> m_zones;
    // 0 while no program runs. Set early by switchProgram(), then by each report.
    int m_program = 0;
    // Runs from the first state after a program switch until the control is enabled.
    Timer m_release;

    // The user's choice while one is pending, otherwise the reported percentage.
    int m_budget = 0;
    PendingChoice m_budgetChoice;
};

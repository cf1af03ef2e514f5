/*
 * Shows a wizard's conditions as rows with a state button each, and sends what the user changes in
 * them. A tap updates the row at once and then goes through sendCommand, which blocks the list
 * until the gateway has answered. Reordering moves rows locally, and ending the mode sends them
 * all. fill takes the rows from the wizard again, so it drops unsent changes, but keeps a chosen
 * logic whose delayed save is still due.
 */
#include "ui/views/actions/conditions/ConditionList.h"

#include "shared/controllers/CommunicationsController.h"
#include "ui/Quenlith.h"
#include "ui/views/actions/Wizards.h"
#include "ui/views/actions/conditions/EditConditionView.h"

namespace {

constexpr Milliseconds LOGIC_DELAY = 1500ms;
constexpr Milliseconds RELOAD_AFTER_OFF = 1500ms;
// Must stay longer than LOGIC_DELAY: the list is then read 1000 ms after the delayed logic was
// sent, not before it.
constexpr Milliseconds RELOAD_AFTER_ON = 2500ms;

QList<StatesButton::Entry> entriesFor(const Condition &condition)
{
    if (condition.conditionOrder == 0)
        return {{"disable", "disable"}, {"enable", "enable"}};
    return {{"disable", "disable"}, {"or", "or"}, {"and", "and"}};
}

QString entryOf(const Condition &condition)
{
    // Being inactive outweighs order and logic: with order 2 and AND, an inactive condition gives
    // "disable" and an active one "and". Each result must be a key that entriesFor offers for the
    // same condition.
    if (!condition.active)
        return "disable";
    if (condition.conditionOrder == 0)
        return "enable";
    return condition.conditionLogic == Condition::AND ? "and" : "or";
}

} // namespace

ConditionList::ConditionList(View &editor, const Action &wizard)
    : WizardItemList(editor, "Condition", wizard)
    , m_rows{{"conditionId", &Condition::conditionID},
             {"name", &Condition::conditionName},
             {"summary", wizards::conditionSummary},
             {"switchedOn", &Condition::active},
             {"stateButton", [this](const Condition &condition) { return buttonOf(condition); }}}
{}

void ConditionList::fill()
{
    QList<Condition> conditions = m_wizard.conditionList;
    for (Condition &condition : conditions) {
        // A list that arrives before the delayed save still has the old logic, and the button
        // would jump back. With "and" chosen at 10 s, the choice covers lists until 11.5 s; after
        // that the wizard's own logic shows.
        if (const ChosenLogic chosen = m_chosenLogic.value(condition.conditionID);
            Clock::elapsed() < chosen.sentAt)
            condition.conditionLogic = chosen.logic;
        buttonOf(condition)->setStates(entriesFor(condition));
        showState(condition);
    }
    m_rows.setRows(conditions);
    setEnabled(true);
    // The button that would end the mode is gone then.
    if (conditions.size() < 2)
        cancelReordering();
}

void ConditionList::edit(int index)
{
    if (const Condition *condition = m_rows.at(index); condition && !m_reordering)
        Quenlith::Instance().pushContentView<EditConditionView>(m_wizard, *condition);
}

void ConditionList::remove(int index)
{
    if (const Condition *condition = m_rows.at(index)) {
        CommunicationsController::Instance().remove(*condition, m_wizard);
        // The check outlives this row, so it keeps the id and not the pointer into the model.
        awaitRemoval([id = condition->conditionID](const Action &wizard) {
            return std::ranges::count(wizard.conditionList, id, &Condition::conditionID) > 0;
        });
    }
}

void ConditionList::toggleReordering()
{
    setReordering(!m_reordering);
    if (m_reordering)
        return;
    const QList<Condition> conditions = m_rows.rows();
    if (conditions.isEmpty())
        return;
    auto &communications = CommunicationsController::Instance();
    // One entry for each condition, since the wait ends when all the requests are answered: three
    // conditions need three answers.
    const QStringList saves(conditions.size(), "Action_SetConditionData");
    sendCommand(saves, "Saving the order...",
                "The order of the conditions could not be saved, please try again.", [&] {
                    for (const Condition &condition : conditions)
                        communications.saveOrUpdate(condition, m_wizard);
                    communications.getActions(true);
                });
}

void ConditionList::move(int index, int step)
{
    if (!m_rows.at(index) || !m_rows.at(index + step))
        return;
    QList<Condition> conditions = m_rows.rows();
    // Orders are swapped before the rows, so each order stays at its position. With A at 0 and B
    // at 1, A gets 1 and B gets 0, and then B stands first.
    std::swap(conditions[index].conditionOrder, conditions[index + step].conditionOrder);
    conditions.swapItemsAt(index, index + step);
    m_rows.setRows(conditions);
    showState(conditions[index]);
    showState(conditions[index + step]);
}

StatesButton *ConditionList::buttonOf(const Condition &condition)
{
    // A reference into the map, so the new button is stored by the assignment below. Buttons are
    // kept by condition id, and a refill reuses them without connecting the tap twice.
    StatesButton *&button = m_buttons[condition.conditionID];
    if (!button) {
        button = new StatesButton(this);
        connect(button, &StatesButton::tapped, this,
                [this, id = condition.conditionID] { updateConditionStateLogic(id); });
    }
    return button;
}

void ConditionList::showState(const Condition &condition)
{
    buttonOf(condition)->setInnerState(entryOf(condition));
}

void ConditionList::updateConditionStateLogic(int conditionId)
{
    const QList<Condition> &rows = m_rows.rows();
    // An id that is no longer listed gives the index past the last row, which the null check below
    // catches.
    const qsizetype index = std::ranges::find(rows, conditionId, &Condition::conditionID) - rows.begin();
    const Condition *shown = m_rows.at(index);
    if (!shown)
        return;
    // Read before the update, which overwrites the row that shown points to.
    const bool wasActive = shown->active;
    const QVariant key = buttonOf(*shown)->getInnerKey();
    m_rows.update(index, [&](Condition &condition) {
        condition.active = key != "disable";
        condition.conditionLogic = key == "and" ? Condition::AND : Condition::OR;
    });
    if (key == "disable")
        switchOff(*m_rows.at(index));
    else
        switchOn(*m_rows.at(index), wasActive);
}

// Taken by value, as is switchOn's: without a link sendCommand refills the rows, and a reference
// into them would not last.
void ConditionList::switchOff(Condition condition)
{
    sendCommand(
        {"Action_EnableDisableCondition"}, QString("Switching %1 off...").arg(condition.conditionName),
        QString("The condition %1 could not be switched off, please try again.").arg(condition.conditionName),
        [&] { CommunicationsController::Instance().changeConditionState(condition, m_wizard); },
        RELOAD_AFTER_OFF);
}

// The logic follows the state, which the gateway must have taken first.
void ConditionList::switchOn(Condition condition, bool wasActive)
{
    auto &communications = CommunicationsController::Instance();
    const QString name = condition.conditionName;
    QStringList methods{"Action_SetConditionData"};
    // The wait must expect just what is sent: two answers from "disable" to "and", but one from
    // "or" to "and".
    if (!wasActive)
        methods.prepend("Action_EnableDisableCondition");
    const auto send = [&] {
        if (!wasActive)
            communications.changeConditionState(condition, m_wizard);
        // The controller owns the call, so that it is made although the user leaves.
        m_chosenLogic.insert(condition.conditionID,
                             {condition.conditionLogic, Clock::elapsed() + LOGIC_DELAY});
        // Condition and wizard are copied because this runs after the list may be gone; the outer
        // lambda can use references, as sendCommand calls it before returning.
        callLater(LOGIC_DELAY, &communications, [&communications, condition, wizard = m_wizard] {
            communications.saveOrUpdate(condition, wizard);
        });
    };
    sendCommand(methods,
                wasActive ? QString("Saving %1...").arg(name) : QString("Switching %1 on...").arg(name),
                QString("The condition %1 could not be %2, please try again.")
                    .arg(name, wasActive ? "saved" : "switched on"),
                send, RELOAD_AFTER_ON);
}

// Sends nothing by itself; toggleReordering saves the order once the mode is off.
void ConditionList::setReordering(bool reordering)
{
    m_reordering = reordering;
    emit orderingChanged();
}

#include "ui/views/actions/ActionsView.h"

#include "shared/controllers/CommunicationsController.h"
#include "ui/Quenlith.h"
#include "ui/components/popups/MessagePopup.h"
#include "ui/views/WhenConnected.h"
#include "ui/views/actions/EditActionView.h"
#include "ui/views/actions/WizardItemEditor.h"
#include "ui/views/actions/Wizards.h"

namespace {

constexpr char SWITCH_METHOD[] = "Action_EnableDisableAction";

QString conditionsSummary(const Action &wizard)
{
    QStringList lines;
    for (const Condition &condition : wizard.conditionList) {
        const QString logic = condition.conditionLogic == Condition::AND ? " AND " : " OR ";
        if (condition.active)
            lines.append((condition.conditionOrder > 0 ? logic : "") + wizards::conditionSummary(condition));
    }
    return lines.join(u'\n');
}

QString effectsSummary(const Action &wizard)
{
    QStringList lines;
    for (const Effect &effect : wizard.effectList) {
        if (const auto line = wizards::effectSummary(effect); line && effect.active())
            lines.append(*line);
    }
    return lines.join(u'\n');
}

} // namespace

ActionsView::ActionsView()
    : AutomationListView("Wizards", CommunicationsController::ACTIONS_KEY,
                         CommunicationsController::ACTION_READS)
    , m_rows{{"wizardId", &Action::actionID},
             {"name", &Action::actionName},
             {"switchedOn", &Action::actionActive},
             {"conditions", conditionsSummary},
             {"effects", effectsSummary}}
{}

void ActionsView::openWizard(int index)
{
    const Action *wizard = m_rows.at(index);
    if (!wizard)
        return;
    Quenlith &app = Quenlith::Instance();
    if (isTablet()) {
        // The wizard of the item being edited: back to its editor beneath. Replaced, that editor would remove
        // a wizard that it stored only for its first item, while the new one showed it.
        if (auto *item = qobject_cast<WizardItemEditor *>(app.contentActiveView());
            item && item->wizardId() == wizard->actionID) {
            item->back();
            return;
        }
        // Another wizard's editor may lie beneath that of one of its conditions. Over the empty pane, the
        // editor has a way back to it.
        app.replaceContentView<EmptyView>();
    }
    app.pushContentView<EditActionView>(*wizard);
}

void ActionsView::switchWizard(int index, bool active)
{
    const Action *wizard = m_rows.at(index);
    if (!wizard)
        return;
    // A refused switch goes back with the list that the answer brings; one that met silence shows the
    // state that the gateway had, which it may still change.
    const QString change = QString("switched %1").arg(active ? "on" : "off");
    m_switched = Switch{wizard->actionID, active};
    const bool sent = m_switching.start(
        {SWITCH_METHOD}, QString("Switching %1 %2...").arg(wizard->actionName, active ? "on" : "off"),
        QString("The wizard %1 could not be %2, please try again.").arg(wizard->actionName, change),
        [] { CommunicationsController::Instance().getActions(true); }, [this] { m_switched.reset(); });
    if (!sent) {
        // The switch has moved by itself: only a change of its role puts it back.
        for (const bool shown : {active, !active})
            m_rows.update(index, [shown](Action &row) { row.actionActive = shown; });
        return;
    }
    m_rows.update(index,
                  [&](Action &row) { CommunicationsController::Instance().changeActionState(row, active); });
    if (!wizards::readsSingleItems())
        getActionsFromServer(true);
}

void ActionsView::deleteWizard(int index)
{
    if (!m_rows.at(index))
        return;
    const Action wizard = *m_rows.at(index);
    // The row stays until a list without it shows the deletion done.
    m_deletion.start(VelluneCommunicationEvent::ON_GET_ACTIONS_SUCCEEDED, &Action::actionID, wizard.actionID);
    CommunicationsController::Instance().remove(wizard);
    CommunicationsController::Instance().getActions(true);
    awaitListAfterRemoval();
}

void ActionsView::opened()
{
    AutomationListView::opened();
    CommunicationsController::Instance().subscribe(VelluneCommunicationEvent::ON_GET_ACTIONS_SUCCEEDED, this,
                                                   &ActionsView::checkCachedActions);
    whenConnected(*this, [this] { getActionsFromServer(); });
}

void ActionsView::getActionsFromServer(bool force)
{
    const auto cached = CommunicationsController::Instance().getActions(force);
    if (cached && !force)
        awaitList([this, cached] { checkCachedActions(*cached); });
    else
        awaitList();
}

void ActionsView::checkCachedActions(const QList<Action> &actions)
{
    // A switch that met silence shows in a later list: what was said of the silence goes.
    if (m_switched && !m_switching.isActive()) {
        const auto switched = std::ranges::find(actions, m_switched->wizard, &Action::actionID);
        if (switched != actions.end() && switched->actionActive == m_switched->active) {
            m_switched.reset();
            AwaitedAnswer::withdraw();
        }
    }
    m_lastList = actions;
    listArrived();
    waitForDevices();
}

// The summaries need the devices.
void ActionsView::waitForDevices()
{
    auto &communications = CommunicationsController::Instance();
    if (communications.getDevicesCount() > 0 || communications.getDevices())
        return;
    strip()->showBusy("Loading Devices...");
    m_deviceWait.start(CommunicationsController::DEVICE_READS,
                       [this](const char *outcome) { strip()->showAlert(outcome); });
    communications.subscribe(VelluneCommunicationEvent::ON_GET_DEVICES_SUCCEEDED, this, [this] {
        m_deviceWait.finish();
        getActionsFromServer();
    });
}

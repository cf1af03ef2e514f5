#include "ui/views/actions/EditActionView.h"

#include "shared/controllers/CommunicationsController.h"
#include "ui/Quenlith.h"
#include "ui/views/SaveChecks.h"
#include "ui/views/WhenConnected.h"
#include "ui/views/actions/Wizards.h"
#include "ui/views/actions/conditions/EditConditionView.h"
#include "ui/views/actions/effects/EditEffectView.h"

namespace {

constexpr Milliseconds LOADING_TIME = 1000ms;

QList<Action> cachedWizards()
{
    return CommunicationsController::Instance().getActions().value_or(QList<Action>());
}

Action newWizard()
{
    return {
        .actionID = UNSAVED_ID, .actionName = wizards::newWizardName(cachedWizards()), .actionActive = true};
}

} // namespace

EditActionView::EditActionView(const std::optional<Action> &wizard)
    : EditorView({}, "Do you want to save changes made to this action?")
    , m_opened(wizard ? *wizard : newWizard())
    , m_wizard(m_opened)
{
    setTitle("Wizard: " + m_wizard.actionName);
    // Built anew, it would show the wizard as it was first opened while the next list is being read.
    setKeptWhenCovered(true);

    for (const WizardItemList *list : std::initializer_list<WizardItemList *>{&m_conditions, &m_effects}) {
        connect(list, &WizardItemList::removed, this, [this] {
            CommunicationsController::Instance().getActions(true);
            waitForList();
        });
    }
}

EditActionView::~EditActionView()
{
    if (CommunicationsController::hasInstance() && Quenlith::hasInstance())
        dropUnkept();
}

void EditActionView::save()
{
    if (!SaveChecks::isName(m_name->text(), "wizard"))
        return;
    if (!validName()) {
        MessagePopup::show("Warning", "This name is already in use, please write a different one");
        return;
    }
    // A new wizard is stored although nothing was changed in it.
    if (!isNew() && !isChanged() && m_wizard == m_opened) {
        leave();
        return;
    }
    if (m_answer.isActive())
        return;
    if (!SaveChecks::isConnected()) {
        m_pendingItem.reset();
        return;
    }
    store();
}

void EditActionView::leave()
{
    if (isTablet())
        Quenlith::Instance().replaceContentView<EmptyView>();
    else
        close();
}

void EditActionView::opened()
{
    CommunicationsController::Instance().subscribe(VelluneCommunicationEvent::ON_GET_ACTIONS_SUCCEEDED, this,
                                                   &EditActionView::fillLists);
    uncovered();
    whenConnected(*this, [this] { waitForDevices(); });
}

// The name the user typed stays; an untouched one follows the gateway's wizard, which its items' editors
// or another app may have changed meanwhile.
void EditActionView::uncovered()
{
    m_conditions.cancelReordering();
    fillLists();
    m_name->report(m_wizard.actionName);
    dropAbandoned();
    if (CommunicationsController::Instance().GettingActions())
        waitForList();
}

void EditActionView::openNewItem(Item item, const Action &wizard)
{
    if (item == Item::Condition)
        Quenlith::Instance().pushContentView<EditConditionView>(wizard);
    else
        Quenlith::Instance().pushContentView<EditEffectView>(wizard);
}

bool EditActionView::validName() const
{
    return !m_name->isEdited()
           || std::ranges::count(cachedWizards(), m_name->text(), &Action::actionName) == 0;
}

void EditActionView::addItem(Item item)
{
    if (!isNew()) {
        openNewItem(item, m_wizard);
        return;
    }
    m_pendingItem = item;
    save();
}

// The editor stays, with its edits, until a wizard list shows what the gateway made of the save.
void EditActionView::store()
{
    auto &communications = CommunicationsController::Instance();
    Action sent = m_wizard;
    if (m_name->isEdited())
        sent.actionName = SaveChecks::storedName(m_name->text());
    QList<int> known;
    for (const Action &wizard : cachedWizards())
        known.append(wizard.actionID);
    const auto findSaved = [sent, known](const QList<Action> &wizards) -> std::optional<Action> {
        const auto found = std::ranges::find_if(wizards, [&](const Action &wizard) {
            const bool same = sent.actionID == UNSAVED_ID ? !known.contains(wizard.actionID)
                                                          : wizard.actionID == sent.actionID;
            return same && wizard.actionName == sent.actionName;
        });
        return found == wizards.end() ? std::nullopt : std::optional(*found);
    };
    const auto accepted = [this, findSaved, typed = m_name->text()](const QList<Action> &wizards) {
        const std::optional<Action> saved = findSaved(wizards);
        if (!saved)
            return;
        const bool wasNew = isNew();
        m_wizard = *saved;
        // Saved as it is, the wizard is the user's even without an item; stored for an item, it is not yet.
        m_awaitsFirstItem = false;
        m_unkept = m_pendingItem ? m_unkept || wasNew : false;
        // What the user changed after a silence stays, as a change, and the item waits for the next save.
        m_name->report(SaveChecks::storedName(typed) == saved->actionName ? typed : saved->actionName);
        if (m_name->isEdited())
            return;
        const std::optional<Item> pending = std::exchange(m_pendingItem, std::nullopt);
        if (!pending) {
            leave();
            return;
        }
        // The item's editor comes back to this one.
        setTitle("Wizard: " + saved->actionName);
        m_awaitsFirstItem = wasNew && isEmpty();
        openNewItem(*pending, *saved);
    };
    m_answer.start(
        {"Action_AddAction", "Action_SetActionName"}, VelluneCommunicationEvent::ON_GET_ACTIONS_SUCCEEDED,
        [findSaved](const QList<Action> &wizards) { return findSaved(wizards).has_value(); },
        "The wizard could not be saved, please try again.", accepted,
        [] { CommunicationsController::Instance().getActions(true); });
    communications.saveOrUpdate(sent);
    if (isNew() || !wizards::readsSingleItems())
        communications.getActions(true);
}

void EditActionView::dropAbandoned()
{
    if (!std::exchange(m_awaitsFirstItem, false) || !isEmpty())
        return;
    dropUnkept();
    m_wizard.actionID = UNSAVED_ID;
    // New again, with the name that the user gave it.
    const QString name = m_name->text();
    m_name->reset(m_opened.actionName);
    m_name->edit(name);
}

void EditActionView::dropUnkept()
{
    if (std::exchange(m_unkept, false) && !isNew())
        removeAbandoned(m_wizard);
}

// Nothing is said of a removal that the user didn't ask for, unless it leaves the empty wizard on the
// gateway. Its wait outlives the editor, which the user is leaving.
void EditActionView::removeAbandoned(const Action &wizard)
{
    const bool empty = wizard.conditionList.isEmpty() && wizard.effectList.isEmpty();
    const QString left = QString("The %1wizard \"%2\" was left on the gateway. Please delete it from the "
                                 "list of wizards.")
                             .arg(empty ? "empty " : "", wizard.actionName);
    auto &communications = CommunicationsController::Instance();
    if (!communications.IsConnected()) {
        MessagePopup::show("Not connected", left);
        return;
    }
    static constexpr char WAIT_NAME[] = "abandonedWizardRemoval";
    Quenlith &app = Quenlith::Instance();
    auto *wait = app.findChild<AwaitedAnswer *>(WAIT_NAME, Qt::FindDirectChildrenOnly);
    if (!wait) {
        wait = new AwaitedAnswer(&app);
        wait->setObjectName(WAIT_NAME);
    }
    wait->start({"Action_RemoveAction"},
                {.accepted = [] {},
                 .refused = [left] { MessagePopup::show("Error", left); },
                 .silent = [] { MessagePopup::show(AwaitedAnswer::TITLE, AwaitedAnswer::text("removal")); },
                 .reread = [] { CommunicationsController::Instance().getActions(true); }});
    communications.remove(wizard);
}

void EditActionView::fillLists()
{
    const QList<Action> cached = cachedWizards();
    if (const auto found = std::ranges::find(cached, m_wizard.actionID, &Action::actionID);
        found != cached.end())
        m_wizard = *found;
    m_listWait.finish();
    m_conditions.fill();
    m_effects.fill();
}

// The summaries need the devices.
void EditActionView::waitForDevices()
{
    auto &communications = CommunicationsController::Instance();
    communications.subscribe(VelluneCommunicationEvent::ON_GET_DEVICES_SUCCEEDED, this,
                             &EditActionView::fillLists);
    communications.subscribe(VelluneCommunicationEvent::ON_NEW_NODE_ADDED, this, &EditActionView::fillLists);
    communications.getDevices();
}

void EditActionView::waitForList()
{
    m_conditions.setEnabled(false);
    m_effects.setEnabled(false);
    strip()->Label("Loading...");
    strip()->show(true, LOADING_TIME);
    limitWait();
}

void EditActionView::limitWait()
{
    m_listWait.start(CommunicationsController::ACTION_READS, [this](const char *outcome) {
        m_conditions.fill();
        m_effects.fill();
        strip()->showAlert(outcome);
    });
}

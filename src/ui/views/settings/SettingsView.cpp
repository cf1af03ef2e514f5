#include "ui/views/settings/SettingsView.h"

#include "shared/controllers/CacheManager.h"
#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/PersistenceController.h"
#include "ui/Quenlith.h"
#include "ui/views/Destinations.h"
#include "ui/views/settings/ConnectionProgress.h"
#include "ui/views/settings/EditSettingsView.h"

namespace {

constexpr Milliseconds RECONNECT_DELAY = 1000ms;
constexpr Milliseconds REFILL_DELAY = 300ms;
constexpr Milliseconds SETTLE_CHECK_PERIOD = 100ms;
constexpr auto WRONG_PASSWORD = "Incorrect password, please check your password and try again.";

CommunicationsController &controller()
{
    return CommunicationsController::Instance();
}

PersistenceController &store()
{
    return PersistenceController::Instance();
}

EditSettingsView *shownEditor()
{
    return qobject_cast<EditSettingsView *>(Quenlith::Instance().contentActiveView());
}

bool isOnline(const Connection &connection)
{
    return connection.DefaultConnection && controller().IsConnected();
}

QString detailOf(const Connection &connection)
{
    if (connection.DefaultConnection && !isOnline(connection) && controller().standingRefusal())
        return "Offline, the gateway refused the password";
    if (connection.DefaultConnection)
        return isOnline(connection) ? "Online" : "Offline";
    const QString local = connection.LocalHostName.value_or(QString());
    return local.isEmpty() ? connection.Hostname.value_or(QString()) : local;
}

} // namespace

SettingsView::SettingsView()
    : View("My Gateways")
    , m_servers{{"connectionId", &Connection::ConnectionID},
                {"name", &Connection::ConnectionName},
                {"summary", detailOf},
                {"isDefault", &Connection::DefaultConnection},
                {"online", isOnline}}
{}

SettingsView *SettingsView::onMenuPane()
{
    return qobject_cast<SettingsView *>(Quenlith::Instance().menuActiveView());
}

bool SettingsView::isLogged()
{
    return controller().UserLoggedIn() && !controller().UserLoggedOut();
}

void SettingsView::updateList(bool connectToDefault)
{
    if (const auto visit = returnedObject<EditSettingsView::Visit>()) {
        connectToDefault = !visit->disabled_server;
        m_popToAreas = true;
    }
    fillList();

    if (store().loadActiveConnections().isEmpty()) {
        m_switching = false;
    } else if (connectToDefault && !controller().IsConnected()) {
        awaitOutcome();
        if (const std::optional<QString> refusal = controller().standingRefusal())
            showInStrip({CommunicationState::ON_AUTHETICATIONERROR, *refusal});
        // Also after this view has gone, but neither at the cost of a connection that has been made meanwhile
        // nor to have the same password refused again.
        callLater(RECONNECT_DELAY, &Quenlith::Instance(), [] {
            if (!controller().IsConnected() && !controller().standingRefusal())
                controller().connectToAvailableConnections(true);
        });
    }
    m_popToAreas |= connectToDefault && m_servers.count() > 0;
    emit changed();
}

void SettingsView::fillList()
{
    m_servers.setRows(store().loadConnections());
}

int SettingsView::editedId() const
{
    return shownEditor() ? shownEditor()->connectionId() : 0;
}

void SettingsView::back()
{
    const bool unsecured = controller().CachedPIN() == CommunicationsController::QWEY_YTE
                           || controller().RecoverEmail() == QString();
    if (isTablet() && unsecured) {
        MessagePopup::show("Security Settings Error",
                           "Please make sure your security settings are saved correctly.");
        return;
    }
    if (!controller().IsConnected())
        Quenlith::Instance().gatewayListDismissed = true;
    Quenlith::Instance().popToHome();
}

void SettingsView::switchTo(int connectionId)
{
    Quenlith::Instance().leaveChanges([view = QPointer(this), connectionId] {
        if (view)
            view->connectOnceSettled(connectionId, Clock::elapsed() + BoundedWait::LIMIT);
    });
}

// The saves of the editors just left may still be queued, and closing the link would drop them.
void SettingsView::connectOnceSettled(int connectionId, Milliseconds deadline)
{
    if (controller().requestsSettled() || Clock::elapsed() >= deadline) {
        connectTo(connectionId);
        return;
    }
    strip()->showBusy("Saving...");
    m_settling.startOnce(SETTLE_CHECK_PERIOD,
                         [this, connectionId, deadline] { connectOnceSettled(connectionId, deadline); });
}

void SettingsView::connectTo(int connectionId)
{
    if (!store().updateConnection(connectionId,
                                  [](Connection &stored) { stored.DefaultConnection = true; })) {
        MessagePopup::show("Error", "Error saving data, please try again!");
        return;
    }
    m_popToAreas = true;
    CacheManager::Instance().clearAll();
    controller().closeConnection();
    awaitOutcome();
    controller().connectToAvailableConnections(true);

    strip()->showBusy("Connecting...");
    m_switching = true;
    fillList();
    emit changed();
}

void SettingsView::edit(int connectionId)
{
    const std::optional<Connection> connection = store().findConnection(connectionId);
    if (!connection)
        return;
    strip()->hide();
    if (isTablet())
        Quenlith::Instance().replaceContentView<EditSettingsView>(*connection);
    else
        Quenlith::Instance().pushContentView<EditSettingsView>(*connection);
}

void SettingsView::remove(int connectionId)
{
    MessagePopup::showBusy("Delete Gateway", "Deleting...");
    const std::optional<Connection> connection = store().findConnection(connectionId);
    if (!connection || !store().deleteServerConnection(*connection)) {
        MessagePopup::finishBusy("Error", "Error deleting Gateway, please try again.");
        return;
    }

    if (isLogged())
        controller().CloudUnlinkGateway(*connection);
    callLater(REFILL_DELAY, this, [this] { fillList(); });
    MessagePopup::finishBusy("Delete Gateway", "Gateway deleted.");
    if (isTablet())
        Quenlith::Instance().replaceContentView<EmptyView>();
}

void SettingsView::add()
{
    strip()->hide();
    Quenlith::Instance().pushContentView<EditSettingsView>(Connection());
}

void SettingsView::discover()
{
    Quenlith::Instance().pushContentView(destinations::discovery());
}

void SettingsView::openAccount()
{
    if (isTablet())
        Quenlith::Instance().replaceContentView<EmptyView>();
    Quenlith::Instance().pushOverHome(destinations::account());
}

void SettingsView::opened()
{
    controller().subscribe(VelluneCommunicationEvent::BACK_BUTTON, this, &SettingsView::onBackKey,
                           {.priority = 1});
    controller().subscribe(VelluneCommunicationEvent::ON_COMMUNICATION_STATE_CHANGE, this,
                           &SettingsView::fillList);
    controller().subscribe(VelluneCommunicationEvent::CONNECTED_CHANGED, this, &SettingsView::fillList);
    if (Navigator *content = Quenlith::Instance().ContentViewNavigator(); content != navigator())
        connect(content, &Navigator::activeViewChanged, this, &SettingsView::changed);
    updateList();
}

// The editor beside the list hears the key too, and going home would take its question away.
void SettingsView::onBackKey()
{
    if (!shownEditor() || !shownEditor()->isChanged())
        back();
}

void SettingsView::awaitOutcome()
{
    if (!m_outcome)
        m_outcome.emplace(std::bind_front(&SettingsView::onStateChange, this));
}

void SettingsView::onStateChange(const CommunicationStateChange &change)
{
    using enum CommunicationState;
    if (change.State == ON_CONNECTIONSUCCESS || change.State == ON_SERVER_READY)
        return;

    showInStrip(change);
    m_switching = false;
    emit changed();

    if (change.State == ON_AUTHENTICATIONSUCCESS && m_popToAreas)
        Quenlith::Instance().popToHome();
}

void SettingsView::showInStrip(const CommunicationStateChange &change)
{
    if (shownEditor())
        strip()->hide();
    else if (change.State == CommunicationState::ON_AUTHENTICATIONSUCCESS)
        strip()->showNotice("Authentication successful.", 0ms);
    else
        showConnectionProgress(*strip(), change, change.Data.isEmpty() ? WRONG_PASSWORD : change.Data);
}

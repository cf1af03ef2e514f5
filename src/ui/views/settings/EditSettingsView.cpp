/*
 * Edits one gateway connection, tries it and stores it. The fields hold the entries, while
 * m_connection holds the record as it was when the view opened, apart from the user's address and
 * the local flag; record() joins the two for store(). Saving goes through save() to store().
 * Connecting goes through connectToGateway(), which starts a trial and stores the form at once;
 * the trial's outcome comes later to onTrialState(), which saves on success and tries again after
 * the first connection error.
 */
#include "ui/views/settings/EditSettingsView.h"

#include "platform/Digest.h"
#include "platform/Numbers.h"
#include "shared/Settings.h"
#include "shared/controllers/CacheManager.h"
#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/PersistenceController.h"
#include "ui/Quenlith.h"
#include "ui/views/SaveChecks.h"
#include "ui/views/settings/ConnectionProgress.h"
#include "ui/views/settings/FTPImageSync.h"
#include "ui/views/settings/InfoView.h"
#include "ui/views/settings/LocationSettingsView.h"
#include "ui/views/settings/NetworkSettingsView.h"
#include "ui/views/settings/SecuritySettingsView.h"
#include "ui/views/settings/SettingsView.h"
#include "utils/Validator.h"

#include <QScopedValueRollback>

namespace {

constexpr int DEFAULT_PORT = 50333;
constexpr QLatin1StringView NAME_STEM("My Gateway ");
// Also a mark: hasPublicPort() looks for this prompt to tell a port that was never set from one
// that was cleared.
constexpr auto NO_PORT = "Port not configured";
constexpr auto MISSING_FIELDS = "Please fill all the fields";
constexpr Milliseconds UNCHANGED_NOTICE_TIME = 1000ms;
constexpr Milliseconds RETRY_DELAY = 1000ms;

CommunicationsController &controller()
{
    return CommunicationsController::Instance();
}

// The record as it is in the store now, which may have changed since the view opened. A connection
// that isn't stored yet comes back as given.
Connection asStored(const Connection &connection)
{
    return PersistenceController::Instance().findConnection(connection.ConnectionID).value_or(connection);
}

bool isFilled(const FormField *field)
{
    return !field->text().isEmpty();
}

/// 0 for an empty field; none for a text that is no number.
std::optional<int> portIn(const FormField *field)
{
    // A number too large for int, such as 3000000000, gives none as well.
    const std::optional<qint64> port = isFilled(field) ? leadingInteger(field->text()) : 0;
    return port && std::in_range<int>(*port) ? std::optional(int(*port)) : std::nullopt;
}

void showPort(FormField *field, std::optional<int> port)
{
    // 50333 is shown as it is, 0 as an empty field that says the port is not configured, and none
    // as an empty field without a prompt.
    field->reset(port.value_or(0) == 0 ? QString() : QString::number(*port));
    field->setPrompt(port == 0 ? NO_PORT : "");
}

} // namespace

EditSettingsView::EditSettingsView(const Connection &connection)
    : m_connection(asStored(connection))
{
    fillForm();
    for (FormField *field : {m_name, m_publicHost, m_publicPort, m_localHost, m_localPort, m_password})
        connect(field, &FormField::userEdited, this, &EditSettingsView::changed);
    for (FormField *field : {m_publicHost, m_publicPort, m_password})
        connect(field, &FormField::userEdited, this, &EditSettingsView::noteUserAddress);
}

QString EditSettingsView::defaultName(const QList<Connection> &servers)
{
    // My Gateway 2 and My Gateway 5 give My Gateway 6; the gap is not filled. Names without the
    // stem or a number count as 0, and numbers beyond 32 bits are passed over, which keeps the sum
    // in range.
    qint64 highest = 0;
    for (const Connection &server : servers) {
        const double number = wholeNumber(server.ConnectionName.section(NAME_STEM, 1)).value_or(0);
        if (number > double(highest) && number <= std::numeric_limits<quint32>::max())
            highest = qint64(number);
    }
    return NAME_STEM + QString::number(highest + 1);
}

bool EditSettingsView::isChanged() const
{
    const std::array texts{m_name, m_publicHost, m_publicPort, m_localHost, m_localPort};
    // A stored password is never shown: one typed anew is a change only if it is another.
    return std::ranges::any_of(texts, &FormField::isEdited)
           || (m_password->isEdited() && (isNew() || digest() != m_connection.Password));
}

bool EditSettingsView::isDefault() const
{
    // Once the user has connected or disconnected here, that decides; before that, the stored
    // record does.
    return m_default.value_or(asStored(m_connection).DefaultConnection);
}

bool EditSettingsView::isOnline() const
{
    return isDefault() && controller().IsConnected();
}

void EditSettingsView::back()
{
    if (isChanged()) {
        leave({});
    } else if (controller().IsConnected()) {
        Quenlith::Instance().popToHome();
    } else {
        close();
    }
}

void EditSettingsView::depart()
{
    // Marks the time in which an answer is carried out. The rollback resets the mark on every way
    // out, an early return included.
    const auto answering = [this](void (EditSettingsView::*answer)()) {
        return [this, answer] {
            const QScopedValueRollback rollback(m_answering, true);
            (this->*answer)();
        };
    };
    // The popup goes first, since saving may show an error in a popup, which a later close would
    // take away.
    const auto yes = [save = answering(&EditSettingsView::saveAndLeave)] {
        MessagePopup::close();
        save();
    };
    MessagePopup::show(
        "Unsaved changes", "Changes have been made.  Save changes?", MessagePopup::YES_NO_TYPE, this,
        {.onOK = yes, .onNo = answering(&EditSettingsView::close), .onDismissed = [this] { stay(); }});
}

bool EditSettingsView::save()
{
    if (isSavable())
        return store(Cause::Save);
    // Nothing was stored, so the answer is false and saveAndLeave() doesn't leave.
    strip()->show(false, UNCHANGED_NOTICE_TIME);
    return false;
}

void EditSettingsView::toggleConnection()
{
    // Cleared for both directions; disconnectFromGateway() sets it again.
    m_visit.disabled_server = false;
    m_connection.LocalConnectionActive = !m_lastTrialPublic;
    if (isOnline())
        disconnectFromGateway();
    else
        connectToGateway();
    emit changed();
}

void EditSettingsView::recoverPassword()
{
    if (isDefault())
        m_recovery.start();
}

void EditSettingsView::openSecurity()
{
    if (controller().IsConnected())
        PinRequestPopup::guard(this, [] { Quenlith::Instance().pushContentView<SecuritySettingsView>(); });
}

void EditSettingsView::openLocation()
{
    if (controller().IsConnected())
        Quenlith::Instance().pushContentView<LocationSettingsView>();
}

void EditSettingsView::openNetwork()
{
    if (controller().IsConnected())
        Quenlith::Instance().pushContentView<NetworkSettingsView>();
}

void EditSettingsView::openInfo()
{
    Quenlith::Instance().pushContentView<InfoView>();
}

void EditSettingsView::ftp_server_image_clickHandler()
{
    Quenlith::Instance().pushContentView<FTPImageSync>(m_connection);
}

void EditSettingsView::opened()
{
    controller().subscribe(VelluneCommunicationEvent::BACK_BUTTON, this, &EditSettingsView::back);
    controller().subscribe(VelluneCommunicationEvent::ON_COMMUNICATION_STATE_CHANGE, this,
                           &EditSettingsView::onLinkChange);
    controller().subscribe(VelluneCommunicationEvent::CONNECTED_CHANGED, this, &EditSettingsView::changed);
}

// Until the form is tried, the strip of the default gateway's editor tells how the app is finding it.
void EditSettingsView::onLinkChange(const CommunicationStateChange &change)
{
    emit changed();
    if (m_tried || !asStored(m_connection).DefaultConnection)
        return;
    showConnectionProgress(*strip(), change);
    if (change.State == CommunicationState::ON_AUTHENTICATIONSUCCESS)
        strip()->hide();
}

bool EditSettingsView::hasPublicPort() const
{
    // An empty port is accepted while the prompt says that it was never set, as for a stored
    // connection with port 0. A new connection starts with 50333 and no such prompt, so clearing
    // its port makes it missing.
    return isFilled(m_publicPort) || m_publicPort->prompt() == NO_PORT;
}

// The gateway may have accepted a new password since the view opened.
QString EditSettingsView::digest() const
{
    // An empty field stands for the password already stored, which is a digest itself and must not
    // be hashed again.
    return isFilled(m_password) ? sha1Text(m_password->text()) : asStored(m_connection).Password;
}

Connection EditSettingsView::record() const
{
    // A record without an owner goes to the user who is logged in. CloudData() is dereferenced
    // below under this condition, which includes the login.
    const bool takesOwner = SettingsView::isLogged() && m_connection.UserID.value_or(QString()).isEmpty();
    return {
        .ConnectionID = isNew() ? PersistenceController::Instance().NextConnectionID() : connectionId(),
        .ConnectionCloudID = asStored(m_connection).ConnectionCloudID,
        .ConnectionName = m_name->text(),
        .Hostname = m_publicHost->text(),
        .Port = portIn(m_publicPort),
        .Password = digest(),
        .DefaultConnection = isDefault(),
        .LocalHostName = m_localHost->text(),
        .LocalPort = portIn(m_localPort),
        .HID = m_connection.HID,
        .Timestamp = m_connection.Timestamp,
        .UserID = takesOwner ? controller().CloudData()->user_id : m_connection.UserID,
        .Reachable = m_reachable,
        .UserHost = m_connection.UserHost,
        .UserPort = m_connection.UserPort,
        .LocalConnectionActive = m_connection.LocalConnectionActive,
        // A connection that logging out gives back keeps the name that the user gives it here.
        .OwnName = m_connection.OwnName && m_name->isEdited() ? m_name->text() : m_connection.OwnName,
    };
}

void EditSettingsView::fillForm()
{
    if (isNew()) {
        setTitle("My Gateway");
        m_name->reset(defaultName(PersistenceController::Instance().loadConnections()));
        showPort(m_publicPort, DEFAULT_PORT);
        showPort(m_localPort, DEFAULT_PORT);
        m_password->reset(Settings::Instance().defaultGatewayPassword());
        m_password->setPrompt("Enter Password");
        return;
    }
    setTitle(m_connection.ConnectionName);
    m_name->reset(m_connection.ConnectionName);
    m_publicHost->reset(m_connection.Hostname.value_or(QString()));
    // A missing public port is treated as 0 and gets the prompt that hasPublicPort() accepts; a
    // missing local port stays none and shows no prompt.
    showPort(m_publicPort, m_connection.Port.value_or(0));
    m_localHost->reset(m_connection.LocalHostName.value_or(QString()));
    showPort(m_localPort, m_connection.LocalPort);
    m_password->setPrompt("Encrypted Saved Password");
}

// An empty address or port is one that the connection doesn't use. The password is only sent as its
// digest, as the gateway computes it from its own, however it was set there: it is not checked here.
bool EditSettingsView::checkEntries() const
{
    const auto isHostOrNone = [](const FormField *field, const QString &label) {
        return !isFilled(field) || SaveChecks::isHost(field->text(), label);
    };
    const auto isPortOrNone = [](const FormField *field, const QString &label) {
        return !isFilled(field) || SaveChecks::isPort(field->text(), label);
    };
    // Stops at the first entry that fails, so later fields aren't checked until it is put right.
    return isHostOrNone(m_localHost, "Local address") && isPortOrNone(m_localPort, "Local port")
           && isHostOrNone(m_publicHost, "Public address") && isPortOrNone(m_publicPort, "Public port");
}

void EditSettingsView::noteUserAddress()
{
    m_connection.UserHost = m_publicHost->text();
    m_connection.UserPort = portIn(m_publicPort).value_or(0);
}

bool EditSettingsView::store(Cause cause)
{
    // The public port is asked for even if the local address alone is filled in; the prompt lets
    // an unset one pass.
    const bool hasAddress = (isFilled(m_publicHost) || isFilled(m_localHost)) && hasPublicPort();
    // An address may be missing when connecting or once a trial was made; a name and a password
    // are needed in each case.
    if (!isFilled(m_name) || !hasPassword() || !(hasAddress || cause == Cause::Connect || m_tried)) {
        MessagePopup::show("Error", MISSING_FIELDS);
        return false;
    }
    if (!checkEntries())
        return false;

    PersistenceController &persistence = PersistenceController::Instance();
    // Read back by the id that saving returned, so that what goes to the cloud is the stored
    // record and a failed save shows as none.
    const std::optional<Connection> stored =
        persistence.findConnection(persistence.saveServerConnection(record(), true));
    if (!stored) {
        MessagePopup::show("Error", "Error saving data, please try again!");
        return false;
    }

    if (SettingsView::isLogged())
        controller().CloudSyncConnections({*stored});
    if (!isOnline())
        controller().connectToAvailableConnections();
    leaveAfterSave(cause);
    return true;
}

void EditSettingsView::leaveAfterSave(Cause cause)
{
    Quenlith &app = Quenlith::Instance();
    // On a tablet the content pane is emptied and the list in the menu pane refreshed; without
    // that list the app goes home. Elsewhere the view closes.
    if (!isTablet()) {
        close();
    } else if (SettingsView *list = SettingsView::onMenuPane()) {
        app.replaceContentView<EmptyView>();
        list->updateList(cause != Cause::Connect);
    } else {
        app.popToHome();
    }
}

void EditSettingsView::saveAndLeave()
{
    if (!save())
        return;
    if (controller().IsConnected())
        Quenlith::Instance().popToHome();
    else
        Quenlith::Instance().popContentView();
}

void EditSettingsView::connectToGateway()
{
    // One valid address is enough here; what the other field holds is left to checkEntries().
    const bool hasHost = Validator::validateIPAddress(m_publicHost->text())
                         || Validator::validateIPAddress(m_localHost->text());
    if (!isFilled(m_name) || !hasPassword() || !((hasHost && hasPublicPort()) || m_tried)) {
        MessagePopup::show(
            "Error", "Please make sure the IP Address, Port and Password fields are entered correctly.");
        return;
    }
    if (!checkEntries())
        return;

    // A refused form leaves the link as it was.
    if (controller().IsConnected())
        controller().closeConnection();
    startTrial();
    CacheManager::Instance().clearAll();
    // Set ahead of store(), whose record() takes the default flag from it.
    m_default = true;
    if (store(Cause::Connect))
        Quenlith::Instance().popToHome();
}

void EditSettingsView::disconnectFromGateway()
{
    controller().closeConnection();
    // Kept in the view: the stored record doesn't change until the form is saved.
    m_default = false;
    m_visit.disabled_server = true;
}

void EditSettingsView::startTrial()
{
    const bool hasAddress = (isFilled(m_publicHost) && isFilled(m_publicPort))
                            || (isFilled(m_localHost) && isFilled(m_localPort));
    if (!isFilled(m_name) || !hasAddress || !hasPassword()) {
        MessagePopup::show("Error", MISSING_FIELDS);
        return;
    }

    // m_tried stays set from here on, which keeps onLinkChange() off the strip and loosens the
    // checks on the address, while m_trying ends with the next state change.
    m_tried = m_trying = true;
    // With both addresses filled in, the first trial goes to the local one and the repeat to the
    // public one. Without a local host, or with its port empty or 0, the first already goes to the
    // public one.
    m_lastTrialPublic = !isFilled(m_localHost) || portIn(m_localPort) == 0 || m_trialFailedOnce;
    strip()->showBusy("Attempting connection...");
    controller().subscribe(VelluneCommunicationEvent::ON_COMMUNICATION_STATE_CHANGE, this,
                           &EditSettingsView::onTrialState, {.priority = 10});
    controller().connect((m_lastTrialPublic ? m_publicHost : m_localHost)->text(),
                         portIn(m_lastTrialPublic ? m_publicPort : m_localPort).value_or(0), digest(),
                         m_connection.CommunicationTime, m_connection.HID);
    emit changed();
}

void EditSettingsView::onTrialState(const CommunicationStateChange &change)
{
    using enum CommunicationState;
    m_trying = false;
    m_reachable = controller().IsConnected();
    if (change.State == ON_AUTHENTICATIONSUCCESS) {
        strip()->showNotice("Authentication successful.", 0ms);
        save();
    } else if (change.State == ON_CONNECTIONERROR && !std::exchange(m_trialFailedOnce, true)) {
        // Reached once, as the exchange sets the flag: the repeat comes a second later, and a
        // further connection error is shown on the strip instead.
        m_retry.startOnce(RETRY_DELAY, [this] {
            strip()->hide();
            startTrial();
        });
    } else {
        showConnectionProgress(*strip(), change);
    }
}

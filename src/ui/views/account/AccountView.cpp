/*
 * Moves the account screen between its login, profile, recovery and logged-in states through
 * setState, while the cloud's answers come back later through awaitCloudAnswer. The session check
 * is owned by the view; login, save, import and logout are owned by the app, so their handlers can
 * run without a view and test a QPointer before they touch one. A successful login leads into the
 * gateway import, and an acknowledged registration leads into a login. Handlers are subscribed per
 * event and owner, so a second wait on the same pair displaces the first.
 */
#include "ui/views/account/AccountView.h"

#include "shared/controllers/cloud/CloudRequests.h"
#include "ui/Quenlith.h"
#include "ui/views/Destinations.h"
#include "ui/views/HomeView.h"
#include "ui/views/account/AccountGateways.h"
#include "ui/views/account/CloudAnswer.h"
#include "ui/views/settings/EditSettingsView.h"
#include "ui/views/settings/SettingsView.h"

namespace {

using Events = VelluneCommunicationEvent;

CommunicationsController &controller()
{
    return CommunicationsController::Instance();
}

CloudAccountData account()
{
    // Without account data this yields a default object, so callers can read its fields without
    // testing for an account.
    return controller().CloudData().value_or(CloudAccountData());
}

void showImportError()
{
    MessagePopup::show("Error",
                       "There was an error while trying to synchronize your Gateways, please try again");
}

void finishImport(CloudAccountPopup::State withoutGateways)
{
    const auto stored = storeAccountGateways();
    // The sync counts are tested before the remote count: 0 remote gateways with 2 synced locally
    // is still a success. With 0 remote and nothing synced, the popup for an account without
    // gateways takes over. With 3 remote and nothing synced, or with no list at all, the error is
    // shown.
    if (stored && stored->synced_connections + stored->local_synced_connections > 0) {
        MessagePopup::finishBusy("Synchronization complete", "Your Gateways were successfully synchronized");
        showSavedGateways();
    } else if (stored && stored->remote_connections_count == 0) {
        MessagePopup::close();
        CloudAccountPopup::show(withoutGateways);
    } else {
        showImportError();
    }
}

void startImport(CloudAccountPopup::State withoutGateways)
{
    MessagePopup::showBusy("Synchronizing Gateways...",
                           "Please wait a minute while the Gateways are synchronized");
    // The app owns this wait, so the import ends its busy message even if the view is closed. The
    // rereading after a discovery is saved to the account uses the same events and owner, so
    // whichever of the two starts later takes over the answer.
    awaitCloudAnswer(&Quenlith::Instance(), Events::IMPORTED_CONNECTIONS_DATA_ARRIVED,
                     Events::IMPORT_CONNECTIONS_ERROR, std::bind_front(finishImport, withoutGateways),
                     [](const QString &) { showImportError(); });
    controller().CloudRequestGateways();
}

void finishLogout()
{
    PersistenceController::Instance().saveEncrypted(PersistenceController::CLOUD_USERNAME, std::nullopt);
    PersistenceController::Instance().saveEncrypted(PersistenceController::CLOUD_PASS, std::nullopt);
    Quenlith::Instance().popToHome();
    // A tablet's home screen may have been on show all along, with the areas of the account's gateway.
    Quenlith::Instance().replaceMenuView<HomeView>();
}

} // namespace

AccountView::AccountView()
    : View("Your Account")
{
    // recoverPassword() has no result to act on; the return to the login form after the mail was
    // sent comes through this signal.
    connect(&m_forms, &AccountForms::recoveryMailSent, this, [this] { setState(Default); });
}

QString AccountView::loggedText() const
{
    return "Logged in as: " + account().user_name;
}

QString AccountView::accountEmail() const
{
    return account().email;
}

void AccountView::back()
{
    if (isTablet())
        Quenlith::Instance().replaceContentView<EmptyView>();
    close();
}

void AccountView::checkUser()
{
    // Logged out and logged in don't cover every case: when neither holds, the session is
    // undecided and the request below has to settle it.
    if (controller().UserLoggedOut())
        return;
    if (controller().UserLoggedIn()) {
        setState(Logged);
        return;
    }

    setState(Checking);
    awaitCloudAnswer(
        this, Events::LOGIN_SUCCESSFUL, Events::LOGIN_ERROR, [this] { endWaitIn(Logged); },
        [this](const QString &message) {
            // The state changes before the alert is shown, because leaving Checking makes setState
            // hide the strip, and the alert with it.
            endWaitIn(Default);
            // A session or a remembered login that the cloud doesn't take leaves the form to the user,
            // who typed nothing; its silence, or why it can't be asked, is worth telling.
            if (CloudReply::isUnanswered(message))
                strip()->showAlert(message, 0ms);
        });
    controller().refreshSession();
    // After the request, whose limit is to run out first and end the wait quietly.
    beginWait(
        "Checking user info...", [this] { setState(Default); }, BoundedWait::REQUEST_LIMIT);
}

void AccountView::logIn()
{
    if (!m_forms.logIn())
        return;
    beginWait("Logging in...", {}, BoundedWait::REQUEST_LIMIT);
    awaitLogin(this, false);
}

void AccountView::awaitLogin(const Self &view, bool afterRegistration)
{
    // The import starts whether or not the view still exists; only the strip and the state depend
    // on it. This wait doesn't displace the one from checkUser, which listens to the same events
    // under the view as owner.
    awaitCloudAnswer(
        &Quenlith::Instance(), Events::LOGIN_SUCCESSFUL, Events::LOGIN_ERROR,
        [view, afterRegistration] {
            if (view)
                view->endWaitIn(Logged);
            startImport(afterRegistration ? CloudAccountPopup::AfterRegister : CloudAccountPopup::Loading);
        },
        [view](const QString &message) {
            if (view) {
                view->endWait();
                view->strip()->showAlert("Login error", 0ms);
            }
            MessagePopup::show(
                "Login error",
                messageOr(message, "There was an error when trying to log in, please try again."));
        });
}

void AccountView::logOut()
{
    // Subscribed before the logout is requested, and for one answer only. The app as owner lets
    // finishLogout clear the saved login and rebuild the home screen after the view has gone.
    controller().subscribe(Events::LOGOUT_SUCCESSFUL, &Quenlith::Instance(), [] { finishLogout(); },
                           {.once = true});
    controller().CloudLogout();
}

void AccountView::explain()
{
    MessagePopup::show("Why create an account?", AccountForms::whyAnAccount());
}

void AccountView::createAccount()
{
    // Set before setState, whose changed signal also makes the form read this flag again.
    m_isUpdate = false;
    setState(Register);
}

void AccountView::editProfile()
{
    const std::optional<CloudUser> user = account().user;
    if (!user) {
        // Returns to the logged-in or login state before the message appears, so no profile form
        // opens without data to fill it.
        cancel();
        MessagePopup::show("User info error",
                           "There was an error loading your information, please try again.");
        return;
    }
    m_isUpdate = true;
    m_forms.showProfile(*user);
    setState(Register);
}

bool AccountView::checkProfile() const
{
    const AccountForms::Profile profile = m_forms.profile();
    if (m_isUpdate) {
        // pass() complains about the first check that fails, so the order decides what the user
        // reads. An update may leave the password empty, which keeps the length check from
        // failing, and it isn't tested for completeness.
        return AccountForms::pass({AccountForms::passwordsMatch(profile, "Password error"),
                                   {profile.password.isEmpty() || profile.hasLongPassword(), "Password error",
                                    "Password must have at least 8 characters."},
                                   AccountForms::emailIsValid(profile)});
    }
    // A new account needs every check to hold. Completeness comes first, so that a blank form is
    // reported as missing data and not as a short password.
    return AccountForms::pass(
        {{profile.isComplete(), "Missing data", "Please enter all the information correctly."},
         {profile.hasLongPassword(), "Password", "Password must be at least 8 characters."},
         AccountForms::passwordsMatch(profile, "Password"),
         AccountForms::emailIsValid(profile)});
}

void AccountView::saveProfile()
{
    if (!checkProfile())
        return;
    // Must precede the call to profile() below: the copy bound into onSaved is the one that a new
    // account logs in with, and it has to carry the same lower-case address that is sent.
    m_forms.lowerCaseEmail();
    MessagePopup::showBusy("Saving...", "Saving your profile information...");

    const Self view = this;
    // Creating and updating an account end in the same pair of events, so m_isUpdate is bound by
    // value now; the view may be gone, or its flag changed, when the answer comes.
    awaitCloudAnswer(
        &Quenlith::Instance(), Events::REGISTER_SUCCESS, Events::REGISTER_ERROR,
        std::bind_front(onSaved, view, m_forms.profile(), m_isUpdate), [view](const QString &message) {
            if (view)
                view->endWait();
            MessagePopup::finishBusy(
                "Save error",
                messageOr(message, "There was an error creating your account, please try again."));
        });
    m_forms.saveProfile(m_isUpdate);
    beginWait("Saving...", {}, BoundedWait::REQUEST_LIMIT);
}

void AccountView::onSaved(const Self &view, const AccountForms::Profile &profile, bool update)
{
    PersistenceController &store = PersistenceController::Instance();
    // A remembered password is replaced only when one is already stored and the user typed a new
    // one. Otherwise the next start would try the old password, or a login that nobody asked to
    // keep would be stored.
    if (update && !profile.password.isEmpty() && store.loadEncrypted(PersistenceController::CLOUD_PASS))
        store.saveEncrypted(PersistenceController::CLOUD_PASS, profile.password);
    if (view)
        view->endWait();
    // The follow-up hangs on the user's confirmation of this message, with the app as owner, so it
    // also runs without the view.
    MessagePopup::finishBusy(
        "Save successful",
        QString("You have successfully %1 your account").arg(update ? "updated" : "registered"),
        &Quenlith::Instance(), {.onCommit = std::bind_front(onSaveAcknowledged, view, profile, update)});
}

void AccountView::onSaveAcknowledged(const Self &view, const AccountForms::Profile &profile, bool update)
{
    if (!update) {
        // Listening starts before the login is sent. The credentials come from the bound profile,
        // since the form may no longer exist, and true selects the AfterRegister popup should the
        // import find no gateways.
        awaitLogin(view, true);
        controller().CloudLogin(profile.email, profile.password);
        CloudAccountPopup::show(CloudAccountPopup::AfterRegister);
    }
    if (view) {
        // The form is emptied, passwords included, before cancel() shows the state that fits the
        // present login.
        view->m_forms.clearProfile();
        view->cancel();
    }
}

void AccountView::openRecovery()
{
    m_forms.clearRecovery();
    setState(Recover);
}

void AccountView::recoverPassword()
{
    m_forms.recoverPassword("Sending recovery password instructions",
                            "There was an error sending the instructions please try again.");
}

void AccountView::cancel()
{
    setState(SettingsView::isLogged() ? Logged : Default);
}

void AccountView::importGateways()
{
    startImport(CloudAccountPopup::Loading);
}

void AccountView::discover()
{
    Quenlith::Instance().pushContentView(destinations::discovery());
}

void AccountView::addManually()
{
    Quenlith::Instance().pushContentView<EditSettingsView>(Connection());
}

void AccountView::endWaitIn(State state)
{
    // The wait ends first, because setState leaves the strip alone while the view is busy.
    endWait();
    setState(state);
}

void AccountView::setState(State state)
{
    // What the strip told of one form is none of the next one's business.
    if (state != m_state && !isBusy())
        strip()->hide();
    // Runs even when the state stays the same: the login form is reset and changed is emitted,
    // which refreshes the account texts and the updating flag too.
    m_state = state;
    m_forms.clearLogin();
    emit changed();
}

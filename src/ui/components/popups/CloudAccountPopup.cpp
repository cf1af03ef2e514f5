/*
 * Runs the welcome popup as a chain of steps: log in or register, load the account's gateways,
 * then connect to them or offer ways to add one. Cloud requests are answered through events, whose
 * handlers start the next step, and the single timer `m_nextStep` delays some of them. `m_state`
 * selects the page and `m_busyText` tells whether something is awaited. Both setters emit
 * `changed`, on which the properties other than `forms` depend. `dismiss` is the common way out
 * and cancels whatever is still pending.
 */
#include "ui/components/popups/CloudAccountPopup.h"

#include "ui/Quenlith.h"
#include "ui/views/account/AccountGateways.h"
#include "ui/views/account/AccountView.h"
#include "ui/views/account/CloudAnswer.h"
#include "ui/views/account/DiscoverGatewaysView.h"
#include "ui/views/settings/EditSettingsView.h"
#include "ui/views/settings/SettingsView.h"
#include "utils/Validator.h"

namespace {

using Events = VelluneCommunicationEvent;

constexpr Milliseconds GREETING_DELAY = 100ms;
constexpr auto SIGNING_IN = "Signing in...";
constexpr Milliseconds IMPORT_DELAY = 1000ms;

CommunicationsController &controller()
{
    return CommunicationsController::Instance();
}

bool hasStoredCredentials()
{
    // Both entries are needed; a name without a password counts as nothing stored.
    PersistenceController &store = PersistenceController::Instance();
    return store.loadEncrypted(PersistenceController::CLOUD_USERNAME)
           && store.loadEncrypted(PersistenceController::CLOUD_PASS);
}

/// Covers the home screen with a `V`, on the tablet's menu pane and over the phone's home screen alike,
/// unless one shows there already.
template<typename V>
void coverHomeUnlessShown()
{
    Quenlith &app = Quenlith::Instance();
    if (!qobject_cast<V *>(app.overHomeNavigator()->activeView()))
        app.pushOverHome(viewOf<V>());
}

void showDiscovery()
{
    // The account view goes beneath the discovery view. Since a view that already shows isn't
    // pushed again, `discover` can follow `offerGatewaySetup` without stacking the same views
    // twice.
    coverHomeUnlessShown<AccountView>();
    if (!qobject_cast<DiscoverGatewaysView *>(Quenlith::Instance().contentActiveView()))
        Quenlith::Instance().pushContentView<DiscoverGatewaysView>();
}

} // namespace

CloudAccountPopup::CloudAccountPopup()
{
    // A sent recovery mail ends the recovery page, so `recoverPassword` itself needn't change the
    // state.
    connect(&m_forms, &AccountForms::recoveryMailSent, this, &CloudAccountPopup::backToLogin);
}

void CloudAccountPopup::show(State state)
{
    CloudAccountPopup &popup = Instance();
    const bool wasOpen = std::exchange(popup.m_open, true);
    // Cleared directly and not with `setBusy`, since `setState` emits `changed` right after, when
    // the open flag, the text and the state are all up to date.
    popup.m_busyText.clear();
    popup.setState(state);
    if (!wasOpen)
        popup.onOpened();
}

void CloudAccountPopup::close()
{
    // Keeps `ON_CANCEL` from being raised for a popup that is already closed.
    if (!Instance().isOpen())
        return;
    Instance().dismiss();
    Instance().raise(ON_CANCEL);
}

void CloudAccountPopup::dismiss()
{
    // The flag falls before anything else, so a handler of `CLOSED` that closes the popup again
    // returns here and the event isn't raised twice.
    if (!std::exchange(m_open, false))
        return;
    // A late cloud answer or a delayed step would otherwise act on a closed popup, for example by
    // changing views.
    controller().unsubscribeAll(this);
    m_nextStep.stop();
    m_forms.ignoreRecovery();
    m_forms.clearLogin();
    m_forms.clearProfile();
    m_greetsByName = false;
    // Besides ending the wait, this emits the `changed` that announces the cleared `m_open` and
    // `m_greetsByName`.
    setBusy({});
    raise(CLOSED);
}

QString CloudAccountPopup::title() const
{
    const std::optional<CloudAccountData> &account = controller().CloudData();
    // Takes the text before the first space. A name that is empty or starts with a space gives an
    // empty result, and the title then follows from the state.
    const QString firstName = m_greetsByName && account ? account->user_name.section(' ', 0, 0) : QString();
    if (!firstName.isEmpty())
        return (m_state == AfterRegister ? "Welcome, " : "Welcome back, ") + firstName;

    switch (m_state) {
    case Register:
        return "New Account";
    case Info:
        return "Why create an account?";
    case Recover:
        return "Recover Password";
    case Logged:
    case Nogateways:
        return "Welcome back";
    case Default:
    case AfterRegister:
    case Loading:
        break;
    }
    return "Welcome";
}

// Without gateways the login has already succeeded, so Back closes the popup instead of returning
// to the login page. On the registration, information and recovery pages it returns there, but
// while busy the key is consumed without effect. Other states report false.
bool CloudAccountPopup::goBack()
{
    if (m_state == Nogateways)
        dismiss();
    else if (m_state != Register && m_state != Info && m_state != Recover)
        return false;
    else if (!isBusy())
        backToLogin();
    return true;
}

void CloudAccountPopup::onOpened()
{
    // Stored credentials aren't tried here, and no answer is awaited; `logIn` subscribes by
    // itself.
    if (controller().UserLoggedOut())
        return;

    if (controller().UserLoggedIn()) {
        // Creating an account logs in to it, and its owner is not to be welcomed back.
        if (m_state != AfterRegister)
            setState(Loading);
        m_nextStep.startOnce(GREETING_DELAY, [this] { onLoggedIn(); });
        return;
    }

    // Subscribes before `refreshSession`, so that even an immediate answer finds its handlers. The
    // stored credentials are tried only on the default page, not when the popup opens on
    // registration, say.
    awaitLogin();
    if (m_state == Default && hasStoredCredentials()) {
        setState(Loading);
        setBusy(SIGNING_IN);
        controller().refreshSession();
    }
}

void CloudAccountPopup::logIn()
{
    if (!m_forms.logIn())
        return;
    setBusy(SIGNING_IN);
    awaitLogin();
}

// Shared by the stored session, the login form and the login after registration, so all three
// continue in the same handlers.
void CloudAccountPopup::awaitLogin()
{
    awaitCloudAnswer(this, Events::LOGIN_SUCCESSFUL, Events::LOGIN_ERROR,
                     std::bind_front(&CloudAccountPopup::onLoggedIn, this),
                     std::bind_front(&CloudAccountPopup::onLoginFailed, this));
}

void CloudAccountPopup::onLoggedIn()
{
    // Set before `setBusy`, whose `changed` makes the title be read again, now with the name.
    m_greetsByName = true;
    setBusy("Loading your gateways...");
    // This reuses the timer that may just have called `onLoggedIn`, so one stop in `dismiss`
    // covers both delays. A failed import closes the popup without a message.
    m_nextStep.startOnce(IMPORT_DELAY, [this] {
        awaitCloudAnswer(
            this, Events::IMPORTED_CONNECTIONS_DATA_ARRIVED, Events::IMPORT_CONNECTIONS_ERROR,
            [this] { onImported(); }, [this](const QString &) { dismiss(); });
        controller().CloudRequestGateways();
    });
}

void CloudAccountPopup::onLoginFailed(const QString &message)
{
    setBusy({});
    // `Loading` was entered without the user filling in the form, so a failure has to bring up the
    // login page. In other states the page stays as it is.
    if (m_state == Loading)
        backToLogin();
    MessagePopup::show(
        "Login error",
        messageOr(message, "Unable to login to your account. \nPlease check internet connection and retry."));
}

void CloudAccountPopup::onImported()
{
    // There are three outcomes: nothing stored just closes the popup, an account with zero
    // gateways leads to the setup offer, and one or more lead home and to a connection attempt.
    const auto stored = storeAccountGateways();
    if (stored && stored->remote_connections_count == 0) {
        offerGatewaySetup();
        return;
    }
    if (stored) {
        Quenlith::Instance().popToHome();
        controller().connectToAvailableConnections();
    }
    dismiss();
}

void CloudAccountPopup::offerGatewaySetup()
{
    if (Quenlith::IsTablet())
        showDiscovery();
    else
        coverHomeUnlessShown<AccountView>();
    // A newly created account keeps `AfterRegister`, so its title stays "Welcome" and doesn't
    // become "Welcome back".
    if (m_state != AfterRegister)
        setState(Nogateways);
    setBusy({});
}

void CloudAccountPopup::createAccount()
{
    // Comes before the profile is copied, so that the checks and the later login use the
    // lower-case address.
    m_forms.lowerCaseEmail();
    const AccountForms::Profile profile = m_forms.profile();
    if (!AccountForms::pass(
            {{profile.isComplete(), "Missing data", "Please fill all the fields"},
             AccountForms::passwordsMatch(profile, "Password"),
             {profile.hasLongPassword(), "Password", "Password must have at least 8 characters."},
             AccountForms::emailIsValid(profile)}))
        return;

    setBusy("Creating your account...");
    // The handlers are in place before `saveProfile` sends anything that could be answered.
    awaitCloudAnswer(
        this, Events::REGISTER_SUCCESS, Events::REGISTER_ERROR, [this] { onAccountCreated(); },
        [this](const QString &message) {
            setBusy({});
            MessagePopup::show(
                "Register error",
                messageOr(message,
                          "Unable to create your account. \nPlease check internet connection and retry."));
        });
    m_forms.saveProfile(false);
}

void CloudAccountPopup::onAccountCreated()
{
    setBusy({});
    // The profile is captured by value because the handler clears the form before it logs in with
    // the same data. Closing this plain message with Back also ends in `onCommit`, so the login
    // follows either way.
    MessagePopup::show("Registration successful", "Your account has been created successfully.",
                       MessagePopup::OK_TYPE, this, {.onCommit = [this, profile = m_forms.profile()] {
                           m_forms.clearProfile();
                           setState(AfterRegister);
                           setBusy(SIGNING_IN);
                           awaitLogin();
                           controller().CloudLogin(profile.email, profile.password);
                       }});
}

void CloudAccountPopup::openRecovery()
{
    m_forms.clearRecovery();
    setState(Recover);
}

void CloudAccountPopup::recoverPassword()
{
    if (AccountForms::pass({{Validator::validateEmail(m_forms.recoveryEmail()), "Alert",
                             "Please enter a valid email address and retry."}})) {
        m_forms.recoverPassword("Sending recovery password instructions...",
                                "Unable to recover password. \nPlease check internet connection and retry.");
    }
}

void CloudAccountPopup::discover()
{
    // The view is in place before the popup goes. `dismiss` raises `CLOSED` alone, whereas
    // `addManually` uses `close` and so raises `ON_CANCEL` too.
    showDiscovery();
    dismiss();
}

void CloudAccountPopup::addManually()
{
    coverHomeUnlessShown<SettingsView>();
    Quenlith::Instance().pushContentView<EditSettingsView>(Connection());
    close();
}

void CloudAccountPopup::setState(State state)
{
    m_state = state;
    emit changed();
}

void CloudAccountPopup::setBusy(const QString &waitingFor)
{
    m_busyText = waitingFor;
    emit changed();
}

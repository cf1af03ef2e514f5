/*
 * Runs the login, logout, profile and password recovery requests of the cloud account and raises
 * their outcomes as events. Each public call builds a form, and the matching reply handler takes
 * over the cookie and user record before it raises anything. Two marks outlive a single request:
 * `m_isLoggedOut`, which hides the user from `activeUserId` after a logout, and `m_logoutCount`,
 * which makes login replies from before a logout void. The persistence controller asks this object
 * whose connections to use, through a callback that lives as long as the account does.
 */
#include "shared/controllers/cloud/CloudAccount.h"

#include "shared/controllers/ConfigurationManager.h"
#include "shared/controllers/PersistenceController.h"
#include "shared/controllers/cloud/CloudRecords.h"
#include "shared/events/VelluneCommunicationEvent.h"
#include "utils/CookieManager.h"

namespace {

using Events = VelluneCommunicationEvent;

constexpr Milliseconds LOGIN_RETRY = 1s;

} // namespace

CloudAccount::CloudAccount(EventSource &events)
    : m_events(events)
{
    // Ahead of the other listeners, which may want to log in at once.
    ConfigurationManager::Instance().subscribe(
        ConfigurationManager::ON_CONFIGURATION_COMPLETE, this,
        [this](const Configuration &keys) { m_requests.setBaseAddress(keys.connections_import); },
        {.priority = 10});
    // An expired cookie leads to a new login with the stored credentials, without the user's help.
    CookieManager::Instance().subscribe(CookieManager::EXPIRED, this, &CloudAccount::refreshSession);
    PersistenceController::Instance().setCloudUserSource([this]() -> std::optional<QString> {
        // Until the service has answered for the remembered account, its gateways stay listed.
        if (!isLoggedIn() && !m_isLoggedOut && hasRememberedAccount())
            return std::nullopt;
        // Empty text means that no account is active, which differs from the none above, where the
        // answer is still open.
        return activeUserId().value_or(QString());
    });
}

// The source captured `this`, so it has to be taken back before the object is gone.
CloudAccount::~CloudAccount()
{
    PersistenceController::Instance().setCloudUserSource({});
}

// The data alone is not enough: a reply to a save can fill in a user id after a logout, and the
// mark still holds the account back until a login succeeds.
std::optional<QString> CloudAccount::activeUserId() const
{
    if (!isLoggedIn() || m_isLoggedOut)
        return std::nullopt;
    return m_data->user_id;
}

bool CloudAccount::hasRememberedAccount()
{
    PersistenceController &store = PersistenceController::Instance();
    return store.loadEncrypted(PersistenceController::CLOUD_USERNAME)
           && store.loadEncrypted(PersistenceController::CLOUD_PASS);
}

// Until the configuration has brought the base address, the call repeats itself every second.
// Stopping the timer first lets a newer login replace one that is still waiting. Without both
// credentials the form goes out with neither.
void CloudAccount::logIn(const std::optional<QString> &username, const std::optional<QString> &password)
{
    m_loginRetry.stop();
    if (!m_requests.isReady())
        return m_loginRetry.startOnce(LOGIN_RETRY, [=, this] { logIn(username, password); });

    CloudRequest request{.path = "user/login"};
    // Spaces and capitals in the name don't matter, so "Jo Doe" is sent as "jodoe"; the password
    // goes unchanged.
    if (username && password)
        request.fields = {{"username", QString(*username).remove(' ').toLower()}, {"password", *password}};
    // The count is copied at sending. If it was 0 then and `logOut` has since made it 1, the reply
    // is dropped whole, with its cookie and without an event.
    m_requests.send(request, [this, logouts = m_logoutCount](const CloudReply &reply) {
        // A renewal that was under way must not undo a logout.
        if (logouts == m_logoutCount)
            finishLogin(reply);
    });
}

void CloudAccount::refreshSession()
{
    PersistenceController &store = PersistenceController::Instance();
    logIn(store.loadEncrypted(PersistenceController::CLOUD_USERNAME),
          store.loadEncrypted(PersistenceController::CLOUD_PASS));
}

// The cookies and any waiting login go at once, but the account data and the saved connections
// change only when a reply has arrived, whatever it says.
void CloudAccount::logOut()
{
    ++m_logoutCount;
    m_loginRetry.stop();
    CookieManager::Instance().deleteCookies();
    m_requests.send({.path = "user/logout"}, [this](const CloudReply &reply) {
        if (reply.arrived)
            finishLogout();
    });
}

// Creating an account goes to its own path without a cookie, as there is no session yet. Both
// updates go to "user" with the cookie, and differ only in how they say PUT.
void CloudAccount::save(const Profile &profile, Save kind)
{
    CloudRequest request{.path = kind == Save::Create ? "user/create" : "user",
                         .fields = {{"name", profile.name},
                                    {"lastname", profile.lastname},
                                    {"email", profile.email},
                                    {"tempfmt", profile.tempfmt}},
                         .withCookie = kind != Save::Create,
                         .method = kind == Save::Update ? "PUT" : "POST"};
    if (!profile.password.isEmpty())
        request.fields.emplaceBack("password", profile.password);
    if (kind == Save::UpdateByPost)
        request.headers.emplaceBack("x-http-method-override", "PUT");
    m_requests.send(request, [this](const CloudReply &reply) { finishSave(reply); });
}

// Any JSON reply raises `ON_ACCOUNT_PASS_RECOVER` with its success flag and message, so a refusal
// arrives there too. The error event is left for replies without a JSON object.
void CloudAccount::recoverPassword(const QString &email)
{
    const CloudRequest request{.path = "user/recoverpassword", .fields = {{"username", email}}};
    m_requests.send(request, [this](const CloudReply &reply) {
        if (!reply.json)
            return m_events.raise(Events::ON_ACCOUNT_PASS_RECOVER_ERROR);
        m_events.raise(Events::ON_ACCOUNT_PASS_RECOVER,
                       {reply.succeeded(), CloudRecords::message(*reply.json)});
    });
}

void CloudAccount::finishLogin(const CloudReply &reply)
{
    PersistenceController &store = PersistenceController::Instance();
    takeCookie(reply);
    if (!reply.succeeded()) {
        // Neither silence, an outage nor an unreadable reply says anything about the password, which is
        // tried again at the next start.
        if (reply.isRefusal())
            store.saveEncrypted(PersistenceController::CLOUD_PASS, std::nullopt);
        return m_events.raise(Events::LOGIN_ERROR, reply.errorText());
    }

    takeUser(reply);
    // A successful reply without a user record leaves earlier data in place, so a renewal still
    // passes here. It fails when no user id is known from this reply or an earlier one.
    if (!isLoggedIn())
        return m_events.raise(Events::LOGIN_ERROR, {});
    if (store.load(PersistenceController::TEMP_TYPE).toString() != m_data->tempfmt)
        store.save(PersistenceController::TEMP_TYPE, m_data->tempfmt);
    // Cleared before the event, so that listeners already find the user through `activeUserId`.
    m_isLoggedOut = false;
    m_events.raise(Events::LOGIN_SUCCESSFUL);
}

// Needs the user id to tell which saved connections belong to the account, so the data is dropped
// last.
void CloudAccount::finishLogout()
{
    PersistenceController &store = PersistenceController::Instance();
    for (const Connection &connection : store.loadConnections()) {
        if (!isLoggedIn() || connection.UserID != m_data->user_id)
            continue;
        // A connection without a name of its own goes with the account. One with `OwnName` stays
        // on the device: it gets that name back and loses its owner.
        if (!connection.OwnName) {
            store.deleteServerConnection(connection);
            continue;
        }
        store.updateConnection(connection.ConnectionID, [](Connection &own) {
            own.ConnectionName = *std::exchange(own.OwnName, std::nullopt);
            own.UserID.reset();
        });
    }
    // Deleted once more, because a reply to a save may have brought a new cookie since `logOut`
    // cleared them.
    CookieManager::Instance().deleteCookies();
    m_isLoggedOut = true;
    // Listeners still see the old `data()` here, but `activeUserId` already gives none.
    m_events.raise(Events::LOGOUT_SUCCESSFUL);
    m_data.reset();
}

void CloudAccount::finishSave(const CloudReply &reply)
{
    takeCookie(reply);
    if (!reply.succeeded()) {
        return m_events.raise(Events::REGISTER_ERROR,
                              reply.errorText("Error saving your account info, please try again"));
    }

    takeUser(reply);
    // The reply may lack a user record, and then there may be no format to save.
    if (m_data && m_data->user)
        PersistenceController::Instance().save(PersistenceController::TEMP_TYPE, m_data->tempfmt);
    m_events.raise(Events::REGISTER_SUCCESS);
}

void CloudAccount::takeCookie(const CloudReply &reply)
{
    if (const QString cookie = reply[u"cookie"].toString(); !cookie.isEmpty())
        CookieManager::Instance().parseCookie(cookie);
}

// Overwrites the profile fields only, so the gateway lists in the same data survive a renewed
// login. `data.user` keeps the format as sent, while `data.tempfmt` falls back to the default when
// it is empty.
void CloudAccount::takeUser(const CloudReply &reply)
{
    if (!reply[u"user"].isObject())
        return;
    const CloudUser user = CloudRecords::user(reply[u"user"].toObject());
    CloudAccountData &data = editData();
    data.user_name = user.name;
    data.email = user.email;
    data.user_id = user._id;
    data.user = user;
    data.tempfmt = user.tempfmt.isEmpty() ? CloudAccountData::DEFAULT_TEMPFMT : user.tempfmt;
}

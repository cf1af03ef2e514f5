#pragma once

#include "platform/EventSource.h"
#include "platform/Timer.h"
#include "shared/controllers/cloud/CloudAccountData.h"
#include "shared/controllers/cloud/CloudRequests.h"

/// The user's account at the cloud service: the login, which it renews when the cookie runs out, and the
/// profile.
class CloudAccount : public QObject
{
public:
    struct Profile
    {
        QString name;
        QString lastname;
        QString email;
        QString password; ///< Empty leaves it as it is.
        QString tempfmt;
    };

    enum class Save {
        Create,
        Update,
        UpdateByPost, ///< For a client that can't send a PUT.
    };

    /// The outcomes are raised on `events`.
    explicit CloudAccount(EventSource &events);
    ~CloudAccount() override;

    const std::optional<CloudAccountData> &data() const { return m_data; }
    /// Makes the data when there is none.
    CloudAccountData &editData() { return m_data ? *m_data : m_data.emplace(); }
    CloudRequests &requests() { return m_requests; }

    bool isLoggedIn() const { return m_data && !m_data->user_id.isEmpty(); }
    bool isLoggedOut() const { return m_isLoggedOut; }
    /// None unless somebody is logged in and has not logged out.
    std::optional<QString> activeUserId() const;

    /// Credentials are stored for a login at start-up.
    static bool hasRememberedAccount();

    void logIn(const std::optional<QString> &username, const std::optional<QString> &password);
    void refreshSession();
    void logOut();
    void save(const Profile &profile, Save kind);
    void recoverPassword(const QString &email);

private:
    void finishLogin(const CloudReply &reply);
    void finishLogout();
    void finishSave(const CloudReply &reply);
    void takeCookie(const CloudReply &reply);
    void takeUser(const CloudReply &reply);

    EventSource &m_events;
    CloudRequests m_requests;
    std::optional<CloudAccountData> m_data;
    bool m_isLoggedOut = false;
    int m_logoutCount = 0;
    Timer m_loginRetry;
};

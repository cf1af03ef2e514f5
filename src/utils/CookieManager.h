#pragma once

#include "platform/EventSource.h"
#include "platform/Singleton.h"
#include "platform/Timer.h"

#include <QDateTime>
#include <QList>

#include <optional>

struct Cookie
{
    std::optional<std::chrono::seconds> max_age;
    QString domain;
    QString path;
    QDateTime expires;
    QList<std::pair<QString, QString>> vals;
};

/// The jar of the cloud account's one login cookie.
class CookieManager : public EventSource, public Singleton<CookieManager>
{
public:
    /// The cookie's max-age has passed and it has left the jar: the login must be renewed.
    static constexpr Event<> EXPIRED{"cookieExpired"};

    /// Replaces what the jar holds. A cookie without a positive max-age stays until it is deleted.
    void parseCookie(const QString &text);
    /// The text of the "x-cookie" header for that address; empty when the cookie is another host's.
    QString getCookies(const QString &address) const;
    void deleteCookies();

private:
    std::optional<Cookie> m_cookie;
    Timer m_expiry;
};

/*
 * Keeps one parsed cookie in memory and turns it back into header text for requests to its own
 * host. parseCookie() empties the jar, splits the text at semicolons and lets readPair() sort each
 * name and value into an attribute field or the list of values. A positive max-age arms the expiry
 * timer; the date from "expires" is stored but starts no timer.
 */
#include "utils/CookieManager.h"

#include "platform/Numbers.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

/// Keeps the deadline far from overflowing.
constexpr std::chrono::seconds LONGEST_AGE = std::chrono::years(100);

QDateTime readDate(QString text)
{
    // Hyphens become blanks first, so that "21-Oct" and "21 Oct" both fit the one pattern.
    QDateTime date = QLocale::c().toDateTime(text.replace('-', ' '), "ddd, dd MMM yyyy HH:mm:ss 'GMT'");
    date.setTimeSpec(Qt::UTC);
    return date;
}

void readPair(Cookie &cookie, const QString &name, const QString &value)
{
    const QString key = name.trimmed().toLower();
    if (key == u"max-age") {
        if (const qint64 seconds = leadingInteger(value).value_or(0); seconds > 0)
            cookie.max_age = std::min(std::chrono::seconds(seconds), LONGEST_AGE);
    } else if (key == u"domain") {
        cookie.domain = value;
    } else if (key == u"path") {
        cookie.path = value;
    } else if (key == u"expires") {
        cookie.expires = readDate(value);
    } else {
        // A repeated name replaces the earlier value and moves to the end: "a=1;b=2;a=3" leaves
        // b=2, then a=3.
        cookie.vals.removeIf([&](const auto &pair) { return pair.first == name; });
        cookie.vals.append({name, value});
    }
}

} // namespace

void CookieManager::parseCookie(const QString &text)
{
    deleteCookies();
    Cookie &cookie = m_cookie.emplace();
    for (const QString &part : text.split(';')) {
        // Only the first "=" separates, so "id=a=b" gives the value "a=b". A part without one,
        // such as "Secure", is skipped.
        if (part.contains('='))
            readPair(cookie, part.section('=', 0, 0), part.section('=', 1));
    }
    if (cookie.max_age) {
        m_expiry.startOnce(*cookie.max_age, [this] {
            // The jar is emptied before the event, so a handler already finds no cookie.
            deleteCookies();
            raise(EXPIRED);
        });
    }
}

QString CookieManager::getCookies(const QString &address) const
{
    static const QRegularExpression HOST("^https?://([a-z0-9.-]+)",
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch host = HOST.match(address);
    if (!m_cookie || !host.hasMatch() || host.captured(1) != m_cookie->domain)
        return {};

    QString header;
    for (const auto &[name, value] : m_cookie->vals)
        header += name + '=' + value + " ;";
    return header;
}

void CookieManager::deleteCookies()
{
    m_cookie.reset();
    m_expiry.stop();
}

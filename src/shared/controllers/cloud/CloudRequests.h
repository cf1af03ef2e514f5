#pragma once

#include "platform/Http.h"
#include "platform/Json.h"

#include <QJsonObject>
#include <QObject>

#include <functional>
#include <optional>

struct CloudRequest
{
    QString path; ///< Appended to the service's address.
    FormFields fields;
    bool withCookie = false;
    bool withFormat = true;
    QByteArray method = "POST";
    HttpHeaders headers;
    /// Beside the usual limit on silence.
    std::optional<Milliseconds> timeLimit;
};

struct CloudReply
{
    /// False when the service was unreachable or the transfer broke off.
    bool arrived = false;
    /// None unless the body is a JSON object.
    std::optional<QJsonObject> json;
    /// The HTTP status; 0 when no answer came.
    int status = 0;

    QJsonValue operator[](QStringView field) const { return json ? json->value(field) : QJsonValue(); }
    bool succeeded() const { return isTruthy((*this)[u"success"]); }
    /// The service read the request and turned it down. A server error is an outage, whatever its body
    /// says, and says nothing of what was sent.
    bool isRefusal() const { return json && !succeeded() && status < FIRST_SERVER_ERROR; }
    static constexpr int FIRST_SERVER_ERROR = 500;
    static constexpr auto NO_ANSWER =
        "The cloud service did not answer, please check the internet connection and try again.";
    static constexpr auto INSECURE_ADDRESS =
        "The cloud account's address in settings.ini is not secure (http). Use https.";
    static constexpr auto UNVERIFIED_CERTIFICATE = "The cloud service's certificate can't be verified.";
    /// Why nothing arrived: one of the three above.
    const char *unanswered = NO_ANSWER;
    /// Whether an error event's text says that no reply arrived.
    static bool isUnanswered(const QString &text);

    /// What an error event carries: the reply's message, else `fallback`; why none arrived, and empty for
    /// a reply that can't be read.
    QString errorText(const QString &fallback = {}) const;
};

/// Sends the forms of the cloud account service. Its requests end with it.
///
/// They carry the account's password and bring the gateways' addresses and login digests, so they go over
/// https only, or to this machine itself, where no one else is on the way.
class CloudRequests : public QObject
{
public:
    /// `address` is empty when no service is set, which fails every request at once.
    void setBaseAddress(const QString &address) { m_baseAddress = address; }
    /// False until the configuration is loaded.
    bool isReady() const { return m_baseAddress.has_value(); }

    /// Any address but a plain http one, unless its host is a loopback one: localhost, 127.0.0.0/8, ::1.
    static bool isPrivateRoute(const QUrl &address);

    /// Does nothing unless ready. A request fails after 30 s of silence, or at its own time limit. One
    /// to an http address that `isPrivateRoute()` refuses is not sent, and fails at once.
    void send(CloudRequest request, std::function<void(const CloudReply &)> done);

private:
    std::optional<QString> m_baseAddress;
};

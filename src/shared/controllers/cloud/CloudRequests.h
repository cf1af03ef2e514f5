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

    /// What an error event carries: the reply's message, else `fallback`; `NO_ANSWER` when none arrived,
    /// and empty for a reply that can't be read.
    QString errorText(const QString &fallback = {}) const;
};

/// Sends the forms of the cloud account service. Its requests end with it.
class CloudRequests : public QObject
{
public:
    /// `address` is empty when no service is set, which fails every request at once.
    void setBaseAddress(const QString &address) { m_baseAddress = address; }
    /// False until the configuration is loaded.
    bool isReady() const { return m_baseAddress.has_value(); }

    /// Does nothing unless ready. A request fails after 30 s of silence, or at its own time limit.
    void send(CloudRequest request, std::function<void(const CloudReply &)> done);

private:
    std::optional<QString> m_baseAddress;
};

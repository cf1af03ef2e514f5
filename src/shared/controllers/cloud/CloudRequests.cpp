/*
 * Posts forms to the cloud service and turns each HTTP response into a `CloudReply`. `send` checks
 * the route before it adds the cookie and builds the request, so a refused address gets neither
 * cookie nor form. `toReply` then separates three cases that `errorText` words differently: no
 * reply, an unreadable one and a JSON object.
 */
#include "shared/controllers/cloud/CloudRequests.h"

#include "platform/Timer.h"
#include "platform/Trace.h"
#include "shared/controllers/cloud/CloudRecords.h"
#include "utils/CookieManager.h"

#include <QHostAddress>
#include <QJsonDocument>

namespace {

constexpr int FIRST_ERROR_STATUS = 400;

CloudReply toReply(const HttpResponse &response)
{
    // The service may explain a refusal in the body of an error status.
    CloudReply reply{.arrived =
                         response.ok() || (response.status >= FIRST_ERROR_STATUS && !response.body.isEmpty()),
                     .status = response.status};
    if (response.insecure)
        reply.unanswered = CloudReply::UNVERIFIED_CERTIFICATE;
    // A body is read only from a reply that arrived. A 502 with an HTML page therefore counts as
    // arrived but has no `json`.
    if (const QJsonDocument document = QJsonDocument::fromJson(response.body);
        reply.arrived && document.isObject())
        reply.json = document.object();
    return reply;
}

} // namespace

// Error events carry just the text, so it is recognised by comparing it whole with the constants.
bool CloudReply::isUnanswered(const QString &text)
{
    return text == NO_ANSWER || text == INSECURE_ADDRESS || text == UNVERIFIED_CERTIFICATE;
}

QString CloudReply::errorText(const QString &fallback) const
{
    if (!arrived)
        return unanswered;
    return json ? CloudRecords::message(*json, fallback) : QString();
}

bool CloudRequests::isPrivateRoute(const QUrl &address)
{
    // An empty base address leaves a URL without a scheme, which passes here and is left to the
    // HTTP client to fail.
    if (address.scheme() != "http")
        return true;
    const QString host = address.host();
    return host.compare("localhost", Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

void CloudRequests::send(CloudRequest request, std::function<void(const CloudReply &)> done)
{
    // `done` is not called in this case, so callers that need an outcome check `isReady` first, as
    // `logIn` does.
    if (!m_baseAddress)
        return;

    // No slash is added between the two, so the base address has to end with one.
    const QString address = *m_baseAddress + request.path;
    if (!isPrivateRoute(QUrl(address))) {
        qCWarning(trace) << "Not sent over plain http:" << request.path;
        // Deferred, so that `done` doesn't run while the caller is still inside `send`.
        return callLater(0ms, this, [done = std::move(done)] {
            done(CloudReply{.unanswered = CloudReply::INSECURE_ADDRESS});
        });
    }
    if (request.withFormat)
        request.fields.emplaceBack("format", "json");
    if (request.withCookie)
        request.headers.emplaceBack("x-cookie", CookieManager::Instance().getCookies(address).toUtf8());

    HttpRequest http = HttpRequest::form(QUrl(address), request.fields, request.method);
    http.headers += request.headers;
    http.timeLimit = request.timeLimit;
    // A redirect could carry the form to an address that `isPrivateRoute` hasn't checked.
    http.followRedirects = false;
    HttpClient::Instance().send(
        http, this, [done = std::move(done)](const HttpResponse &response) { done(toReply(response)); });
}

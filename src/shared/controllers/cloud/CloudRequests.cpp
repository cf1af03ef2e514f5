#include "shared/controllers/cloud/CloudRequests.h"

#include "shared/controllers/cloud/CloudRecords.h"
#include "utils/CookieManager.h"

#include <QJsonDocument>

namespace {

constexpr int FIRST_ERROR_STATUS = 400;

CloudReply toReply(const HttpResponse &response)
{
    // The service may explain a refusal in the body of an error status.
    CloudReply reply{.arrived =
                         response.ok() || (response.status >= FIRST_ERROR_STATUS && !response.body.isEmpty()),
                     .status = response.status};
    if (const QJsonDocument document = QJsonDocument::fromJson(response.body);
        reply.arrived && document.isObject())
        reply.json = document.object();
    return reply;
}

} // namespace

QString CloudReply::errorText(const QString &fallback) const
{
    if (!arrived)
        return NO_ANSWER;
    return json ? CloudRecords::message(*json, fallback) : QString();
}

void CloudRequests::send(CloudRequest request, std::function<void(const CloudReply &)> done)
{
    if (!m_baseAddress)
        return;

    const QString address = *m_baseAddress + request.path;
    if (request.withFormat)
        request.fields.emplaceBack("format", "json");
    if (request.withCookie)
        request.headers.emplaceBack("x-cookie", CookieManager::Instance().getCookies(address).toUtf8());

    HttpRequest http = HttpRequest::form(QUrl(address), request.fields, request.method);
    http.headers += request.headers;
    http.timeLimit = request.timeLimit;
    http.followRedirects = false;
    HttpClient::Instance().send(
        http, this, [done = std::move(done)](const HttpResponse &response) { done(toReply(response)); });
}

/*
 * Runs the simulated web services behind one local HTTP server. Each request is recorded and then
 * goes to handle(), which applies the fault set for its path and otherwise lets answer() pick a
 * fixed answer or a service. Requests under a silent fault are held, and each call of setFault()
 * tries them again.
 */
#include "simulator/web/WebServices.h"

#include "platform/Http.h"
#include "simulator/web/WebServer.h"

#include <QHostAddress>

namespace sim {

struct WebServices::Exchange
{
    WebRequest request;
    WebServer::Reply reply;
};

// The port comes from listen(), so m_server must be initialized before m_port. A port of 0 lets
// the system choose a free one.
WebServices::WebServices(quint16 port)
    : m_server(std::make_unique<WebServer>([this](const WebRequest &request, const WebServer::Reply &reply) {
        // Recorded here and not in handle(), so that a held request counts once however often it
        // is tried.
        m_requests.append(request);
        handle({request, reply});
    }))
    , m_port(m_server->listen(QHostAddress::LocalHost, port))
{
    serve(MODEL_REFERENCE, "<ModelIndicators><version>0</version></ModelIndicators>");
    serve(VERSION_FEATURES, "<data><version>0</version></data>");
    serve(DESKTOP_VERSION, "<data><version>0</version></data>");
}

// Defaulted where WebServer is a complete type, which deleting it requires.
WebServices::~WebServices() = default;

QString WebServices::address(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port) + path;
}

QVariantMap WebServices::settings() const
{
    return {{"servers/application", address()},
            {"servers/cloud_account", address(CLOUD)},
            {"servers/firmware_images", address()},
            {"servers/repository", address(FIRMWARE)},
            {"secrets/upload_prefix", pictures.uploadPrefix}};
}

// A fixed answer comes before the services in answer(), and a second one for the same path
// replaces the first.
void WebServices::serve(const QString &path, const QByteArray &body, int status)
{
    WebResponse response = WebResponse::file(path, body);
    response.status = status;
    m_fixedAnswers.insert(path, response);
}

void WebServices::setFault(const QString &pathPrefix, Fault fault)
{
    m_faults.insert(pathPrefix, fault);
    // The list is emptied before the loop, because handle() puts requests back into it when their
    // path is still silent.
    for (const Exchange &exchange : std::exchange(m_unanswered, {}))
        handle(exchange);
}

QList<WebRequest> WebServices::requests(const QString &pathPrefix) const
{
    QList<WebRequest> matching = m_requests;
    matching.removeIf([&](const WebRequest &request) { return !request.path.startsWith(pathPrefix); });
    return matching;
}

// The client is asked, not the sockets: those of a request that it has given up close on another thread,
// some time later.
qsizetype WebServices::unansweredRequestCount() const
{
    if (!HttpClient::hasInstance())
        return 0;
    QStringList held;
    for (const Exchange &exchange : m_unanswered)
        held.append(exchange.request.path);
    return std::ranges::count_if(HttpClient::Instance().activeRequestUrls(), [&](const QUrl &url) {
        // Each held path is used up by one active request: with two held and one given up, the
        // count is 1. The port is tested first, so that requests to other servers use up none.
        return url.port() == m_port && held.removeOne(url.path(QUrl::FullyEncoded));
    });
}

void WebServices::handle(const Exchange &exchange)
{
    using enum WebServer::Transfer;
    switch (faultOf(exchange.request.path)) {
    case Fault::None:
        return exchange.reply(answer(exchange.request), Whole);
    case Fault::Silent:
        return m_unanswered.push_back(exchange);
    case Fault::Failing:
        return exchange.reply({.status = 500}, Whole);
    case Fault::Garbled:
        return exchange.reply({.body = "Down for maintenance"}, Whole);
    case Fault::BrokenOff:
        // The service does its work in full, so an account may be created although only half the
        // reply arrives. The failing and garbled cases never ask a service.
        return exchange.reply(answer(exchange.request), BrokenOff);
    }
}

WebServices::Fault WebServices::faultOf(const QString &path) const
{
    // The map is sorted, so a longer prefix of the same path comes later.
    Fault result = Fault::None;
    // With /a silent and /a/b set to None, /a/b/c is answered and /a/c is held.
    for (const auto &[prefix, fault] : m_faults.asKeyValueRange()) {
        if (path.startsWith(prefix))
            result = fault;
    }
    return result;
}

WebResponse WebServices::answer(const WebRequest &request)
{
    const QString &path = request.path;
    // Call this only after startsWith() has matched, since sliced() needs a path at least as long
    // as the folder.
    const auto below = [&](const char *folder) { return path.sliced(qstrlen(folder)); };

    if (m_fixedAnswers.contains(path))
        return m_fixedAnswers[path];
    if (path.startsWith(CLOUD))
        return cloud.answer(below(CLOUD), request);
    if (path.startsWith(FIRMWARE))
        return firmware.answer(below(FIRMWARE), address(FIRMWARE));
    if (path.startsWith(PICTURES))
        return pictures.answer(below(PICTURES), request);
    if (path == SUN_TIMES)
        return locations.sunTimes(request);
    if (path == GEOLOCATION)
        return locations.geocode(request);
    return WebResponse::notFound();
}

} // namespace sim

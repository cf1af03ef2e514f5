#include "platform/Http.h"

#include "platform/Timer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>

namespace {

bool hasControlCharacter(const QByteArray &text)
{
    return std::any_of(text.begin(), text.end(), [](uchar byte) { return byte < 0x20 || byte == 0x7F; });
}

QString refusal(const HttpRequest &request)
{
    const QString scheme = request.url.scheme();
    if (!request.url.isValid() || request.url.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        return QStringLiteral("Not an http or https address");
    for (const auto &[name, value] : request.headers) {
        if (hasControlCharacter(name) || hasControlCharacter(value))
            return QStringLiteral("A header holds a control character");
    }
    return {};
}

QNetworkRequest toNetworkRequest(const HttpRequest &request)
{
    QNetworkRequest result(request.url);
    // Qt drops a header whose value is null, but sends an empty one.
    for (const auto &[name, value] : request.headers)
        result.setRawHeader(name, value.isNull() ? QByteArray("") : value);
    result.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    result.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                        request.followRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                : QNetworkRequest::ManualRedirectPolicy);
    return result;
}

} // namespace

/// One request under way; a child of the client until it ends.
class HttpClient::Call : public QObject
{
public:
    Call(HttpClient *client, Callback done)
        : QObject(client)
        , m_done(std::move(done))
    {}

    ~Call() override
    {
        if (!m_reply)
            return;
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }

    bool isWaitingForServer() const { return !m_reply.isNull(); }

    void refuse(const QString &reason)
    {
        m_deadline.startOnce(0ms, [this, reason] { finish({.error = reason}); });
    }

    void watch(QNetworkReply *reply, const HttpRequest &request)
    {
        m_reply = reply;
        const auto timeOut = [this] {
            finish({.error = QStringLiteral("The server did not answer in time")});
        };
        const auto restartSilence = [this, timeOut, limit = request.silenceLimit] {
            m_silence.startOnce(limit, timeOut);
        };
        restartSilence();
        if (request.timeLimit)
            m_deadline.startOnce(*request.timeLimit, timeOut);

        connect(reply, &QNetworkReply::uploadProgress, this, restartSilence);
        connect(reply, &QNetworkReply::readyRead, this, [this, restartSilence, limit = request.sizeLimit] {
            if (m_reply->bytesAvailable() > limit)
                finish({.error = QStringLiteral("The answer is too large")});
            else
                restartSilence();
        });
        connect(reply, &QNetworkReply::finished, this, [this] { finish(readResponse()); });
    }

private:
    HttpResponse readResponse() const
    {
        HttpResponse response{.status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                              .headers = m_reply->rawHeaderPairs(),
                              .body = m_reply->isOpen() ? m_reply->readAll() : QByteArray()};
        if (m_reply->error() != QNetworkReply::NoError)
            response.error = m_reply->errorString();
        else if (response.status / 100 != 2)
            response.error = QStringLiteral("The server answered with status %1").arg(response.status);
        return response;
    }

    void finish(const HttpResponse &response)
    {
        const Callback done = std::move(m_done);
        delete this;
        done(response);
    }

    Callback m_done;
    QPointer<QNetworkReply> m_reply;
    Timer m_silence;
    Timer m_deadline;
};

HttpRequest HttpRequest::form(const QUrl &url, const FormFields &fields, const QByteArray &method)
{
    QByteArrayList pairs;
    for (const auto &[name, value] : fields)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return {.url = url,
            .method = method,
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
            .body = pairs.join('&')};
}

void HttpClient::Handle::abort()
{
    delete m_call;
}

HttpClient::HttpClient() = default;

HttpClient::~HttpClient()
{
    qDeleteAll(QObjectList(children()));
}

HttpClient::Handle HttpClient::send(const HttpRequest &request, QObject *owner, Callback done)
{
    auto *call = new Call(this, std::move(done));
    connect(owner, &QObject::destroyed, call, [call] { delete call; });

    if (const QString reason = refusal(request); !reason.isEmpty())
        call->refuse(reason);
    else if (request.method == "GET")
        call->watch(network().get(toNetworkRequest(request)), request);
    else
        call->watch(network().sendCustomRequest(toNetworkRequest(request), request.method, request.body),
                    request);

    Handle handle;
    handle.m_call = call;
    return handle;
}

qsizetype HttpClient::activeRequestCount() const
{
    return std::count_if(children().begin(), children().end(), [](const QObject *call) {
        return static_cast<const Call *>(call)->isWaitingForServer();
    });
}

// Made on first use, as it starts a thread and loads plug-ins.
QNetworkAccessManager &HttpClient::network()
{
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    return *m_network;
}

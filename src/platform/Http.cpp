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

    const QNetworkReply *reply() const { return m_reply; }

    void refuse(const QString &reason)
    {
        m_deadline.startOnce(0ms, [this, reason] { finish({.error = reason}); });
    }

    void watch(QNetworkReply *reply, const HttpRequest &request)
    {
        m_reply = reply;
        m_bodySink = request.bodySink;
        const auto timeOut = [this] {
            finish({.error = QStringLiteral("The server did not answer in time")});
        };
        const auto restartSilence = [this, timeOut, limit = request.silenceLimit] {
            m_silence.startOnce(limit, timeOut);
        };
        restartSilence();
        if (request.timeLimit)
            m_deadline.startOnce(*request.timeLimit, timeOut);

        // Progress comes from the network thread, so the report of the last piece can arrive after the server
        // has begun to be silent; the silence then counts from the piece before it, a moment earlier.
        connect(reply, &QNetworkReply::uploadProgress, this, [restartSilence](qint64 done, qint64 total) {
            if (total < 0 || done < total)
                restartSilence();
        });
        if (request.uploadProgress) {
            connect(reply, &QNetworkReply::uploadProgress, this,
                    [report = request.uploadProgress](qint64 done, qint64 total) {
                        if (total > 0)
                            report({done, total});
                    });
        }
        connect(reply, &QNetworkReply::readyRead, this, [this, restartSilence, limit = request.sizeLimit] {
            if (m_handedOn + m_reply->bytesAvailable() > limit)
                return finish({.error = QStringLiteral("The answer is too large")});
            restartSilence();
            handOnBody();
        });
        connect(reply, &QNetworkReply::finished, this, [this] { finish(readResponse()); });
    }

private:
    int status() const { return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

    void handOnBody()
    {
        if (!m_bodySink || status() / 100 != 2)
            return;
        const QByteArray piece = m_reply->readAll();
        m_handedOn += piece.size();
        // The sink may give the request up, which destroys this call.
        const auto sink = m_bodySink;
        sink(piece);
    }

    HttpResponse readResponse() const
    {
        HttpResponse response{.status = status(),
                              .headers = m_reply->rawHeaderPairs(),
                              .body = m_reply->isOpen() ? m_reply->readAll() : QByteArray()};
        if (m_reply->error() != QNetworkReply::NoError) {
            response.error = m_reply->errorString();
            response.insecure = m_reply->error() == QNetworkReply::SslHandshakeFailedError;
        } else if (response.status / 100 != 2)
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
    decltype(HttpRequest::bodySink) m_bodySink;
    qint64 m_handedOn = 0;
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

QList<QUrl> HttpClient::activeRequestUrls() const
{
    QList<QUrl> urls;
    for (const QObject *child : children()) {
        if (const QNetworkReply *reply = static_cast<const Call *>(child)->reply())
            urls.append(reply->url());
    }
    return urls;
}

// Made on first use, as it starts a thread and loads plug-ins.
QNetworkAccessManager &HttpClient::network()
{
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    return *m_network;
}

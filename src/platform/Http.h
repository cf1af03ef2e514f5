#pragma once

#include "platform/Clock.h"
#include "platform/Singleton.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>

class QNetworkAccessManager;

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;
using FormFields = QList<std::pair<QString, QString>>;

struct HttpProgress
{
    qint64 bytesDone = 0;
    qint64 bytesTotal = 0;

    bool operator==(const HttpProgress &) const = default;
};

struct HttpRequest
{
    QUrl url;
    QByteArray method = "GET";
    HttpHeaders headers;
    QByteArray body;

    static constexpr Milliseconds SILENCE_LIMIT = 30s;

    /// The request fails after this long without a byte going out or coming in.
    Milliseconds silenceLimit = SILENCE_LIMIT;
    /// The request fails when it isn't complete after this long.
    std::optional<Milliseconds> timeLimit;
    qint64 sizeLimit = qint64(64) * 1024 * 1024;
    /// Turn it off for a request that carries credentials.
    bool followRedirects = true;
    /// Takes the body of a 2xx answer piece by piece as it arrives; the response holds only what is left.
    std::function<void(const QByteArray &)> bodySink;
    /// Hears how much of the request's body has gone out.
    std::function<void(HttpProgress)> uploadProgress;

    /// A request with URL-encoded form fields as its body.
    static HttpRequest form(const QUrl &url, const FormFields &fields, const QByteArray &method = "POST");
};

struct HttpResponse
{
    int status = 0; ///< 0 when no answer came.
    HttpHeaders headers;
    QByteArray body;
    QString error;         ///< Empty exactly when the whole body came with a 2xx status.
    bool insecure = false; ///< The server's identity could not be verified.

    bool ok() const { return error.isEmpty(); }
};

/// Makes the app's HTTP requests, to http and https addresses only. It keeps no cookies.
class HttpClient : public QObject, public Singleton<HttpClient>
{
    Q_OBJECT

public:
    using Callback = std::function<void(const HttpResponse &)>;

    /// Lets the sender give a request up. Dropping the handle doesn't.
    class Handle
    {
    public:
        Handle() = default;

        bool isActive() const { return !m_call.isNull(); }
        /// The callback will not be called.
        void abort();

    private:
        friend class HttpClient;
        QPointer<QObject> m_call;
    };

    HttpClient();
    ~HttpClient() override;

    /// Calls `done` exactly once, and never from within this call, unless `owner` is destroyed first,
    /// which aborts the request. A bad address or a control character in a header is a failure.
    Handle send(const HttpRequest &request, QObject *owner, Callback done);

    /// The requests that are waiting for a server.
    QList<QUrl> activeRequestUrls() const;
    qsizetype activeRequestCount() const { return activeRequestUrls().size(); }

private:
    class Call;

    QNetworkAccessManager &network();

    std::unique_ptr<QNetworkAccessManager> m_network;
};

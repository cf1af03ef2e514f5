#pragma once

#include "simulator/web/CloudService.h"
#include "simulator/web/FirmwareRepository.h"
#include "simulator/web/LocationService.h"
#include "simulator/web/PictureService.h"

#include <QVariantMap>

#include <memory>
#include <vector>

namespace sim {

class WebServer;

/// All of the maker's web services, on one port of 127.0.0.1.
///
/// A test that silences a service tells its clock, which otherwise waits for every answer:
///
///     clock.setUnansweredHttpRequests([&] { return web.unansweredRequestCount(); });
class WebServices
{
    Q_DISABLE_COPY_MOVE(WebServices)

public:
    static constexpr char MODEL_REFERENCE[] = "/ModelReference.xml";
    static constexpr char VERSION_FEATURES[] = "/VersionFeatures.xml";
    static constexpr char DESKTOP_VERSION[] = "/desktop/desktop_version.xml";
    static constexpr char CLOUD[] = "/cloud/";
    static constexpr char FIRMWARE[] = "/repo/";
    static constexpr char PICTURES[] = "/webapp/assets/uploads/images/";
    static constexpr char SUN_TIMES[] = "/getsunsetsunrise_tz_APP.php";
    static constexpr char GEOLOCATION[] = "/geolocation_service.php";

    enum class Fault {
        None,
        Silent,    ///< Requests wait until the fault is changed, and are answered then.
        Failing,   ///< Status 500 without a body.
        Garbled,   ///< Status 200 with a body that is neither JSON nor XML.
        BrokenOff, ///< The connection closes halfway through the body.
    };

    CloudService cloud;
    FirmwareRepository firmware;
    PictureService pictures;
    LocationService locations;

    /// Port 0 takes a free one.
    explicit WebServices(quint16 port = 0);
    ~WebServices();

    bool isListening() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    QString address(const QString &path = "/") const;

    /// The entries of a settings.ini that point an app at these services, by "section/key".
    QVariantMap settings() const;

    /// Gives a path a fixed answer, in place of what a service would say. The three remote documents are
    /// served like this; they start out at version 0, older than any app's own.
    void serve(const QString &path, const QByteArray &body, int status = 200);

    /// Holds for every path that starts with `pathPrefix`; the longest prefix that has been set decides.
    void setFault(const QString &pathPrefix, Fault fault);

    /// Every request so far whose path starts with `pathPrefix`, oldest first.
    QList<WebRequest> requests(const QString &pathPrefix = "/") const;

    /// How many requests of this process's `HttpClient` are waiting on a silent service.
    qsizetype unansweredRequestCount() const;

private:
    struct Exchange;

    void handle(const Exchange &exchange);
    Fault faultOf(const QString &path) const;
    WebResponse answer(const WebRequest &request);

    std::unique_ptr<WebServer> m_server;
    quint16 m_port = 0;
    QMap<QString, WebResponse> m_fixedAnswers;
    QMap<QString, Fault> m_faults;
    QList<WebRequest> m_requests;
    std::vector<Exchange> m_unanswered;
};

} // namespace sim

/*
 * Sends one form request per command to the camera and ignores the answer; an unusable host or
 * port means that nothing is sent.
 */
#include "utils/camera/IPCameraMove.h"

#include "platform/Http.h"

#include <array>
#include <utility>

IPCameraMove::IPCameraMove(CameraAddress address)
    : m_address(std::move(address))
{}

void IPCameraMove::move(Command command)
{
    // Indexed by Command, so the order must match the enum: MOVE_LEFT is 2 and picks "left".
    static constexpr std::array WORDS{"up", "down", "left", "right", "h"};

    const std::optional<QString> host = m_address.checkedHost();
    if (!host || !std::in_range<quint16>(m_address.port))
        return;
    QUrl origin("http://");
    origin.setHost(*host);
    // Port 0 leaves the port out, and the default of http applies.
    if (m_address.port != 0)
        origin.setPort(m_address.port);

    HttpRequest request = HttpRequest::form(QUrl::fromEncoded(origin.toEncoded() + m_address.encodedPath()),
                                            {{"move", WORDS[command]}});
    request.followRedirects = false;
    if (const auto authorization = m_address.authorization())
        request.headers.append({"Authorization", *authorization});
    HttpClient::Instance().send(request, this, [](const HttpResponse &) {});
}

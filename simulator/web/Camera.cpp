/*
 * Serves the picture and the controls of a simulated camera over HTTP. handle checks the login
 * first, then passes a POST to move or has takePicture draw a JPEG for a GET. The two meet in
 * m_direction, which move changes and the next picture is drawn from. No picture is stored: each
 * is painted from the direction and the elapsed time.
 */
#include "simulator/web/Camera.h"

#include "platform/Timer.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace sim {
namespace {

constexpr QSize PICTURE_SIZE{640, 480};
constexpr int STEP_PIXELS = 40;
// Six steps of 40 pixels turn the view by up to 240 pixels each way, so the scene has to be 640 +
// 2 * 240 = 1120 wide.
constexpr int MOST_STEPS = 6;
// The app asks again as soon as it has a picture, so the camera sets the pace.
constexpr Milliseconds EXPOSURE = 200ms;

// Paints from back to front, in coordinates where 0 to 640 is the view from the home position.
void paintGarden(QPainter &painter, double seconds)
{
    // Width and height are radii, as drawEllipse takes them.
    const auto disc = [&](QPointF centre, double width, double height, QRgb colour) {
        painter.setBrush(QColor(colour));
        painter.drawEllipse(centre, width, height);
    };
    constexpr int LEFT = -MOST_STEPS * STEP_PIXELS;
    constexpr int WIDTH = PICTURE_SIZE.width() - 2 * LEFT;

    disc({520, 70}, 38, 38, 0xFFE08A);
    for (const double start : {200.0, 620.0, 950.0}) {
        // Clouds drift 6 pixels a second and wrap at the scene's right edge: the first is at 20
        // after 10 seconds.
        const double x = LEFT + std::fmod(start + 6 * seconds, WIDTH);
        disc({x, start / 8}, 62, 16, 0xFFFFFF);
        disc({x + 10, start / 8 - 14}, 32, 18, 0xFFFFFF);
    }
    // Reaches down to 770, past the 720 that the lowest view shows.
    painter.fillRect(LEFT, 290, WIDTH, PICTURE_SIZE.height(), QColor(0x6FAE4B));
    painter.fillRect(LEFT, 252, WIDTH, 8, QColor(0xD9CDB8));
    for (int x = LEFT; x < LEFT + WIDTH; x += 28)
        painter.fillRect(x, 228, 18, 68, QColor(0xF3EBDD));
    for (const int x : {-140, 120, 740}) {
        painter.fillRect(x - 11, 190, 22, 140, QColor(0x7A5433));
        disc({double(x), 160}, 78, 70, 0x3F8538);
    }
    for (int x = LEFT; x < LEFT + WIDTH; x += 70)
        disc({double(x), 440 + 14 * std::sin(x)}, 7, 7, x % 3 == 0 ? 0xF7D154 : 0xF28FB1);
    // Swings between 230 and 490, once in about 6.3 seconds.
    disc({360 + 130 * std::sin(seconds), 365}, 18, 18, 0xD9482F);
}

QByteArray takePicture(QPoint direction)
{
    QImage image(PICTURE_SIZE, QImage::Format_RGB32);
    image.fill(QColor(0x9CD0F2));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Looking right shifts the scene left: direction (2, 0) moves it by -80.
    painter.translate(-direction * STEP_PIXELS);
    paintGarden(painter, std::chrono::duration<double>(Clock::elapsed()).count());
    painter.end();

    QBuffer jpeg;
    image.save(&jpeg, "JPEG", 85);
    return jpeg.data();
}

} // namespace

// m_server is declared before m_port, so it exists when the second initializer calls listen.
Camera::Camera()
    : m_server(std::bind_front(&Camera::handle, this))
    , m_port(m_server.listen(QHostAddress::LocalHost))
{}

void Camera::handle(const WebRequest &request, const WebServer::Reply &reply)
{
    constexpr auto WHOLE = WebServer::Transfer::Whole;
    if (silent)
        return;
    // Built anew for each request, so a changed user or password counts at once.
    const QByteArray expected = "Basic " + QString(user + u':' + password).toLatin1().toBase64();
    if (request.headers.value("authorization") != expected) {
        reply({.status = 401, .body = "Unauthorized"}, WHOLE);
    } else if (request.method == "POST" && request.path == CONTROL_PATH) {
        reply(move(request.formFields().value("move")), WHOLE);
    } else if (request.method == "GET" && request.path == PICTURE_PATH) {
        // The reply is copied because it is used after handle returns. The direction is read after
        // the exposure, so a move made meanwhile shows in the picture.
        callLater(EXPOSURE, this, [this, reply] {
            ++m_picturesServed;
            reply({.contentType = "image/jpeg", .body = takePicture(m_direction)}, WHOLE);
        });
    } else {
        reply(WebResponse::notFound(), WHOLE);
    }
}

WebResponse Camera::move(const QString &word)
{
    // "h" steps back by the whole current direction: from (3, -2) it adds (-3, 2).
    const QMap<QString, QPoint> steps{
        {"up", {0, -1}}, {"down", {0, 1}}, {"left", {-1, 0}}, {"right", {1, 0}}, {"h", -m_direction}};
    if (!steps.contains(word))
        return {.status = 400, .body = "Unknown move"};
    const QPoint wanted = m_direction + steps[word];
    // At the limit a further step changes nothing and is still answered "OK".
    m_direction = {std::clamp(wanted.x(), -MOST_STEPS, MOST_STEPS),
                   std::clamp(wanted.y(), -MOST_STEPS, MOST_STEPS)};
    return {.body = "OK"};
}

} // namespace sim

#include "ui/components/Picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QQuickWindow>

namespace {

constexpr QSize LARGEST_KEPT{640, 640};

bool isRemote(const QString &source)
{
    return source.startsWith("http://", Qt::CaseInsensitive)
           || source.startsWith("https://", Qt::CaseInsensitive);
}

QPixmap builtIn(QString path)
{
    if (path.isEmpty())
        return {};
    if (path.startsWith("qrc:"))
        path.remove(0, 3);
    return QPixmap(path.startsWith(':') ? path : ":/" + path);
}

QPixmap decode(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    if (const QSize size = reader.size(); size.boundedTo(LARGEST_KEPT) != size)
        reader.setScaledSize(size.scaled(LARGEST_KEPT, Qt::KeepAspectRatio));
    return QPixmap::fromImageReader(&reader);
}

} // namespace

Picture::Picture(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &Picture::sourceChanged, this, &Picture::load);
    connect(this, &Picture::shapeChanged, this, [this] { update(); });
}

void Picture::paint(QPainter *painter)
{
    if (m_shown.isNull())
        return;

    const double ratio = window()->effectiveDevicePixelRatio();
    const QPixmap scaled = m_shown.scaled((size() * ratio).toSize(),
                                          m_crop ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio,
                                          Qt::SmoothTransformation);
    QRectF place({}, QSizeF(scaled.size()) / ratio);
    place.moveCenter(boundingRect().center());

    // A brush, unlike a clip path, gives smooth corners.
    QBrush brush(scaled);
    brush.setTransform(QTransform::fromTranslate(place.x(), place.y()).scale(1 / ratio, 1 / ratio));
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRoundedRect(place & boundingRect(), m_radius, m_radius);
}

void Picture::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    load();
}

void Picture::load()
{
    if (!isComponentComplete())
        return;
    m_download.abort();

    QPixmap picture;
    if (const auto image = m_image.value<QImage>(); !image.isNull())
        picture = QPixmap::fromImage(image);
    else if (!isRemote(m_source))
        picture = builtIn(m_source);
    else if (!QPixmapCache::find(m_source, &picture))
        download();
    display(picture);
}

void Picture::download()
{
    m_download = HttpClient::Instance().send({.url = m_source}, this, [this](const HttpResponse &response) {
        const QPixmap picture = response.ok() ? decode(response.body) : QPixmap();
        if (!picture.isNull())
            QPixmapCache::insert(m_source, picture);
        display(picture);
    });
}

void Picture::display(const QPixmap &picture)
{
    m_loaded = !picture.isNull();
    m_shown = m_loaded ? picture : builtIn(m_fallback);
    emit loadedChanged();
    update();
}

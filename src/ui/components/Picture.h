#pragma once

#include "platform/Http.h"

#include <QPixmap>
#include <QQuickPaintedItem>

/// A picture with rounded corners. Its `source` is what the configuration manager gives for a picture
/// name: a built-in file, or the web address of an upload. `fallback`, a built-in file, stands in while
/// that loads and when it can't be had.
class Picture : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source MEMBER m_source NOTIFY sourceChanged)
    Q_PROPERTY(QString fallback MEMBER m_fallback NOTIFY sourceChanged)
    /// A `QImage`, which QML has no type for, shown in place of `source`: a camera frame, a photo.
    Q_PROPERTY(QVariant image MEMBER m_image NOTIFY sourceChanged)
    Q_PROPERTY(double radius MEMBER m_radius NOTIFY shapeChanged)
    /// Fills the item and cuts off the rest, where otherwise the whole picture is fitted in.
    Q_PROPERTY(bool crop MEMBER m_crop NOTIFY shapeChanged)
    /// The picture itself is on display, not its fallback.
    Q_PROPERTY(bool loaded MEMBER m_loaded NOTIFY loadedChanged)

public:
    explicit Picture(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

signals:
    void sourceChanged();
    void shapeChanged();
    void loadedChanged();

protected:
    void componentComplete() override;

private:
    void load();
    void download();
    void display(const QPixmap &picture);

    QString m_source;
    QString m_fallback;
    QVariant m_image;
    double m_radius = 0;
    bool m_crop = false;
    bool m_loaded = false;
    QPixmap m_shown;
    HttpClient::Handle m_download;
};

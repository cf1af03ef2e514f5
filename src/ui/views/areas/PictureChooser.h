#pragma once

#include "ui/models/RowModel.h"
#include "ui/views/areas/MediaEditView.h"

/// An editor's picture, and the callout that changes it: to a built-in picture, or by way of the picture
/// view to one of the user's own.
class PictureChooser : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Editors own it")
    Q_PROPERTY(QString source READ source NOTIFY nameChanged)
    Q_PROPERTY(QString fallback READ fallback CONSTANT)
    Q_PROPERTY(AbstractRowModel *tiles READ tiles CONSTANT)
    Q_PROPERTY(int tileSize READ tileSize CONSTANT)
    Q_PROPERTY(bool open MEMBER m_open NOTIFY openChanged)
    Q_PROPERTY(bool gallery MEMBER m_hasGallery NOTIFY openChanged)
    Q_PROPERTY(bool camera MEMBER m_hasCamera NOTIFY openChanged)

public:
    enum class Kind { Area, Device };

    explicit PictureChooser(Kind kind);

    /// The picture name, as it is stored.
    QString name() const { return m_name; }
    void setName(const QString &name);
    void setOffersOwnPictures(bool offered) { m_offersOwnPictures = offered; }

    QString source() const { return sourceOf(m_name); }
    QString fallback() const { return sourceOf({}); }
    AbstractRowModel *tiles() { return &m_tiles; }
    int tileSize() const { return m_kind == Kind::Area ? 60 : 70; }

    Q_INVOKABLE void show();
    Q_INVOKABLE void hide();
    Q_INVOKABLE void onImageClick(const QString &file);
    Q_INVOKABLE void useGallery();
    Q_INVOKABLE void useCamera();

signals:
    void nameChanged();
    void openChanged();
    void ownPictureWanted(MediaEditView::Request request);

private:
    QString sourceOf(const QString &name) const;

    Kind m_kind;
    QString m_name;
    RowModel<QString> m_tiles;
    bool m_offersOwnPictures = true;
    bool m_open = false;
    bool m_hasGallery = false;
    bool m_hasCamera = false;
};

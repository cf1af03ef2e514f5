#pragma once

#include "qkFramework/BusinessObjects/Area.h"
#include "ui/navigation/View.h"

#include <QImage>
#include <QQuickItem>

#include <variant>

class ExtendedDevice;
struct LoadedPicture;

/// Gives an area or a device a picture from the camera or from a file. Once that is uploaded, it saves
/// the record with the new picture name: a device is changed in place, and an `Area` is returned.
/// The picture counts as saved when a list of the gateway's has it.
class MediaEditView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(bool usesCamera READ usesCamera CONSTANT)
    Q_PROPERTY(bool cameraFailed MEMBER m_cameraFailed NOTIFY changed)
    Q_PROPERTY(QVariant image READ image NOTIFY changed)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)

public:
    enum class Request { Camera, Gallery };
    using Subject = std::variant<Area, std::shared_ptr<ExtendedDevice>>;

    MediaEditView(Request request, Subject subject);

    bool usesCamera() const { return m_request == Request::Camera; }
    QVariant image() const { return m_image; }
    bool hasImage() const { return !m_image.isNull(); }
    bool canSave() const { return hasImage() && !m_uploadName; }

    /// The skin hands over the place of the live picture.
    Q_INVOKABLE void showCameraIn(QQuickItem *holder);
    Q_INVOKABLE void take();
    Q_INVOKABLE void chooseFile();
    Q_INVOKABLE void save();

signals:
    void changed();

protected:
    void opened() override;
    void leaving() override;
    std::any createReturnObject() const override { return m_savedArea; }

private:
    static constexpr char SAVE_ERROR[] = "Error saving the picture, please try again";

    void onMediaLoaded(const LoadedPicture &picture);
    void onSelectionCancelled();
    void onCameraError();
    void onUploaded();
    void saveArea(Area area);
    void saveDevice(ExtendedDevice &device);
    /// The record's requests are those whose method names begin with `requests`.
    template<typename Record>
    void awaitPicture(Event<QList<Record>> arrived, QString Record::*field, const QString &requests);
    void onSaved();
    void onRecordNotSaved(const QString &reason = SAVE_ERROR, const QString &title = "Error");
    void onUploadFailed(const QString &reason, const QString &title = "Error");
    QString pictureName() const { return "server://" + *m_uploadName; }

    Request m_request;
    Subject m_subject;
    QPointer<QQuickItem> m_videoHolder;
    QSharedPointer<QQuickItemGrabResult> m_grab;
    bool m_cameraFailed = false;
    QImage m_image;
    std::optional<QString> m_uploadName; ///< Until it is saved; another picture may be taken meanwhile.
    std::any m_savedArea;
    QString m_formerDevicePicture;
    int m_listsWithoutPicture = 0;
    BoundedWait m_recordWait;
};

#pragma once

#include "platform/EventSource.h"
#include "platform/Http.h"
#include "platform/Singleton.h"
#include "shared/controllers/MediaDevices.h"

#include <QImage>
#include <QPointer>

struct LoadedPicture
{
    QImage bd;
    QString name;

    bool operator==(const LoadedPicture &) const = default;
};

/// Takes a picture from the camera or a file and uploads it as the thumbnail of an area or device.
class MediaManager : public EventSource, public Singleton<MediaManager>
{
public:
    static constexpr Event<LoadedPicture> ON_MEDIA_LOADED{"on_media_loaded"};
    /// The chosen file was refused, and the current picture stays. The user has been shown the reason,
    /// which this carries.
    static constexpr Event<QString> ON_MEDIA_ERROR{"on_media_error"};
    static constexpr Event<> ON_CANCEL_SELECTION{"on_cancel_selection"};
    /// The camera could not be opened, or has stopped.
    static constexpr Event<> ON_CAMERA_ERROR{"on_camera_error"};
    /// These two carry the text of the service's reply.
    static constexpr Event<QString> ON_SAVE_SUCCESFUL{"on_save_succesful"};
    static constexpr Event<QString> ON_SAVE_ERROR{"on_save_error"};
    static constexpr Event<HttpProgress> PROGRESS{"progress"};
    /// The upload got no reply; carries the reason.
    static constexpr Event<QString> IO_ERROR{"ioError"};
    /// The upload service's certificate was refused; carries the reason.
    static constexpr Event<QString> SECURITY_ERROR{"securityError"};

    static constexpr auto AREAS_CONTEXT = "areas";
    static constexpr auto DEVICE_CONTEXT = "device";

    /// They are used for as long as they live.
    void setDevices(MediaDevices *devices) { m_devices = devices; }

    static QString getType() { return "object"; }
    bool IsCameraAvailable() const;
    static bool ArePicturesAvailable() { return true; }

    void requestCamera(QObject *display = nullptr);
    void closeCamera();

    void requestPictures();
    void loadPictureFile(const QString &path);
    void cancelSelection() { raise(ON_CANCEL_SELECTION); }

    /// Makes it the current picture, under a new name. A null picture is ignored.
    void setBitmapData(const QImage &picture);
    /// The name of the current picture; empty before the first.
    QString LastName() const { return m_current.name; }

    /// False when nothing was sent and no event will follow: there is no picture, or no such context.
    bool uploadPic(const QString &context = AREAS_CONTEXT);
    /// No event follows for the upload started last.
    void abortUpload() { m_upload.abort(); }

private:
    bool uploadPicData(const QImage &picture, const QString &name, const QString &context);
    void refuseFile(const QString &reason);

    QPointer<MediaDevices> m_devices;
    bool m_isCameraOpen = false;
    LoadedPicture m_current;
    QByteArray m_boundary;
    HttpClient::Handle m_upload;
};

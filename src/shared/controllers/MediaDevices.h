#pragma once

#include <QObject>
#include <QSize>

#include <optional>

struct CameraMode
{
    std::optional<int> index; ///< In the platform's list; none for the default camera.
    QSize size{320, 240};
    int framesPerSecond = 30; ///< Counts for more than the size.
    int quality = 90;         ///< Of 100.
};

/// The camera and the file picker, which the user interface lends to the `MediaManager`.
class MediaDevices : public QObject
{
public:
    using QObject::QObject;

    /// Cheap, unlike the search for cameras, so it doesn't say that one is plugged in.
    virtual bool supportsCameras() const = 0;
    virtual int cameraCount() const = 0;
    /// Shows the live picture in `display`, if there is one.
    virtual void openCamera(const CameraMode &mode, QObject *display) = 0;
    virtual void closeCamera() = 0;

    /// Ends in the manager's `loadPictureFile` or `cancelSelection`.
    virtual void openFilePicker(const QString &description, const QString &pattern) = 0;
};

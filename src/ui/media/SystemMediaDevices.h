#pragma once

#include "shared/controllers/MediaDevices.h"
#include "ui/media/FilePicker.h"

#include <QPointer>
#include <QVariantMap>

#include <memory>

class QQuickView;

/// The platform's cameras and file picker. They are reached through QML files that are loaded on first
/// use, so the program neither links nor starts Qt Multimedia for those who never take a picture.
class SystemMediaDevices : public MediaDevices
{
    Q_OBJECT

public:
    explicit SystemMediaDevices(QQuickView &window);

    bool supportsCameras() const override;
    int cameraCount() const override;
    void openCamera(const CameraMode &mode, QObject *display) override;
    void closeCamera() override { delete m_camera; }
    void openFilePicker(const QString &description, const QString &pattern) override;

private slots:
    void onCameraFailed();

private:
    /// Null when the platform lacks a module that the file imports.
    std::unique_ptr<QObject> create(const QString &file, const QVariantMap &properties = {}) const;

    QQuickView &m_window;
    mutable std::unique_ptr<QObject> m_cameraList;
    QPointer<QObject> m_camera; ///< Also goes with its display.
    FilePicker m_picker;
    std::unique_ptr<QObject> m_pickerSkin;
};

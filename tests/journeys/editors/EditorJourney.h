#pragma once

#include "journeys/harness/Journey.h"
#include "shared/controllers/MediaDevices.h"

/// Stands in for the platform: a camera that shows one colour, and a picker that stays open until the test
/// answers the media manager.
class TestMediaDevices : public MediaDevices
{
public:
    bool supportsCameras() const override { return cameraSupport; }
    int cameraCount() const override { return cameras; }
    void openCamera(const CameraMode &mode, QObject *display) override;
    void closeCamera() override { m_open = false; }
    void openFilePicker(const QString &, const QString &) override { ++pickersOpened; }

    bool isCameraOpen() const { return m_open; }
    void pointCameraAt(const QColor &color);

    bool cameraSupport = true;
    int cameras = 1;
    int pickersOpened = 0;

private:
    QPointer<QObject> m_live;
    bool m_open = false;
};

/// The sample home with the web services, and the stand-in for camera and picker.
class EditorJourney : public Journey
{
protected:
    EditorJourney();

    /// With the web services' settings, and these over them.
    void startInSampleHome(const QVariantMap &settings = {});

    // The app's records.
    Device device(const QString &name);
    Area area(const QString &name);
    /// The gateway's; null when it has none of that name.
    sim::Area *storedArea(const QString &name);
    bool holds(const QString &areaName, const QString &deviceName);

    void editDevice(const QString &name, const QString &fromArea = "All Devices");
    bool isShowing(const char *viewClass) const { return app->contentActiveView()->inherits(viewClass); }
    void expectMessage(const QString &title, const QString &text);
    /// Slows every reply to 2 s and has the link read the gateway's state 15 times, so that what is asked
    /// next waits in its queue for longer than the limit of a wait.
    void queueReadsOnASlowLink();
    /// Lets time pass until `done`, for up to 2 minutes, and gives the message that showed meanwhile, if
    /// any.
    QString messageUntil(const std::function<bool()> &done);

    QString writeFile(const QString &name, const QByteArray &content);
    QString writePhoto();
    void pick(const QString &path);

    TestMediaDevices media;
};

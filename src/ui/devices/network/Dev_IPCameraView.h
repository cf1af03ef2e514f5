#pragma once

#include "ui/components/BoundedWait.h"
#include "ui/components/IPCamera.h"
#include "ui/devices/network/NetworkDeviceView.h"

/// A camera's live picture, its pan and tilt, and its settings.
class Dev_IPCameraView : public NetworkDeviceView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(IPCamera *camera MEMBER m_camera CONSTANT)
    Q_PROPERTY(FormField *path MEMBER m_path CONSTANT)
    Q_PROPERTY(FormField *movePath MEMBER m_movePath CONSTANT)
    Q_PROPERTY(FormField *username MEMBER m_username CONSTANT)
    Q_PROPERTY(FormField *password MEMBER m_password CONSTANT)
    Q_PROPERTY(FormField *upsideDown MEMBER m_upsideDown CONSTANT)
    Q_PROPERTY(bool settingsOpen MEMBER m_settingsOpen NOTIFY changed)
    Q_PROPERTY(bool waiting MEMBER m_waiting NOTIFY changed)
    Q_PROPERTY(QString indicatorText MEMBER m_indicatorText NOTIFY changed)
    /// What the connect button does, which follows the camera: after a refusal or a time-out it connects.
    Q_PROPERTY(QString connectCaption READ connectCaption NOTIFY changed)
    Q_PROPERTY(bool movable MEMBER m_movable NOTIFY changed)

public:
    explicit Dev_IPCameraView(const DeviceViewData &data);

    QString connectCaption() const;

    /// Connects with the settings as they are typed, or disconnects.
    Q_INVOKABLE void toggleConnection();
    Q_INVOKABLE void save();
    bool holdsChanges() const override;

    /// Turns the camera a step along the longer side of that vector, which counts like the screen's.
    Q_INVOKABLE void turn(double dx, double dy);
    /// The pointer was dragged this far.
    Q_INVOKABLE void swipe(double dx, double dy);

signals:
    void changed();

protected:
    void opened() override;
    void depart() override;

private:
    QList<FormField *> fields() const
    {
        return {host(), port(), m_path, m_movePath, m_username, m_password, m_upsideDown};
    }
    CameraAddress enteredAddress() const;
    void connectCamera();
    /// The camera has sent no picture in time: whatever it does, the user is told that it does not answer.
    void giveUpCamera();
    /// Saves the settings, then does `onSaved`.
    void saveThen(std::function<void()> onSaved);

    IPCamera *const m_camera = new IPCamera(this);
    FormField *const m_path = new FormField(this);
    FormField *const m_movePath = new FormField(this);
    FormField *const m_username = new FormField(this);
    FormField *const m_password = new FormField(this);
    FormField *const m_upsideDown = new FormField(this, false);
    bool m_settingsOpen = false;
    bool m_waiting = false;
    /// The client tries a few times over, each for as long as a silence may last, so the wait for the
    /// first picture has a limit of its own.
    BoundedWait m_firstPicture;
    bool m_movable = false;
    QString m_indicatorText = "Connecting";
};

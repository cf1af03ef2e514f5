/*
 * Connects MediaManager with cameras and a file picker whose visible parts are QML files. create()
 * loads such a file and gives null on failure, which each caller turns into its own result: no
 * cameras, a camera error or a cancelled selection. The camera list and the picker's skin are kept
 * after first use, while a camera is made for each opening.
 */
#include "ui/media/SystemMediaDevices.h"

#include "shared/controllers/MediaManager.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlFile>
#include <QQuickView>
#include <QStandardPaths>

SystemMediaDevices::SystemMediaDevices(QQuickView &window)
    : m_window(window)
{
    connect(&m_picker, &FilePicker::chosen, this,
            [](const QString &path) { MediaManager::Instance().loadPictureFile(path); });
    connect(&m_picker, &FilePicker::cancelled, this, [] { MediaManager::Instance().cancelSelection(); });
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // The default backend of Qt 6.4, GStreamer, corrupts the heap when a capture session is destroyed.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
#endif
}

bool SystemMediaDevices::supportsCameras() const
{
    // Looks for the module's qmldir instead of loading it. QDir can't read a "qrc:" URL, so
    // "qrc:/qt/qml" is turned into ":/qt/qml" first.
    return std::ranges::any_of(m_window.engine()->importPathList(), [](const QString &path) {
        const QString folder = path.startsWith("qrc:") ? QQmlFile::urlToLocalFileOrQrc(path) : path;
        return QDir(folder).exists("QtMultimedia/qmldir");
    });
}

int SystemMediaDevices::cameraCount() const
{
    // A failed creation leaves this null, so the next call tries again.
    if (!m_cameraList)
        m_cameraList = create("CameraList.qml");
    return m_cameraList ? m_cameraList->property("count").toInt() : 0;
}

void SystemMediaDevices::openCamera(const CameraMode &mode, QObject *display)
{
    // An index of -1 tells the QML side that the mode names no camera.
    auto camera = create("LiveCamera.qml", {{"parent", QVariant::fromValue(display)},
                                            {"cameraIndex", mode.index.value_or(-1)},
                                            {"resolution", mode.size},
                                            {"framesPerSecond", mode.framesPerSecond}});
    if (!camera)
        return onCameraFailed();
    m_camera = camera.release();
    // After release() the QObject parent owns the camera. If the display is destroyed, the camera
    // goes with it and the QPointer becomes null, so closeCamera() then deletes nothing.
    m_camera->setParent(display ? display : this);
    // The signal is declared in QML, so it can only be connected by name. This comes before
    // "start", so that a failure during the start is heard.
    connect(m_camera, SIGNAL(failed()), this, SLOT(onCameraFailed()));
    QMetaObject::invokeMethod(m_camera, "start");
}

void SystemMediaDevices::openFilePicker(const QString &description, const QString &pattern)
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Without a pictures folder the picker starts in the home folder.
    m_picker.show(QDir(pictures).exists() ? pictures : QDir::homePath(), description, {pattern});
    if (!m_pickerSkin)
        m_pickerSkin = create("FilePickerSkin.qml",
                              {{"picker", QVariant::fromValue(&m_picker)},
                               {"parent", QVariant::fromValue<QObject *>(m_window.contentItem())}});
    // With no skin the user would see nothing and couldn't end the selection. The picker is open
    // by now, so cancel() does emit `cancelled`.
    if (!m_pickerSkin)
        m_picker.cancel();
}

void SystemMediaDevices::onCameraFailed()
{
    MediaManager::Instance().raise(MediaManager::ON_CAMERA_ERROR);
}

std::unique_ptr<QObject> SystemMediaDevices::create(const QString &file, const QVariantMap &properties) const
{
    QQmlComponent component(m_window.engine(), QUrl("qrc:/qt/qml/Vellune/media/" + file));
    // Creation is tried only if the file loaded; either failure ends in the warning below.
    std::unique_ptr<QObject> object(component.isReady() ? component.createWithInitialProperties(properties)
                                                        : nullptr);
    if (!object)
        qWarning().noquote() << component.errorString();
    return object;
}

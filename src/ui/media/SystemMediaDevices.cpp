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
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // The default backend of Qt 6.4, GStreamer, corrupts the heap when a capture session is destroyed.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
#endif
}

bool SystemMediaDevices::supportsCameras() const
{
    return std::ranges::any_of(m_window.engine()->importPathList(), [](const QString &path) {
        const QString folder = path.startsWith("qrc:") ? QQmlFile::urlToLocalFileOrQrc(path) : path;
        return QDir(folder).exists("QtMultimedia/qmldir");
    });
}

int SystemMediaDevices::cameraCount() const
{
    if (!m_cameraList)
        m_cameraList = create("CameraList.qml");
    return m_cameraList ? m_cameraList->property("count").toInt() : 0;
}

void SystemMediaDevices::openCamera(const CameraMode &mode, QObject *display)
{
    auto camera = create("LiveCamera.qml", {{"parent", QVariant::fromValue(display)},
                                            {"cameraIndex", mode.index.value_or(-1)},
                                            {"resolution", mode.size},
                                            {"framesPerSecond", mode.framesPerSecond}});
    if (!camera)
        return onCameraFailed();
    m_camera = camera.release();
    m_camera->setParent(display ? display : this);
    connect(m_camera, SIGNAL(failed()), this, SLOT(onCameraFailed()));
    QMetaObject::invokeMethod(m_camera, "start");
}

void SystemMediaDevices::openFilePicker(const QString &description, const QString &pattern)
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QUrl folder = QUrl::fromLocalFile(QDir(pictures).exists() ? pictures : QDir::homePath());
    m_picker = create("FilePicker.qml", {{"currentFolder", folder},
                                         {"parentWindow", QVariant::fromValue<QWindow *>(&m_window)},
                                         {"nameFilters", QStringList{description + " (" + pattern + ')'}}});
    if (!m_picker)
        return onPickerCancelled();
    connect(m_picker.get(), SIGNAL(accepted()), this, SLOT(onFileChosen()));
    connect(m_picker.get(), SIGNAL(rejected()), this, SLOT(onPickerCancelled()));
    QMetaObject::invokeMethod(m_picker.get(), "open");
}

void SystemMediaDevices::onCameraFailed()
{
    MediaManager::Instance().raise(MediaManager::ON_CAMERA_ERROR);
}

void SystemMediaDevices::onFileChosen()
{
    MediaManager::Instance().loadPictureFile(
        QQmlFile::urlToLocalFileOrQrc(m_picker->property("selectedFile").toUrl()));
}

void SystemMediaDevices::onPickerCancelled()
{
    MediaManager::Instance().cancelSelection();
}

std::unique_ptr<QObject> SystemMediaDevices::create(const QString &file, const QVariantMap &properties) const
{
    QQmlComponent component(m_window.engine(), QUrl("qrc:/qt/qml/Vellune/media/" + file));
    std::unique_ptr<QObject> object(component.isReady() ? component.createWithInitialProperties(properties)
                                                        : nullptr);
    if (!object)
        qWarning().noquote() << component.errorString();
    return object;
}

/*
 * Takes a picture from the camera or a file, keeps it as the current one and uploads it as a JPEG
 * in a form post. Files pass through loadPictureFile into setBitmapData, which names the picture
 * and announces it. uploadPic then sends that picture, while uploadPicData sends one given by the
 * caller. Results are reported through events, and the devices may be absent, which is checked
 * before they are used.
 */
#include "shared/controllers/MediaManager.h"

#include "platform/Digest.h"
#include "platform/Json.h"
#include "shared/Settings.h"
#include "shared/UserMessages.h"
#include "shared/controllers/ConfigurationManager.h"

#include <QBuffer>
#include <QFile>
#include <QJsonDocument>
#include <QOperatingSystemVersion>
#include <QPainter>
#include <QRandomGenerator>

namespace {

constexpr qint64 LARGEST_FILE = 2'197'152;
constexpr int AREA_SIDE = 300;
constexpr int DEVICE_SIDE = 140;
constexpr QColor BACKGROUND(51, 51, 51);
constexpr int JPEG_QUALITY = 75;
constexpr int MAC_CAMERA_INDEX = 2;
constexpr int BOUNDARY_LENGTH = 32;

// A picture that fits already is returned as it is, without a border. A larger one is shrunk and
// centred: 600 by 300 with a side of 300 becomes 300 by 150, drawn 75 pixels from the top.
QImage fitIntoSquare(const QImage &picture, int side)
{
    if (picture.width() <= side && picture.height() <= side)
        return picture;

    // A very thin picture could shrink to no height at all: 3000 by 2 gives 300 by 0, which
    // expandedTo turns into 300 by 1.
    const QSize size = picture.size().scaled(side, side, Qt::KeepAspectRatio).expandedTo({1, 1});
    QImage square(side, side, QImage::Format_RGB32);
    square.fill(BACKGROUND);
    const QRect middle({(side - size.width()) / 2, (side - size.height()) / 2}, size);
    QPainter(&square).drawImage(middle,
                                picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return square;
}

// An empty result means that encoding failed; uploadPicData then sends nothing.
QByteArray toJpeg(const QImage &picture)
{
    QBuffer buffer;
    return picture.save(&buffer, "JPEG", JPEG_QUALITY) ? buffer.data() : QByteArray();
}

QByteArray newBoundary()
{
    QByteArray boundary;
    while (boundary.size() < BOUNDARY_LENGTH)
        boundary.append(char(QRandomGenerator::global()->bounded(int('a'), int('z'))));
    return boundary;
}

// Written out, as the service expects a line end after the picture and none after the last boundary.
QByteArray multipartBody(const QByteArray &boundary, const QByteArray &name, const QByteArray &jpeg)
{
    // The join puts a line end between the items, so an empty item makes a blank line, which has
    // to part a section's headers from its content.
    const QByteArray separator = "--" + boundary;
    return QByteArrayList{separator,
                          R"(Content-Disposition: form-data; name="Filename")",
                          "",
                          name,
                          separator,
                          R"(Content-Disposition: form-data; name="Filedata"; filename=")" + name + '"',
                          "Content-Type: application/octet-stream",
                          "",
                          jpeg,
                          "",
                          separator,
                          R"(Content-Disposition: form-data; name="Upload")",
                          "",
                          "Submit Query",
                          separator + "--"}
        .join("\r\n");
}

QUrl uploadUrl(const QString &name, const QString &context)
{
    const Settings &settings = Settings::Instance();
    // The address from the settings takes precedence over the configuration's. Either must end in
    // a slash, as upload.php is appended directly.
    QString folder = settings.uploadAddress();
    if (folder.isEmpty())
        folder = ConfigurationManager::Instance().configuration().custom_image_path;
    const QString key = sha1Text(QString(settings.uploadPrefix() + name));
    return QUrl(folder + "upload.php?filename=" + name + "&t=" + key + "&context=" + context);
}

} // namespace

bool MediaManager::IsCameraAvailable() const
{
    return m_devices && m_devices->supportsCameras();
}

void MediaManager::requestCamera(QObject *display)
{
    // Closing first means that a camera opened earlier doesn't stay on, even when this request
    // ends in an error.
    closeCamera();
    // The cheap check comes first, so cameras are only counted where they are supported.
    if (!IsCameraAvailable() || m_devices->cameraCount() == 0)
        return raise(ON_CAMERA_ERROR);

    CameraMode mode;
    // The index counts from 0, so it takes at least three cameras; with fewer, the default one is
    // used.
    if (QOperatingSystemVersion::currentType() == QOperatingSystemVersion::MacOS
        && m_devices->cameraCount() > MAC_CAMERA_INDEX)
        mode.index = MAC_CAMERA_INDEX;
    m_isCameraOpen = true;
    m_devices->openCamera(mode, display);
}

void MediaManager::closeCamera()
{
    // The exchange clears the flag as it reads it, so a second call does nothing.
    if (std::exchange(m_isCameraOpen, false) && m_devices)
        m_devices->closeCamera();
}

void MediaManager::requestPictures()
{
    if (m_devices)
        m_devices->openFilePicker("Image File", "*.jpg");
}

void MediaManager::loadPictureFile(const QString &path)
{
    QFile file(path);
    // Reading one byte past the limit shows that a file is too large without loading all of it:
    // exactly 2,197,152 bytes pass, one more is refused. A file that can't be opened gives empty
    // content and is refused below as unreadable.
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.read(LARGEST_FILE + 1) : QByteArray();
    if (content.size() > LARGEST_FILE)
        return refuseFile("File size exceeds 2MB please select a different one");

    const QImage picture = QImage::fromData(content);
    if (picture.isNull())
        return refuseFile("The file could not be read as a picture, please select a different one");
    setBitmapData(picture);
}

void MediaManager::setBitmapData(const QImage &picture)
{
    if (picture.isNull())
        return;
    // The name is a digest of the current time in milliseconds, not of the picture. The picture is
    // stored before the event, so a listener can call uploadPic at once.
    m_current = {picture, sha1Text(QString::number(Clock::now().toMSecsSinceEpoch())) + ".jpg"};
    raise(ON_MEDIA_LOADED, m_current);
}

bool MediaManager::uploadPic(const QString &context)
{
    return !m_current.bd.isNull() && uploadPicData(m_current.bd, m_current.name, context);
}

// False means that nothing was sent and no event will follow. True only means that the request was
// started; its outcome comes as an event.
bool MediaManager::uploadPicData(const QImage &picture, const QString &name, const QString &context)
{
    if (context != AREAS_CONTEXT && context != DEVICE_CONTEXT)
        return false;
    const QByteArray jpeg =
        toJpeg(fitIntoSquare(picture, context == AREAS_CONTEXT ? AREA_SIDE : DEVICE_SIDE));
    if (jpeg.isEmpty())
        return false;

    // Made at the first upload and reused afterwards. The header and the body must carry the same
    // boundary.
    if (m_boundary.isEmpty())
        m_boundary = newBoundary();
    const HttpRequest request{.url = uploadUrl(name, context),
                              .method = "POST",
                              .headers = {{"Content-type", "multipart/form-data; boundary=" + m_boundary}},
                              .body = multipartBody(m_boundary, name.toUtf8(), jpeg),
                              .uploadProgress = [this](HttpProgress progress) { raise(PROGRESS, progress); }};
    m_upload = HttpClient::Instance().send(request, this, [this](const HttpResponse &response) {
        // An insecure connection is told apart before other failures, which end in IO_ERROR.
        if (response.insecure)
            return raise(SECURITY_ERROR, response.error);
        if (!response.ok())
            return raise(IO_ERROR, response.error);
        // A successful response may still report that the picture wasn't saved, so the success
        // member of its JSON decides. Listeners get the whole body either way.
        const bool saved = isTruthy(QJsonDocument::fromJson(response.body)["success"]);
        raise(saved ? ON_SAVE_SUCCESFUL : ON_SAVE_ERROR, QString::fromUtf8(response.body));
    });
    return true;
}

// Tells the user and the listeners; the current picture stays as it was.
void MediaManager::refuseFile(const QString &reason)
{
    UserMessages::show("Error", reason);
    raise(ON_MEDIA_ERROR, reason);
}

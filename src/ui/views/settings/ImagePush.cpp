#include "ui/views/settings/ImagePush.h"

#include "shared/Settings.h"
#include "shared/controllers/CommunicationsController.h"
#include "ui/Quenlith.h"
#include "utils/FTPClient.h"
#include "utils/FileDownloader.h"

namespace {

constexpr char REMOTE_DESIRED_NAME[] = "image.bin";

} // namespace

ImagePush::ImagePush()
    : m_remoteFile(Settings::Instance().firmwareImageAddress())
{}

ImagePush::~ImagePush() = default;

void ImagePush::start()
{
    m_ftpClient = Quenlith::createFTPClient();
    m_fileDownloader.reset();
    m_ftpClient->subscribe(FTPClient::CONNECTED, this, &ImagePush::onFTPConnected1, {.once = true});
    m_ftpClient->subscribe(FTPClient::UPLOAD_COMPLETE, this, &ImagePush::onUploadComplete);
    m_ftpClient->subscribe(FTPClient::IO_ERROR, this, &ImagePush::onFTPError);
    m_ftpClient->subscribe(FTPClient::TRANSFER_ERROR, this, &ImagePush::onFTPError2);
    logIn();
    setStep(Step::Connecting);
}

bool ImagePush::isRunning() const
{
    return m_step == Step::Connecting || m_step == Step::Downloading || m_step == Step::Uploading;
}

void ImagePush::logIn()
{
    m_ftpClient->connect(m_login.host, m_login.user, m_login.password, m_login.remotePath, m_login.port);
}

void ImagePush::onFTPConnected1()
{
    setStep(Step::Downloading);
    m_fileDownloader = Quenlith::createFileDownloader();
    m_fileDownloader->subscribe(FileDownloader::COMPLETE, this, &ImagePush::onCompleteDownload);
    m_fileDownloader->subscribe(FileDownloader::IO_ERROR, this, &ImagePush::onDownloadError);
    if (m_fileDownloader->download(m_remoteFile).has_value())
        onDownloadError();
}

// The service may have dropped the first session during a long download.
void ImagePush::onCompleteDownload()
{
    setStep(Step::Uploading);
    m_ftpClient->subscribe(FTPClient::CONNECTED, this, &ImagePush::onFTPConnected, {.once = true});
    logIn();
}

void ImagePush::onFTPConnected()
{
    m_ftpClient->uploadFile(m_fileDownloader->LocalFile(), REMOTE_DESIRED_NAME);
}

void ImagePush::onUploadComplete()
{
    m_fileDownloader->deleteTempFile();
    setStep(Step::Done);
    CommunicationsController::Instance().closeConnection();
}

void ImagePush::onDownloadError()
{
    m_ftpClient->close();
    m_fileDownloader->deleteTempFile();
    setStep(Step::DownloadError);
}

// A download that is still running goes on, and its upload is tried.
void ImagePush::failTransfer(Step error)
{
    if (m_step == Step::Uploading)
        m_fileDownloader->deleteTempFile();
    setStep(error);
}

void ImagePush::setStep(Step step)
{
    m_step = step;
    raise(STEP_CHANGED, step);
}

#pragma once

#include "platform/EventSource.h"
#include "platform/Singleton.h"

#include <memory>

class FileDownloader;
class FTPClient;

/// Downloads a firmware image and stores it on a gateway's FTP service. It belongs to the app, so that
/// a push carries on, and the image's address is remembered, when the page that started it is gone.
class ImagePush : public EventSource, public Singleton<ImagePush>
{
public:
    enum class Step {
        Idle,
        Connecting,
        Downloading,
        Uploading,
        Done,
        ConnectionError,
        UploadError,
        DownloadError
    };
    static constexpr Event<Step> STEP_CHANGED{"stepChanged"};

    struct Login
    {
        QString host;
        QString user;
        QString password;
        QString remotePath;
        quint16 port = 0;
    };

    ImagePush();
    ~ImagePush() override;

    /// Where the image is downloaded from.
    QString remoteFile() const { return m_remoteFile; }
    void setRemoteFile(const QString &address) { m_remoteFile = address; }

    /// A push logs in twice, before and after the download, each time with what is set then.
    void setLogin(const Login &login) { m_login = login; }

    /// Replaces a push under way. After the upload the app's connection to the gateway is closed.
    void start();

    Step step() const { return m_step; }
    bool isRunning() const;

private:
    void logIn();
    void onFTPConnected1();
    void onCompleteDownload();
    void onFTPConnected();
    void onUploadComplete();
    void onFTPError() { failTransfer(Step::ConnectionError); }
    void onFTPError2() { failTransfer(Step::UploadError); }
    void onDownloadError();
    void failTransfer(Step error);
    void setStep(Step step);

    QString m_remoteFile;
    Login m_login;
    Step m_step = Step::Idle;
    std::unique_ptr<FileDownloader> m_fileDownloader;
    std::unique_ptr<FTPClient> m_ftpClient;
};

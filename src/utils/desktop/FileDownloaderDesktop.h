#pragma once

#include "platform/Http.h"
#include "utils/FileDownloader.h"

#include <QFile>
#include <QStandardPaths>

/// A temporary file that it has made goes with it.
class FileDownloaderDesktop final : public FileDownloader
{
public:
    /// `storageFolder` takes the file when the system's temporary folder can't.
    explicit FileDownloaderDesktop(
        QString storageFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    ~FileDownloaderDesktop() override;

    [[nodiscard]] std::optional<QString> download(const QString &remotePath = {},
                                                  const QString &localFile = {}) override;
    QString LocalFile() const override { return m_target; }
    void deleteTempFile() override;

    QString remotePath() const { return m_remotePath; }

private:
    QString makeTemporaryFile() const;
    void append(const QByteArray &piece);
    void finish(bool succeeded);

    QString m_storageFolder;
    QString m_remotePath;
    QString m_target;
    QString m_temporaryFile;
    QFile m_file;
    HttpClient::Handle m_request;
};

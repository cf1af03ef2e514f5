/*
 * Streams an HTTP body into a file piece by piece and reports the outcome through events.
 * download() returns an error text when it can't start, and otherwise std::nullopt, after which
 * append() raises PROGRESS until finish() raises COMPLETE or IO_ERROR. The target path outlives a
 * download, so a later call without a local file overwrites the same one until deleteTempFile()
 * forgets it.
 */
#include "utils/desktop/FileDownloaderDesktop.h"

#include <QDir>
#include <QTemporaryFile>

#include <limits>

FileDownloaderDesktop::FileDownloaderDesktop(QString storageFolder)
    : m_storageFolder(std::move(storageFolder))
{}

FileDownloaderDesktop::~FileDownloaderDesktop()
{
    deleteTempFile();
}

std::optional<QString> FileDownloaderDesktop::download(const QString &remotePath, const QString &localFile)
{
    if (m_request.isActive())
        return "Failed to open stream";

    m_remotePath = remotePath;
    if (!localFile.isEmpty())
        m_target = localFile;
    else if (m_target.isEmpty())
        m_target = m_temporaryFile = makeTemporaryFile();

    m_file.setFileName(m_target);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return "Failed to download file";

    const HttpRequest request{.url = QUrl(remotePath),
                              .sizeLimit = std::numeric_limits<quint32>::max(),
                              .bodySink = [this](const QByteArray &piece) { append(piece); }};
    m_request = HttpClient::Instance().send(request, this, [this](const HttpResponse &response) {
        finish(response.ok() && m_file.write(response.body) == response.body.size());
    });
    return std::nullopt;
}

void FileDownloaderDesktop::deleteTempFile()
{
    // The request feeds m_file, so it is stopped before the file closes.
    m_request.abort();
    m_file.close();
    m_target.clear();
    if (!m_temporaryFile.isEmpty())
        QFile::remove(std::exchange(m_temporaryFile, {}));
}

QString FileDownloaderDesktop::makeTemporaryFile() const
{
    QTemporaryFile file;
    // The file must outlast this object, which only reserves a unique name.
    file.setAutoRemove(false);
    return file.open() ? file.fileName() : QDir(m_storageFolder).filePath("tmp_file.bin");
}

void FileDownloaderDesktop::append(const QByteArray &piece)
{
    if (m_file.write(piece) == piece.size())
        raise(PROGRESS, m_file.pos());
    else
        finish(false);
}

void FileDownloaderDesktop::finish(bool succeeded)
{
    m_request.abort();
    // QFile::close() ignores a failed flush, so a full disk would otherwise pass for success.
    const bool written = m_file.flush();
    m_file.close();
    raise(succeeded && written ? COMPLETE : IO_ERROR);
}

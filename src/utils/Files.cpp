#include "utils/Files.h"

#include "platform/Trace.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return content;
}

bool makePrivateFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo folder(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (folder.exists() || folder.isRoot())
        return folder.isDir();
    // The mode is given to mkdir itself, so that the folder is never open to others, even for a moment.
    return makePrivateFolder(folder.absolutePath())
           && QDir().mkdir(folder.filePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool writePrivateFile(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    if (makePrivateFolder(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly)) {
        // Some file systems know no permissions; that is no reason to lose the content.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        // commit() alone overlooks a flush that fails, and would put the cut-off file in place.
        if (file.write(content) == content.size() && file.flush() && file.commit())
            return true;
    }
    qCWarning(trace) << "Cannot write" << path << file.errorString();
    return false;
}

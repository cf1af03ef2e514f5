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

bool writePrivateFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        // Some file systems know no permissions; that is no reason to lose the content.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        // commit() alone overlooks a flush that fails, and would put the cut-off file in place.
        if (file.write(content) == content.size() && file.flush() && file.commit())
            return true;
    }
    qCWarning(trace) << "Cannot write" << path << file.errorString();
    return false;
}

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// All of a file or resource; none when it can't be read.
std::optional<QByteArray> readFile(const QString &path);

/// Makes `path` and whichever of its parents are missing, each of them open to its owner only; a folder
/// that is already there is left as it is. False when `path` is not a folder afterwards.
[[nodiscard]] bool makePrivateFolder(const QString &path);

/// Replaces a file atomically, making its folder if need be as `makePrivateFolder()` does. Only the owner
/// can read the result.
[[nodiscard]] bool writePrivateFile(const QString &path, const QByteArray &content);

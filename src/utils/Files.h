#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// All of a file or resource; none when it can't be read.
std::optional<QByteArray> readFile(const QString &path);

/// Replaces a file atomically, making its folder if need be. Only the owner can read the result.
[[nodiscard]] bool writePrivateFile(const QString &path, const QByteArray &content);

#pragma once

#include <QString>

#include <optional>

/// Where a request to a camera goes, as the user typed it, and the forms in which that may be sent.
struct CameraAddress
{
    QString host;
    QString path;
    int port = 80;
    std::optional<QString> user;
    std::optional<QString> pass;

    /// Without "http://". None unless what is left is a host name or an IP address.
    std::optional<QString> checkedHost() const;

    /// Begins with "/", and holds no blank, control character or character beyond ASCII.
    QByteArray encodedPath() const;

    /// The header's value, when user name and password are both given. An empty text counts as given.
    std::optional<QByteArray> authorization() const;
};

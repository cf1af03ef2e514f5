/*
 * Turns what was typed about a camera into a checked host, a path fit for a request line and a
 * Basic authorization value.
 */
#include "utils/camera/CameraAddress.h"

#include <QHostAddress>
#include <QRegularExpression>

std::optional<QString> CameraAddress::checkedHost() const
{
    static const QRegularExpression NAME(R"(\A[A-Za-z0-9_][A-Za-z0-9_.-]*\z)");
    static const QRegularExpression IPV6(R"(\A[0-9A-Fa-f:.]+\z)");

    const QString bare = host.trimmed().remove("http://");
    // The pattern alone would let "1:2" through, so QHostAddress has to confirm an IPv6 address.
    if (NAME.match(bare).hasMatch() || (IPV6.match(bare).hasMatch() && !QHostAddress(bare).isNull()))
        return bare;
    return std::nullopt;
}

QByteArray CameraAddress::encodedPath() const
{
    QByteArray encoded = path.startsWith(u'/') ? "" : "/";
    for (const char byte : path.toUtf8()) {
        // "%" passes unchanged, so a typed "%20" is not encoded twice, while a blank becomes
        // "%20".
        if (byte > ' ' && byte <= '~')
            encoded += byte;
        else
            encoded += QByteArray(1, byte).toPercentEncoding();
    }
    return encoded;
}

std::optional<QByteArray> CameraAddress::authorization() const
{
    if (!user || !pass)
        return std::nullopt;
    const QString credentials = *user + u':' + *pass;
    QByteArray bytes;
    // One byte per character, as in Latin-1: "é" goes out as E9, not as two UTF-8 bytes.
    for (const QChar character : credentials)
        bytes += char(character.cell());
    return QByteArray("Basic " + bytes.toBase64());
}

#pragma once

#include <QByteArray>

#include <optional>

/// Cuts JPEG pictures out of a stream of bytes by their markers, and drops whatever lies between them.
class JpegCutter
{
public:
    static constexpr qsizetype LARGEST_PICTURE = qsizetype(8) * 1024 * 1024;

    void append(const QByteArray &bytes) { m_buffer += bytes; }

    /// The next whole picture, from its start marker up to but without its end marker.
    std::optional<QByteArray> next();

    // These two tell what the last `next` has left.
    bool isInPicture() const { return m_inPicture; }
    /// The picture under way is larger than `LARGEST_PICTURE`, and will never be given.
    bool isOverflowing() const { return m_inPicture && m_scanned > LARGEST_PICTURE; }

private:
    bool findStart();
    quint8 byteAt(qsizetype offset) const { return quint8(m_buffer.at(offset)); }

    QByteArray m_buffer; ///< Within a picture, it begins with the start marker.
    bool m_inPicture = false;
    qsizetype m_scanned = 0; ///< Beyond the buffer's end while the rest of a segment is awaited.
};

#include "utils/camera/JpegCutter.h"

namespace {

constexpr quint8 MARKER = 0xFF;
constexpr quint8 FIRST_SEGMENT = 0xC0;
constexpr quint8 FIRST_RESTART = 0xD0;
constexpr quint8 START_OF_IMAGE = 0xD8;
constexpr quint8 END_OF_IMAGE = 0xD9;
constexpr qsizetype MARKER_SIZE = 2;
constexpr qsizetype LENGTH_SIZE = 2;

bool hasLength(quint8 code)
{
    return code >= FIRST_SEGMENT && code != MARKER && (code < FIRST_RESTART || code > END_OF_IMAGE);
}

} // namespace

std::optional<QByteArray> JpegCutter::next()
{
    while ((m_inPicture || findStart()) && m_scanned < m_buffer.size()) {
        const qsizetype at = m_buffer.indexOf(char(MARKER), m_scanned);
        m_scanned = at < 0 ? m_buffer.size() : at;
        if (isOverflowing() || m_scanned + MARKER_SIZE > m_buffer.size())
            break;

        const quint8 code = byteAt(at + 1);
        if (code == END_OF_IMAGE || code == START_OF_IMAGE) {
            // A second start means that the picture was broken off.
            const auto picture = code == END_OF_IMAGE ? std::optional(m_buffer.first(at)) : std::nullopt;
            m_buffer.remove(0, at);
            m_inPicture = false;
            if (picture)
                return picture;
        } else if (!hasLength(code)) {
            ++m_scanned;
        } else if (at + MARKER_SIZE + LENGTH_SIZE <= m_buffer.size()) {
            // A segment may hold anything, such as a thumbnail with markers of its own.
            m_scanned += MARKER_SIZE + (byteAt(at + 2) << 8 | byteAt(at + 3));
        } else {
            break;
        }
    }
    return std::nullopt;
}

bool JpegCutter::findStart()
{
    const qsizetype start = m_buffer.indexOf("\xFF\xD8");
    m_inPicture = start >= 0;
    // The last byte may be the first half of a marker.
    m_buffer.remove(0, m_inPicture ? start : m_buffer.size() - 1);
    m_scanned = MARKER_SIZE;
    return m_inPicture;
}

/*
 * Holds the stream in one buffer and resumes each search for a zero byte where the last one
 * stopped.
 */
#include "qkFramework/Communications/MessageFramer.h"

void MessageFramer::append(const QByteArray &bytes)
{
    m_buffer.remove(0, m_start);
    // Shifts with the bytes removed, before m_start becomes 0.
    m_searched -= std::exchange(m_start, 0);
    m_buffer.append(bytes);
}

std::optional<QByteArray> MessageFramer::takeMessage()
{
    const qsizetype end = m_buffer.indexOf('\0', m_searched);
    m_searched = end < 0 ? m_buffer.size() : end;
    if (end < 0 || overflowed())
        return std::nullopt;

    QByteArray message = m_buffer.sliced(m_start, end - m_start);
    m_start = m_searched = end + 1;
    return message;
}

#include "utils/desktop/FTPReplyReader.h"

namespace {

constexpr qsizetype CODE_LENGTH = 3;
constexpr qsizetype LONGEST_REPLY = 64 * 1024;

} // namespace

std::optional<FTPReply> FTPReplyReader::next()
{
    for (qsizetype end; (end = m_pending.indexOf('\n')) >= 0;) {
        const QByteArray line = m_pending.first(end + 1);
        m_pending.remove(0, end + 1);

        const int code = line.size() > CODE_LENGTH ? line.first(CODE_LENGTH).toInt() : 0;
        if (m_reply.code == 0 && code < 100)
            continue;
        if (m_reply.code == 0)
            m_reply.code = code;
        m_reply.text += line;
        // Only the code that opened a multi-line reply ends it; the lines between may start with any other.
        if (code == m_reply.code && line[CODE_LENGTH] != '-')
            return std::exchange(m_reply, {});
    }
    return std::nullopt;
}

bool FTPReplyReader::isOverflowing() const
{
    return m_pending.size() + m_reply.text.size() > LONGEST_REPLY;
}

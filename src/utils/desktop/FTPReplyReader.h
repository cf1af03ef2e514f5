#pragma once

#include <QByteArray>

#include <optional>

struct FTPReply
{
    int code = 0;
    QByteArray text; ///< All its lines, codes included.
};

/// Cuts the bytes of an FTP control connection into replies, however they arrive.
class FTPReplyReader
{
public:
    void append(const QByteArray &bytes) { m_pending += bytes; }

    /// The next complete reply. Lines that belong to no reply are dropped.
    std::optional<FTPReply> next();

    /// What is held is too long to be the start of a reply.
    bool isOverflowing() const;

private:
    QByteArray m_pending;
    FTPReply m_reply; ///< The lines so far; the code is 0 between replies.
};

#pragma once

#include <QByteArray>

#include <optional>

/// Cuts a byte stream into the messages that zero bytes end.
class MessageFramer
{
public:
    static constexpr qsizetype LONGEST_MESSAGE = qsizetype(16) * 1024 * 1024;

    void append(const QByteArray &bytes);

    /// None until a whole message is there, and for good once one is too long.
    std::optional<QByteArray> takeMessage();

    bool overflowed() const { return m_searched - m_start > LONGEST_MESSAGE; }

private:
    QByteArray m_buffer;
    qsizetype m_start = 0;    ///< Where the next message begins.
    qsizetype m_searched = 0; ///< Up to here that message has no end.
};

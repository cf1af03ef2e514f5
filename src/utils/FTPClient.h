#pragma once

#include "platform/EventSource.h"

#include <QString>

/// Stores a file on an FTP server. This base does nothing; `FTPClientDesktop` does the work.
///
/// No event is raised from within an operation, and an attempt that fails raises exactly one error.
class FTPClient : public EventSource
{
public:
    static constexpr quint16 DEFAULT_PORT = 21;

    /// The login is done and the remote folder has been listed.
    static constexpr Event<> CONNECTED{"connect"};
    /// Every byte was sent and the server has confirmed the file. Both connections are closed.
    static constexpr Event<> UPLOAD_COMPLETE{"upload_complete"};
    /// A connection failed or fell silent, or the server refused something. Carries the connection's own
    /// error text when it has one.
    static constexpr Event<QString> IO_ERROR{"ioError"};
    /// The transfer of the file was cut short.
    static constexpr Event<> TRANSFER_ERROR{"error"};

    virtual void connect(const QString & /*host*/, const QString & /*user*/, const QString & /*password*/,
                         const QString & /*remoteFolder*/, quint16 /*port*/ = DEFAULT_PORT)
    {}

    /// Stores the file in the folder where the login placed the account; without `remoteName`, under its
    /// own name. A client serves one upload.
    virtual void uploadFile(const QString & /*localFile*/, const QString & /*remoteName*/ = {}) {}

    /// Drops both connections without an event.
    virtual void close() {}
};

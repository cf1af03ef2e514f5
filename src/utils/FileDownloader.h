#pragma once

#include "platform/EventSource.h"

#include <QString>

#include <optional>

/// Fetches an http or https address into a file. This base does nothing; `FileDownloaderDesktop` does the
/// work.
class FileDownloader : public EventSource
{
public:
    /// Carries the number of bytes received so far.
    static constexpr Event<qint64> PROGRESS{"progress"};
    /// The whole body of a successful answer is in `LocalFile`, which is closed.
    static constexpr Event<> COMPLETE{"complete"};
    static constexpr Event<> IO_ERROR{"ioError"};

    /// Without `localFile` the target is that of the last download, or else a new temporary file.
    /// Returns the reason when the download can't be started; no event follows then.
    [[nodiscard]] virtual std::optional<QString> download(const QString & /*remotePath*/ = {},
                                                          const QString & /*localFile*/ = {})
    {
        return std::nullopt;
    }

    /// The path of the last download's target; empty when there is none.
    virtual QString LocalFile() const { return {}; }

    /// Forgets the target, and removes it if the downloader made it.
    virtual void deleteTempFile() {}
};

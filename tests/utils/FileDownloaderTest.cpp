/*
 * Downloads from a simulated web server into a temporary file or one the caller names, and checks
 * which outcomes count as complete. A download that cannot start returns its complaint at once,
 * while one that fails later raises an error event. The fixture's fetch expects a clean start and
 * then lets the clock settle.
 */
#include "simulator/web/WebServices.h"
#include "support/EventLog.h"
#include "support/Printers.h"
#include "support/TestClock.h"
#include "utils/desktop/FileDownloaderDesktop.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Fault = sim::WebServices::Fault;

class Download : public testing::Test
{
protected:
    Download()
    {
        clock.setUnansweredHttpRequests([this] { return web.unansweredRequestCount(); });
    }

    void fetch(const QString &address, const QString &target = {})
    {
        EXPECT_EQ(downloader.download(address, target), std::nullopt);
        clock.settle();
    }

    QByteArray content() const
    {
        QFile file(downloader.LocalFile());
        // A file that cannot be opened reads as empty, the same as one without content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TestClock clock;
    HttpClient http;
    sim::WebServices web;
    const QString version = web.firmware.gatewayReleases.first().version;
    const QString image = web.address("/repo/VL/" + version + "/image.bin");
    FileDownloaderDesktop downloader;
    EventLog<qint64> progress{downloader, FileDownloader::PROGRESS};
    EventLog<void> complete{downloader, FileDownloader::COMPLETE};
    EventLog<void> errors{downloader, FileDownloader::IO_ERROR};
};

TEST_F(Download, ReusesItsTemporaryFileUntilItIsDeleted)
{
    fetch(image);
    const QString temporary = downloader.LocalFile();
    EXPECT_TRUE(content() == sim::FirmwareRepository::image(version));
    EXPECT_EQ(progress.last(), content().size());

    // The second body is shorter than the first, so leftovers of the image would show if the
    // reused file were not cut.
    web.serve("/short", "short");
    fetch(web.address("/short"));
    EXPECT_EQ(downloader.LocalFile(), temporary);
    EXPECT_EQ(content(), "short");
    EXPECT_EQ(progress.last(), 5);
    EXPECT_EQ(complete.count(), 2);

    downloader.deleteTempFile();
    EXPECT_EQ(downloader.LocalFile(), "");
    EXPECT_FALSE(QFile::exists(temporary));
}

TEST_F(Download, LeavesTheCallersOwnFileOnDisk)
{
    QTemporaryDir folder;
    EXPECT_EQ(downloader.download(image, folder.filePath("no/such/folder")), "Failed to download file");
    fetch(image, folder.filePath("mine"));
    // The last target was the caller's, so this call must find nothing of its own to delete.
    downloader.deleteTempFile();
    EXPECT_TRUE(QFile::exists(folder.filePath("mine")));
}

TEST_F(Download, OnlyAWholeSuccessfulHttpBodyCompletes)
{
    // Three ways to fail after a clean start: an address that is not HTTP, a path the server
    // lacks, and a body that breaks off.
    fetch("file:///etc/hostname");
    fetch(web.address("/repo/VL/0/image.bin"));
    EXPECT_EQ(content(), "");
    web.setFault("/", Fault::BrokenOff);
    fetch(image);
    EXPECT_EQ(errors.count(), 3);

    web.setFault("/", Fault::Silent);
    fetch(image);
    // While the silent download is pending, a second one is refused and leaves the first one's
    // address in place. The first then fails after 30 seconds.
    EXPECT_EQ(downloader.download(web.address("/other")), "Failed to open stream");
    EXPECT_EQ(downloader.remotePath(), image);
    clock.advance(30s);
    EXPECT_EQ(errors.count(), 4);
    EXPECT_TRUE(complete.isEmpty());
}

} // namespace

/*
 * Drives the page that pushes an image from the web service to an FTP service, with both ends
 * simulated. The page reads the image list, offers a newer image, downloads it to a temporary file
 * and uploads that. Tests hold or break a stage by setting a fault on its web path or on the FTP
 * service, and let it go on by clearing the fault. A push that succeeds ends the gateway
 * connection, while a failed one leaves it up, so the connection also tells how a push ended.
 */
#include "journeys/harness/Journey.h"
#include "simulator/ftp/FtpService.h"
#include "ui/views/settings/EditSettingsView.h"
#include "ui/views/settings/FTPImageSync.h"

#include <QDir>
#include <QTemporaryDir>

using namespace testing;

namespace {

using Fault = sim::WebServices::Fault;

constexpr char IMAGE_LIST[] = "/repo/VL/firmware.xml";
constexpr char IMAGE[] = "/repo/VL/2.5.0/image.bin";
constexpr char QUESTION[] = "New version available";
constexpr char CONNECTION_ERROR[] = "Connection error, check your data and try again.";

class ImagePushJourney : public Journey
{
public:
    ImagePushJourney()
    {
        // The tests push without typing a password first, so the gateway's settings have to hold
        // the one that the simulated service expects.
        QVariantMap settings = web().settings();
        settings["secrets/ftp_password"] = ftp.password;
        Connection connection = gatewayConnection();
        connection.LocalConnectionActive = true;
        addConnection(connection);
        startConnected(settings);
        // Puts the push's download into a folder of this test's own, so that temporaryFiles()
        // doesn't count what other programs leave in the system's.
        qputenv("TMPDIR", QFile::encodeName(m_temporaryFolder.path()));
    }

    // The environment belongs to the whole process, and the folder is removed right after this
    // body. Without the reset, later tests would be sent to a folder that is gone.
    ~ImagePushJourney() override { qputenv("TMPDIR", QFile::encodeName(m_systemTemporaryFolder)); }

    QStringList temporaryFiles() const { return QDir(m_temporaryFolder.path()).entryList(QDir::Files); }

    /// No control leads to the page, only this handler.
    void openPush()
    {
        open<EditSettingsView>(communications().CurrentConnection().value()).ftp_server_image_clickHandler();
        settle();
    }

    /// The simulated service isn't on the usual port, so that has to be typed before a push.
    void openAndDecline()
    {
        openPush();
        waitFor(QUESTION);
        tap("No");
        type("ftp_port", QString::number(ftp.port()));
    }

    // Compares the content too, so a truncated upload doesn't count. With no such file the value
    // is empty and the result false.
    bool hasImage() const { return ftp.files.value("image.bin") == sim::FirmwareRepository::image("2.5.0"); }

    sim::FtpService ftp;

private:
    // Initialised before the constructor's body changes TMPDIR, so it still holds the original
    // folder.
    const QString m_systemTemporaryFolder = QDir::tempPath();
    const QTemporaryDir m_temporaryFolder;
};

TEST_P(ImagePushJourney, YesPushesTheListedImage)
{
    // Holds the list back, so that the question can't come before the port is typed: "Yes" starts
    // the push at once with what the fields hold.
    web().setFault(IMAGE_LIST, Fault::Silent);
    openPush();
    EXPECT_EQ(textOf("ftp_host"), "127.0.0.1");
    type("ftp_port", QString::number(ftp.port()));
    web().setFault(IMAGE_LIST, Fault::None);
    waitFor(QUESTION);
    // Keeps the push in its download stage until the checks below are done.
    web().setFault(IMAGE, Fault::Silent);
    tap("Yes");

    waitFor("Downloading file...");
    EXPECT_FALSE(isEnabled("connect_btn"));
    EXPECT_THAT(temporaryFiles(), SizeIs(1));
    screenshot("image-push");
    // Changes on both sides while the download is held, so an upload that logged in with the
    // password from the start would fail.
    ftp.password = "changed meanwhile";
    type("ftp_pass", ftp.password);
    web().setFault(IMAGE, Fault::None);

    waitFor("File uploaded.");
    EXPECT_TRUE(hasImage());
    EXPECT_THAT(temporaryFiles(), IsEmpty());
    // One push logs in twice, each time as the same user.
    EXPECT_THAT(ftp.commands, Contains(QByteArray("USER root\n")).Times(2));
    EXPECT_FALSE(communications().IsConnected());
    EXPECT_TRUE(isEnabled("connect_btn"));
    waitUntilGone("File uploaded.", 3s);
}

// The image is held until the page has been left, so the upload can only happen without it. No
// message can be awaited then; the closed connection marks the end of the push.
TEST_P(ImagePushJourney, APushOutlivesItsPage)
{
    web().setFault(IMAGE, Fault::Silent);
    openAndDecline();
    tap("connect_btn");
    waitFor("Downloading file...");
    tap("back_button");

    web().setFault(IMAGE, Fault::None);
    waitUntil([&] { return !communications().IsConnected(); });
    EXPECT_TRUE(hasImage());
}

// Goes through the stages in order: login, download, upload. Each fault is mended before the next
// is set, so that every attempt gets one stage further on the same page.
TEST_P(ImagePushJourney, EachFailureIsToldAndCanBeRetried)
{
    openAndDecline();
    // Whatever the stage, a failure leaves no file on the service, no temporary file behind, and
    // the gateway connected for the next attempt.
    const auto failsWith = [&](const char *error) {
        tap("connect_btn");
        waitFor(error);
        EXPECT_THAT(ftp.files, IsEmpty());
        EXPECT_THAT(temporaryFiles(), IsEmpty());
        EXPECT_TRUE(communications().IsConnected());
    };

    ftp.user = "admin";
    failsWith(CONNECTION_ERROR);
    screenshot("image-push-error");
    // The login works again from here, so the next attempt reaches the download.
    type("ftp_username", ftp.user);

    web().setFault(IMAGE, Fault::BrokenOff);
    failsWith("Download error, please try again.");
    web().setFault(IMAGE, Fault::None);

    ftp.faults["STOR"] = {.reply = "426 Aborted\r\n"};
    failsWith("Upload error, please try again.");
    ftp.faults.clear();

    tap("connect_btn");
    waitFor("File uploaded.");
    EXPECT_TRUE(hasImage());
}

// A port that no socket can take, or a host that is none, is refused before the push starts.
TEST_P(ImagePushJourney, AHostOrPortThatCannotWorkIsRefusedBeforeThePush)
{
    openAndDecline();
    // TCP ports end at 65535, so 99999 is out of range, and 0 is no port to connect to.
    const std::pair<QString, QString> refused[] = {
        {"ftp_port", "99999"},
        {"ftp_port", "0"},
        {"ftp_port", ""},
        {"ftp_host", "10.0.0.3,9"},
    };
    for (const auto &[field, text] : refused) {
        SCOPED_TRACE(field + " " + text);
        // Put back after each case, so that only one field is wrong at a time and the last push
        // has valid data.
        const QString kept = textOf(field);
        type(field, text);
        tap("connect_btn");
        EXPECT_EQ(app->messagePopup()->title(), "Invalid data");
        EXPECT_TRUE(app->messagePopup()->message().startsWith(find(field).property("label").toString()
                                                              + ": please write "))
            << app->messagePopup()->message();
        tap("OK");
        EXPECT_FALSE(sees("Downloading file...") || sees("Connecting..."));
        type(field, kept);
    }
    EXPECT_THAT(ftp.commands, IsEmpty());

    tap("connect_btn");
    waitFor("File uploaded.");
    EXPECT_TRUE(hasImage());
}

TEST_P(ImagePushJourney, OnlyANewerListedImageIsOffered)
{
    // Serves a list, opens the page anew and tells whether it asked. An open question has to be
    // answered before the back button is tapped.
    const auto offers = [&](const QByteArray &devices) {
        web().serve(IMAGE_LIST, "<firmware>" + devices + "</firmware>");
        openPush();
        const bool offered = sees(QUESTION);
        if (offered)
            tap("No");
        tap("back_button");
        return offered;
    };
    const auto device = [](const QByteArray &current, const QByteArray &id, const QByteArray &href) {
        return QByteArray("<device current='" + current + "'><versions><version id='" + id + "'><image href='"
                          + href + "'/></version></versions></device>");
    };

    EXPECT_FALSE(offers("<broken"));
    // None of these is offered: current version 9.0 with only 8.0 listed, 9.0 without an address,
    // and a version that isn't newer.
    EXPECT_FALSE(offers(device("9.0", "8.0", "http://a/8")));
    EXPECT_FALSE(offers(device("9.0", "9.0", "")));
    EXPECT_FALSE(offers(device("1.14.3", "1.14.3", "http://a/1")));
    EXPECT_TRUE(offers(device("9.0", "9.0", "http://a/9") + device("1.0", "9.0", "http://b/9")));

    // A list without devices offers nothing, yet the address found before stays.
    EXPECT_FALSE(offers(""));
    EXPECT_EQ(FTPImageSync::imageAddress(), "http://b/9");
}

TEST_P(ImagePushJourney, TheHostComesFromAReachableConnection)
{
    // Without a list no question comes up over the page.
    web().setFault(IMAGE_LIST, Fault::Failing);
    Connection connection;
    connection.Hostname = "home.example";
    connection.LocalHostName = "10.0.0.2";

    open<FTPImageSync>(connection);
    waitFor("No connection active, please connect first.");
    EXPECT_FALSE(isEnabled("connect_btn"));

    // Reachable but not connected locally, the page takes Hostname rather than LocalHostName.
    connection.Reachable = true;
    connection.LocalConnectionActive = false;
    open<FTPImageSync>(connection);
    EXPECT_EQ(textOf("ftp_host"), "home.example");
    EXPECT_TRUE(isEnabled("connect_btn"));
}

IN_BOTH_LAYOUTS(ImagePushJourney);

} // namespace

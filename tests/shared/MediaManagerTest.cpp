/*
 * Checks the path of a picture from a file or bitmap to the picture service and back: loading,
 * fitting to a size, the multipart form that is sent, and the events for each outcome. Uploads run
 * through the singleton media() against a simulated service, and LastName() links a picture to the
 * file stored there. A false return means that no upload was started; later failures arrive as
 * events.
 */
#include "shared/controllers/MediaManager.h"

#include "platform/Digest.h"
#include "shared/UserMessages.h"
#include "shared/WebFixture.h"
#include "shared/controllers/ConfigurationManager.h"

#include <QRegularExpression>

namespace {

QImage whitePicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    // The pixels of a new QImage are uninitialized until they are filled.
    picture.fill(Qt::white);
    return picture;
}

class Media : public WebFixture
{
protected:
    static MediaManager &media() { return MediaManager::Instance(); }

    void upload(QSize size = {10, 10}, const QString &context = "areas")
    {
        // The file name is made from the current time in milliseconds, so without this step two
        // uploads could share a name.
        clock.advance(1ms);
        media().setBitmapData(whitePicture(size));
        EXPECT_TRUE(media().uploadPic(context));
        clock.settle();
    }
};

TEST_F(Media, FitsALargePictureIntoAGreySquare)
{
    // The context sets the limit: 300 for areas, 140 for device. 1000 x 500 shrinks to 300 x 150
    // and is centred at y = (300 - 150) / 2 = 75. A picture within the limit is sent as it is,
    // without a border. For 5000 x 1 the height would round to nothing, so it is kept at 1.
    const struct
    {
        QSize picture;
        const char *context;
        QSize sent;
        QRect white;
    } cases[] = {
        {{1000, 500}, "areas", {300, 300}, {0, 75, 300, 150}},
        {{500, 1000}, "device", {140, 140}, {35, 0, 70, 140}},
        {{400, 400}, "device", {140, 140}, {0, 0, 140, 140}},
        {{200, 100}, "areas", {200, 100}, {0, 0, 200, 100}},
        {{5000, 1}, "areas", {300, 300}, {0, 149, 300, 1}},
    };
    for (const auto &[picture, context, size, white] : cases) {
        upload(picture, context);
        const QImage sent = QImage::fromData(web().pictures.files.value(media().LastName()), "JPEG");
        ASSERT_EQ(sent.size(), size);
        QRect bright;
        for (int y = 0; y < sent.height(); ++y) {
            for (int x = 0; x < sent.width(); ++x) {
                // White is 255 and the border 51, so 150 separates them even where JPEG blurs the
                // edge. The united bright pixels give the outline of the picture.
                if (qGray(sent.pixel(x, y)) > 150)
                    bright |= QRect(x, y, 1, 1);
            }
        }
        EXPECT_EQ(bright, white);
        EXPECT_NEAR(qGray(sent.pixel(0, 0)), white.contains(0, 0) ? 255 : 51, 2);
    }
    EXPECT_EQ(web().pictures.files.size(), 5);
}

TEST_F(Media, SendsTheAgreedFormAndThePictureIsServedAgain)
{
    EventLog saved(media(), MediaManager::ON_SAVE_SUCCESFUL);
    EventLog progress(media(), MediaManager::PROGRESS);
    upload();
    upload();

    const QString name = media().LastName();
    // This matches because settling does not move the clock past the moment of the upload.
    EXPECT_EQ(name, sha1Text(QString::number(Clock::now().toMSecsSinceEpoch())) + ".jpg");
    const QList<sim::WebRequest> requests = web().requests(Web::PICTURES);
    const QByteArray boundary = requests.first().headers["content-type"].split('=').last();
    EXPECT_TRUE(QRegularExpression("^[a-y]{32}$").match(boundary).hasMatch());
    const QByteArray stored = web().pictures.files[name];
    // The stored bytes end with the JPEG end marker and one more line break, which belongs to the
    // sent content.
    EXPECT_TRUE(stored.endsWith("\xFF\xD9\r\n"));
    // The picture is replaced first, so that the later replacements cannot touch its bytes. The
    // boundary was taken from the first request, so this also shows that both uploads use the same
    // one.
    EXPECT_EQ(QByteArray(requests.last().body)
                  .replace(stored, "J")
                  .replace(boundary, "B")
                  .replace(name.toUtf8(), "N"),
              "--B\r\nContent-Disposition: form-data; name=\"Filename\"\r\n\r\nN\r\n"
              "--B\r\nContent-Disposition: form-data; name=\"Filedata\"; filename=\"N\"\r\n"
              "Content-Type: application/octet-stream\r\n\r\nJ\r\n"
              "--B\r\nContent-Disposition: form-data; name=\"Upload\"\r\n\r\nSubmit Query\r\n--B--");
    EXPECT_EQ(saved.count(), 2);
    EXPECT_EQ(progress.last().bytesDone, requests.last().body.size());

    QByteArray served;
    // The log serves as the owner of the callback, and settling delivers the answer while served
    // is still in scope.
    HttpClient::Instance().send({.url = ConfigurationManager::Instance().getAreaImage("server://" + name)},
                                &saved, [&](const HttpResponse &response) { served = response.body; });
    clock.settle();
    EXPECT_EQ(served, stored);
}

TEST_F(Media, TellsARefusalFromAnUnreachableService)
{
    EventLog refused(media(), MediaManager::ON_SAVE_ERROR);
    EventLog unreachable(media(), MediaManager::IO_ERROR);
    // No picture has been set yet, so there is nothing to send.
    EXPECT_FALSE(media().uploadPic());

    web().pictures.uploadPrefix = "different0";
    upload();
    EXPECT_TRUE(refused.last().contains("Wrong key"));
    // A picture is set by now, so here it is the context that is turned down.
    EXPECT_FALSE(media().uploadPic("scenes"));
    // A garbled answer counts as a refusal, the second one after the wrong key. A failing or
    // silent service counts as unreachable, the silent one only after the wait below.
    for (const auto fault : {Web::Fault::Garbled, Web::Fault::Failing, Web::Fault::Silent}) {
        web().setFault(Web::PICTURES, fault);
        upload();
    }
    clock.advance(30s);
    EXPECT_EQ(refused.count(), 2);
    EXPECT_EQ(unreachable.count(), 2);

    restart({{"servers/application", ""}});
    EventLog unset(media(), MediaManager::IO_ERROR);
    // uploadPic() still returns true here, as upload() expects; the failure shows only as an
    // event.
    upload();
    EXPECT_EQ(unset.count(), 1);
}

TEST_F(Media, ReportsAnOversizedOrUndecodableFileAndKeepsItsPicture)
{
    EventLog loaded(media(), MediaManager::ON_MEDIA_LOADED);
    EventLog errors(media(), MediaManager::ON_MEDIA_ERROR);
    EventLog messages(UserMessages::Instance(), UserMessages::SHOW);
    const QString path = folder.filePath("picture.jpg");
    ASSERT_TRUE(whitePicture({30, 20}).save(path));

    // Growing the file appends bytes that the decoder ignores, so 2,197,152 bytes still load while
    // one byte more is too large. Cut to 3 bytes, the file passes the size check but cannot be
    // decoded.
    for (const qint64 size : {2'197'152, 2'197'153, 3}) {
        QFile::resize(path, size);
        media().loadPictureFile(path);
        clock.advance(1ms);
    }
    ASSERT_EQ(loaded.count(), 1);
    EXPECT_EQ(loaded.last().bd.size(), QSize(30, 20));
    // The clock moved between the attempts, so a name newly made by a failed load would differ
    // from this one.
    EXPECT_EQ(media().LastName(), loaded.last().name);
    ASSERT_EQ(errors.count(), 2);
    EXPECT_EQ(errors.all().first(), "File size exceeds 2MB please select a different one");
    EXPECT_EQ(messages.last().text, errors.last());
}

} // namespace

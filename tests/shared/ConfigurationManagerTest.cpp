/*
 * Checks which copy of the model and feature documents comes into force, and what the manager then
 * answers about features, pictures and new versions. Each document can exist in three places:
 * packaged with the application, stored in the data folder, and remote on a simulated server. A
 * test places the copies, calls start() to build a new manager over them, settles the clock if a
 * server is involved, and reads the winner from the logged events.
 */
#include "shared/controllers/ConfigurationManager.h"

#include "shared/Settings.h"
#include "shared/UserMessages.h"
#include "simulator/web/WebServices.h"
#include "support/EventLog.h"
#include "support/Printers.h"
#include "support/TestClock.h"
#include "support/TestFolder.h"
#include "utils/Files.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using Manager = ConfigurationManager;
using Web = sim::WebServices;

/// Serves as both documents: it has one model and one feature, both named `copy`.
QByteArray document(const QString &copy, const QString &version)
{
    // One arg() call fills in both values, so a % inside one of them is not taken for a
    // placeholder. A version containing < makes the whole document malformed, which some cases
    // rely on.
    return QString("<data><version>%2</version>"
                   "<Model><ModelName>%1</ModelName><DeviceView>View</DeviceView></Model>"
                   "<server_version version='1'><server_type type='T'><feature name='%1'/></server_type>"
                   "</server_version></data>")
        .arg(copy, version)
        .toUtf8();
}

class ConfigurationTest : public testing::Test
{
protected:
    ConfigurationTest()
    {
        // Tells the clock how many requests the simulated server still has open, so that settling
        // can take them into account.
        clock.setUnansweredHttpRequests([this] { return web.unansweredRequestCount(); });
        // Tests that replace the packaged documents need an application folder on disk, and
        // loading from it needs the real configuration beside them.
        EXPECT_TRUE(writePrivateFile(application.filePath("assets/data/configuration.xml"),
                                     readFile(":/assets/data/configuration.xml").value()));
    }

    void start(const QString &server, const QString &applicationFolder = ":/",
               Manager::Environment environment = Manager::MOBILE_APP)
    {
        data.writeSettings(
            {{"servers/application", server}, {"servers/desktop_download", "http://get.test"}});
        settings.emplace(data.filePath(Settings::FILE_NAME));
        manager.emplace(data.path(), applicationFolder, environment);
        // The logs and the chained call to readModelReference() are subscribed before loading
        // starts. Without a server everything completes inside loadConfiguration(), so a later
        // subscription would miss the events.
        features.emplace(*manager, Manager::ON_FEATURES_COMPLETE);
        models.emplace(*manager, Manager::ON_MODEL_REFERENCE_PARSED);
        manager->subscribe(Manager::ON_CONFIGURATION_COMPLETE, &*manager, &Manager::readModelReference);
        manager->loadConfiguration();
    }

    // Puts the same text in place for both documents; an empty argument stands for a copy without
    // content.
    void setCopies(const QByteArray &packaged, const QByteArray &stored, const QByteArray &remote)
    {
        for (const QString file : {"ModelReference.xml", "VersionFeatures.xml"}) {
            EXPECT_TRUE(writePrivateFile(application.filePath("assets/data/" + file), packaged));
            EXPECT_TRUE(writePrivateFile(data.filePath("data/" + file), stored));
            web.serve('/' + file, remote);
        }
    }

    // A copy is recognized by its name, which document() gives to its only model and its only
    // feature. The counts also require exactly one event per start for each document.
    void expectCopies(const QString &ofModels, const QString &ofFeatures)
    {
        ASSERT_EQ(models->count(), 1);
        ASSERT_EQ(features->count(), 1);
        EXPECT_EQ(models->last().keys().join(' '), ofModels);
        EXPECT_TRUE(features->last().contains(ofFeatures, "T", "1")) << ofFeatures;
    }

    TestClock clock;
    Web web;
    HttpClient http;
    UserMessages messages;
    TestFolder application;
    TestFolder data;
    // The order matters on destruction: the logs go before the manager they listen to, and the
    // manager before the settings.
    std::optional<Settings> settings;
    std::optional<Manager> manager;
    std::optional<EventLog<FeatureList>> features;
    std::optional<EventLog<ModelDictionary>> models;
};

TEST_F(ConfigurationTest, TheNewestCopyWins)
{
    // Versions compare as decimal numbers, so 1.7 beats 1.666. The remote copy must be strictly
    // newer: at 2 against 2 the stored one stays. If both local copies are equal, the models take
    // the packaged one and the features the stored one. A malformed copy, or a remote version such
    // as 9.0.1 that is not a single number, is passed over.
    const struct
    {
        QString packaged, stored, remote, models, features;
    } cases[] = {
        {"1.666", "1.5", "1.7", "remote", "remote"},   {"1.7", "1.5", "1.666", "packaged", "packaged"},
        {"1", "2", "2", "stored", "stored"},           {"1", "1", "1", "packaged", "stored"},
        {"1", "<", "", "packaged", "packaged"},        {"1", "0.5", "9<", "packaged", "packaged"},
        {"1", "0.5", "9.0.1", "packaged", "packaged"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.packaged + ' ' + row.stored + ' ' + row.remote);
        setCopies(document("packaged", row.packaged), document("stored", row.stored),
                  document("remote", row.remote));
        start(web.address(), application.path());
        // The server has not answered yet, and no model list is in force until it has.
        EXPECT_FALSE(manager->Model_reference_parsed());
        clock.settle();
        EXPECT_TRUE(manager->Model_reference_parsed());
        expectCopies(row.models, row.features);

        // The next start finds the same without the server, and without waiting.
        start({}, application.path());
        // In the first case this holds only if the remote copy was written to the data folder, as
        // no server supplies it now.
        expectCopies(row.models, row.features);
    }
}

TEST_F(ConfigurationTest, ARemoteCopyThatFailsLeavesTheLocalOneInForce)
{
    setCopies(document("packaged", "1"), document("stored", "2"), document("remote", "3"));
    for (const Web::Fault fault : {Web::Fault::Failing, Web::Fault::BrokenOff}) {
        // Version 3 would win if it arrived whole. Failed or cut short, it must neither be used
        // nor replace the stored version 2, which the next round reads again.
        web.setFault("/", fault);
        start(web.address(), application.path());
        clock.settle();
        expectCopies("stored", "stored");
    }

    web.setFault("/", Web::Fault::Silent);
    start(web.address(), application.path());
    // The wait for a silent server lasts 4,999 + 1 = 5,000 ms, and both documents are announced
    // when it ends, so the two waits do not add up.
    clock.advance(4999ms);
    EXPECT_TRUE(models->isEmpty());
    clock.advance(1ms);
    expectCopies("stored", "stored");
}

TEST_F(ConfigurationTest, ARemoteCopyThatCannotBeStoredIsNotUsed)
{
    setCopies(document("packaged", "1"), {}, document("remote", "3"));
    // A plain file takes the place of the data folder, so the newer remote copy cannot be written
    // and is passed over. setCopies() has to run first, because it expects its own writes to
    // succeed.
    QDir(data.filePath("data")).removeRecursively();
    ASSERT_TRUE(writePrivateFile(data.filePath("data"), "in the way"));
    start(web.address(), application.path());
    clock.settle();
    expectCopies("packaged", "packaged");
}

TEST_F(ConfigurationTest, DamagedPackagedDocumentsStopTheLoading)
{
    // The packaged copy has an unclosed element, and there is no server to offer another, so
    // neither event is raised.
    setCopies("<data>", {}, {});
    start({}, application.path());
    EXPECT_TRUE(models->isEmpty());
    EXPECT_TRUE(features->isEmpty());
    EXPECT_FALSE(manager->Model_reference_parsed());
}

TEST(ModelDictionary, SkipsIncompleteModelsAndKeepsTheLastOfAName)
{
    // Models are found at any depth, so the one inside Family replaces the first A. The third A
    // has an empty DeviceView and is skipped; if it counted, it would replace Second.
    const ModelDictionary models = Manager::buildModelReferenceArray(XmlElement::parse(R"(<ModelIndicators>
        <Model><ModelName>A</ModelName><DeviceView>First</DeviceView></Model>
        <Family><Model><ModelName>A</ModelName><DeviceView>Second</DeviceView><MfrName>Maker</MfrName>
            <DeviceData/><DeviceData/></Model></Family>
        <Model><ModelName>A</ModelName><DeviceView/></Model>
        <Model><DeviceView>Nameless</DeviceView></Model></ModelIndicators>)"));
    ASSERT_EQ(models.keys(), QStringList{"A"});
    EXPECT_EQ(models["A"].device_class, "Second");
    EXPECT_EQ(models["A"].device_manufacturer_name, "Maker");
    EXPECT_EQ(models["A"].device_data.size(), 2);
    EXPECT_FALSE(models["A"].components);
}

TEST_F(ConfigurationTest, FeaturesGoByFirmwareVersionAndGatewayType)
{
    start({});
    const FeatureList &list = features->last();
    EXPECT_TRUE(list.contains("network_settings", "Vellune Gateway", "1.0"));
    EXPECT_FALSE(list.contains("get_log_json", "Vellune Gateway", "1.9.31"));
    // Firmware versions compare part by part: 1.14 has the feature that 1.9.31 lacks, as 14 is
    // later than 9. This differs from the document versions, which are decimals. Upper and lower
    // case are ignored in the gateway type but not in the feature name.
    EXPECT_TRUE(list.contains("get_log_json", "vellune GATE", "1.14"));
    EXPECT_TRUE(list.contains("scenes", "Vellune Gateway", "2.0"));
    EXPECT_FALSE(list.contains("scenes", "Other", "2.0"));
    EXPECT_FALSE(list.contains("Scenes", "Vellune Gateway", "2.0"));
}

TEST_F(ConfigurationTest, PictureNamesStayInTheirFolders)
{
    start(web.address());
    const QString uploads = web.address(Web::PICTURES);
    const QString fallback = "assets/devices/default.png";
    // Packaged names must match exactly, case included. An uploaded name is percent-encoded, so
    // its slashes cannot lead to another folder. The name ".." has nothing to encode and is
    // replaced by the default picture. The server prefix counts only at the start of a name.
    const std::pair<QString, QString> cases[] = {
        {"lamp.png", "assets/devices/lamp.png"},
        {"Lamp.png", fallback},
        {"", fallback},
        {"server://ab12.jpg", uploads + "ab12.jpg"},
        {"server://../a?b#c", uploads + "..%2Fa%3Fb%23c"},
        {"server://..", fallback},
        {"http://other.test/?server://a.jpg", fallback},
    };
    for (const auto &[name, address] : cases)
        EXPECT_EQ(manager->getDeviceImage(name), address);
    // Area names may begin with a slash, which is dropped before the server prefix is looked for.
    EXPECT_EQ(manager->getAreaImage("/kitchen.jpg"), "assets/areas/kitchen.jpg");
    EXPECT_EQ(manager->getAreaImage("/server://ab12.jpg"), uploads + "ab12.jpg");
    // Lets the requests of this start finish before the next start() replaces the manager.
    clock.settle();

    start({});
    // Without a server there is no address for an uploaded picture, so the default area picture is
    // returned.
    EXPECT_EQ(manager->getAreaImage("server://ab12.jpg"), "assets/areas/default.jpg");
}

TEST_F(ConfigurationTest, ThePackagedPicturesAreDistinctAndServeEveryModel)
{
    start({});
    EXPECT_EQ(manager->getDeviceImageList().size(), 87);
    EXPECT_EQ(manager->getAreasImageList().size(), 30);

    // QImage compares contents, so the loop catches a picture packaged under two names as well as
    // a name that leads to no readable file.
    QList<QImage> seen;
    for (const QString &name : manager->getDeviceImageList() + manager->getAreasImageList()) {
        const QString address =
            name.endsWith(".png") ? manager->getDeviceImage(name) : manager->getAreaImage(name);
        const QImage picture(":/" + address);
        EXPECT_FALSE(picture.isNull() || seen.contains(picture)) << name;
        seen.append(picture);
    }
    for (const ModelRecord &model : models->last()) {
        EXPECT_TRUE(model.device_image.isEmpty()
                    || manager->getDeviceImageList().contains(model.device_image))
            << model.device_image;
    }
}

TEST_F(ConfigurationTest, ThePictureListsNameThePackagedPictures)
{
    start({});
    const XmlElement lists = XmlElement::parse(readFile(":/assets/data/images.xml").value());
    const auto namesIn = [&](const char *list) {
        QStringList names;
        for (const XmlElement &name : lists.child(list).children("name"))
            names.append(name.text());
        // The manager returns its names sorted, so the document may list them in any order.
        names.sort();
        return names;
    };
    EXPECT_EQ(namesIn("devices"), manager->getDeviceImageList());
    EXPECT_EQ(namesIn("area"), manager->getAreasImageList());
}

TEST_F(ConfigurationTest, OnlyTheDesktopBuildAnnouncesANewerVersion)
{
    EventLog shown(messages, UserMessages::SHOW);
    const auto startAt = [this](const QString &latest, Manager::Environment environment) {
        web.serve(Web::DESKTOP_VERSION, document("desktop", latest));
        start(web.address(), ":/", environment);
        clock.settle();
    };

    startAt("99", Manager::MOBILE_APP);
    EXPECT_TRUE(web.requests(Web::DESKTOP_VERSION).isEmpty());
    // Neither an older nor an equal version is announced to the desktop application, and the
    // mobile one does not even ask the server.
    startAt("0.9999", Manager::DESKTOP_APP);
    startAt(Manager::getApplicationVersion(), Manager::DESKTOP_APP);
    EXPECT_TRUE(shown.isEmpty());

    // The address in the message comes from the servers/desktop_download setting that start()
    // writes.
    startAt("99", Manager::DESKTOP_APP);
    EXPECT_EQ(shown.last(), (UserMessage{"Update", "A new version of iQuenlith is available. Get the latest "
                                                   "version from: http://get.test"}));
}

} // namespace

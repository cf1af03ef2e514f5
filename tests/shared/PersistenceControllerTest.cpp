#include "shared/controllers/PersistenceController.h"

#include "platform/Digest.h"
#include "shared/Settings.h"
#include "support/EventLog.h"
#include "support/Printers.h"
#include "support/TestClock.h"
#include "support/TestFolder.h"
#include "utils/Files.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using SyncResult = PersistenceController::SyncResult;

class PersistenceTest : public testing::Test
{
protected:
    PersistenceTest() { restart(); }

    void restart(const QVariantMap &values = {})
    {
        folder.writeSettings(values);
        settings.emplace(folder.filePath(Settings::FILE_NAME));
        store.emplace(folder.path());
    }

    /// Works for any user, where permissions would not stop root.
    void breakWrites() const
    {
        QFile::remove(storeFile);
        QDir().mkdir(storeFile);
    }

    /// Such as "1:Home* 2:Cabin", with a star on the default.
    static QString summary(const QList<Connection> &connections)
    {
        QStringList entries;
        for (const Connection &connection : connections) {
            entries.append(QString::number(connection.ConnectionID) + ':' + connection.ConnectionName
                           + (connection.DefaultConnection ? "*" : ""));
        }
        return entries.join(' ');
    }

    /// The list as the file has it, before any loading repairs it.
    QString onDisk() const
    {
        QList<Connection> connections;
        const QJsonArray list = QJsonDocument::fromJson(readFile(storeFile).value())["connections"].toArray();
        for (const QJsonValue stored : list)
            connections.append(Connection::fromStorageObject(stored.toObject()));
        return summary(connections);
    }

    static bool isPrivate(const QString &path)
    {
        return QFile::exists(path) && !(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
    }

    TestClock clock;
    TestFolder folder;
    const QString storeFile = folder.filePath("FXAppCache.json");
    std::optional<Settings> settings;
    std::optional<PersistenceController> store;
};

TEST_F(PersistenceTest, ValuesAndFallbacksSurviveARestart)
{
    EXPECT_FALSE(store->load("disc_notify").isValid());
    EXPECT_EQ(store->load("temp_type", "fahrenheit"), "fahrenheit");
    EXPECT_TRUE(store->save("7_zone_names", QStringList{"Lawn", "Rosés"}));
    EXPECT_TRUE(store->save("group_7", 0));

    restart();
    EXPECT_EQ(store->load("temp_type", "celsius"), "fahrenheit");
    EXPECT_EQ(store->load("7_zone_names").toStringList(), QStringList({"Lawn", "Rosés"}));
    EXPECT_EQ(store->load("group_7", 3), 0);
    EXPECT_TRUE(isPrivate(storeFile));
}

TEST_F(PersistenceTest, AValueOutlivesItsLifetimeButIsThenOld)
{
    store->save("divisor", 1000, 60s);
    store->save("plain", "text");
    restart();

    clock.advance(60s);
    EXPECT_FALSE(store->isOldObject("divisor"));
    clock.advance(1ms);
    EXPECT_TRUE(store->isOldObject("divisor"));
    EXPECT_EQ(store->load("divisor"), 1000);
    EXPECT_FALSE(store->isOldObject("plain"));
    EXPECT_TRUE(store->isOldObject("missing"));
}

TEST_F(PersistenceTest, EveryDamagedFileIsKept)
{
    for (const char *content : {"{\"connections\": [", "[]"}) {
        ASSERT_TRUE(writePrivateFile(storeFile, content));
        restart();
        EXPECT_TRUE(store->loadConnections().isEmpty());
        EXPECT_TRUE(store->save("key", 1));
    }
    EXPECT_EQ(readFile(storeFile + ".damaged"), "{\"connections\": [");
    EXPECT_EQ(readFile(storeFile + ".damaged-2"), "[]");
}

TEST_F(PersistenceTest, AStoreThatCannotBeOpenedReadsAsEmptyAndIsTriedAgain)
{
    breakWrites();
    EXPECT_FALSE(store->save("key", 1));
    EXPECT_FALSE(store->load("key").isValid());

    QDir().rmdir(storeFile);
    EXPECT_TRUE(store->save("key", 1));
}

TEST_F(PersistenceTest, SecretsUseARandomPrivateKeyUnlessOneIsSet)
{
    const QString keyFile = folder.filePath("secret.key");
    EXPECT_EQ(store->loadEncrypted("cloud_pass"), std::nullopt);
    EXPECT_FALSE(QFile::exists(keyFile));

    EXPECT_TRUE(store->saveEncrypted("cloud_pass", "open sesame"));
    EXPECT_TRUE(isPrivate(keyFile));
    EXPECT_FALSE(readFile(storeFile)->contains("sesame"));
    restart();
    EXPECT_EQ(store->loadEncrypted("cloud_pass"), "open sesame");

    restart({{"secrets/stored_secret_key", "a1b2c3d"}});
    EXPECT_EQ(store->loadEncrypted("cloud_pass"), std::nullopt);
    store->saveEncrypted("cloud_pass", "");
    EXPECT_EQ(store->load("cloud_pass"), CryptoCode("a1b2c3d").encrypt(""));
    EXPECT_EQ(store->loadEncrypted("cloud_pass"), "");

    restart({{"secrets/stored_secret_key", "no key"}});
    EXPECT_FALSE(store->saveEncrypted("cloud_pass", "open sesame"));
    EXPECT_TRUE(store->saveEncrypted("cloud_pass", std::nullopt));
    EXPECT_FALSE(store->load("cloud_pass").isValid());
}

TEST_F(PersistenceTest, SavingGivesIdsAndKeepsExactlyOneDefault)
{
    clock.advance(500ms);
    const auto seconds = double(Clock::now().toSecsSinceEpoch());

    EXPECT_EQ(store->saveServerConnection({.ConnectionID = 9, .ConnectionName = "Home"}), 1);
    EXPECT_EQ(store->saveServerConnection({.ConnectionID = 9, .ConnectionName = "Cabin"}), 2);
    EXPECT_EQ(onDisk(), "1:Home* 2:Cabin");
    EXPECT_EQ(store->findConnection(1)->Timestamp, seconds + 0.5);
    EXPECT_EQ(store->findConnection(2)->Timestamp, 0);
    EXPECT_EQ(store->NextConnectionID(), 3);

    store->saveServerConnection({.ConnectionID = 2, .ConnectionName = "Hut", .DefaultConnection = true},
                                true);
    EXPECT_EQ(onDisk(), "1:Home 2:Hut*");
    EXPECT_EQ(store->findConnection(2)->Timestamp, seconds);

    EXPECT_TRUE(store->updateConnection(2, [](Connection &hut) { hut.DefaultConnection = false; }));
    EXPECT_FALSE(store->updateConnection(3, [](Connection &) {}));
    EXPECT_EQ(onDisk(), "1:Home* 2:Hut");
}

TEST_F(PersistenceTest, AFailedWriteIsReportedAndLeavesTheListAsItWas)
{
    store->saveServerConnection({.ConnectionName = "Home"});
    breakWrites();

    EXPECT_EQ(store->saveServerConnection({.ConnectionName = "Cabin"}), -1);
    EXPECT_FALSE(store->deleteServerConnection({.ConnectionID = 1}));
    EXPECT_EQ(store->syncConnections({{.HID = "AA", .Reachable = true}}), (SyncResult{1, 0, 0}));
    EXPECT_EQ(summary(store->loadConnections()), "1:Home*");
}

TEST_F(PersistenceTest, TheListIsTheCloudUsersAndHoldsTheDefault)
{
    std::optional<QString> user = QString();
    store->setCloudUserSource([&] { return user; });
    EXPECT_TRUE(store->loadActiveConnections().isEmpty());
    store->saveServerConnection({.ConnectionName = "Local"});
    store->saveServerConnection({.ConnectionName = "Flat", .UserID = "ann", .CloudConnectionActive = true});
    store->saveServerConnection({.ConnectionName = "Shop", .UserID = "ann"});
    EXPECT_EQ(summary(store->loadConnections()), "1:Local*");

    user = "ann";
    EXPECT_EQ(summary(store->loadConnections()), "2:Flat* 3:Shop");
    EXPECT_EQ(onDisk(), "1:Local 2:Flat* 3:Shop");
    EXPECT_FALSE(store->findConnection(2)->CloudConnectionActive);

    user = "bob";
    EXPECT_EQ(summary(store->loadConnections()), "");
    EXPECT_EQ(summary(store->loadActiveConnections()), "2:Flat*");

    // While the user is not known, as when the cloud has not answered, all are listed as they are.
    user.reset();
    EXPECT_EQ(summary(store->loadConnections()), "1:Local 2:Flat* 3:Shop");
    EXPECT_EQ(onDisk(), "1:Local 2:Flat* 3:Shop");
}

TEST_F(PersistenceTest, DeletingTheDefaultClosesTheConnectionAndPromotesTheFirst)
{
    EventLog closes(*store, PersistenceController::CLOSE_CONNECTION_NEEDED);
    EXPECT_FALSE(store->deleteServerConnection({.ConnectionID = 1}));
    store->saveServerConnection({.ConnectionName = "A"});
    store->saveServerConnection({.ConnectionName = "B"});
    store->saveServerConnection({.ConnectionName = "C"});
    store->saveServerConnection({.ConnectionName = "D", .DefaultConnection = true});

    EXPECT_TRUE(store->deleteServerConnection({.ConnectionID = 1, .DefaultConnection = true}));
    EXPECT_EQ(closes.count(), 0);
    EXPECT_TRUE(store->deleteServerConnection({.ConnectionID = 4}));
    EXPECT_EQ(closes.count(), 1);
    EXPECT_EQ(onDisk(), "2:B* 3:C");
}

TEST_F(PersistenceTest, InAMergeTheNewerCopyWins)
{
    EventLog closes(*store, PersistenceController::CLOSE_CONNECTION_NEEDED);
    EventLog pushed(*store, PersistenceController::CLOUD_SYNC_NEEDED);
    store->saveServerConnection({.ConnectionCloudID = "c1", .ConnectionName = "Edited"});
    store->saveServerConnection(
        {.ConnectionName = "Old", .DefaultConnection = true, .HID = "AA", .Timestamp = 100});
    EXPECT_EQ(store->syncConnections({}), SyncResult());
    EXPECT_EQ(closes.count(), 0);

    const SyncResult result = store->syncConnections({
        {.ConnectionID = 7, .ConnectionName = "Cloud", .HID = "AA", .Timestamp = 100, .UserID = "ann"},
        {.ConnectionCloudID = "c1", .ConnectionName = "Stale", .Timestamp = 100, .UserID = "ann"},
    });
    EXPECT_EQ(result, (SyncResult{2, 0, 2}));
    EXPECT_EQ(onDisk(), "1:Edited 2:Cloud*");
    EXPECT_EQ(closes.count(), 1);
    EXPECT_EQ(summary(pushed.all()), "1:Edited");
    EXPECT_EQ(store->findConnection(1)->UserID, "ann");
}

TEST_F(PersistenceTest, AnUnmatchedCloudRecordNeverReplacesAConnection)
{
    restart({{"secrets/default_gateway_password", "factory"}});
    store->saveServerConnection({.ConnectionName = "Home", .HID = ""});
    const Connection near{
        .ConnectionID = 1, .ConnectionName = "Near", .Password = "own", .HID = "", .Reachable = true};
    const Connection far{.ConnectionID = 1, .ConnectionName = "Far", .Password = "own", .HID = "BB"};

    EXPECT_EQ(store->syncConnections({near, far}), (SyncResult{2, 1, 0}));
    EXPECT_EQ(store->syncConnections({far}, false, false), (SyncResult{1, 1, 0}));
    EXPECT_EQ(onDisk(), "1:Home* 2:Near 3:Far");
    EXPECT_EQ(store->findConnection(2)->Password, "own");
    EXPECT_EQ(store->findConnection(3)->Password, sha1Text(u"factory"));
}

} // namespace

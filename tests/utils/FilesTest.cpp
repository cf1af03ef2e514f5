/*
 * Checks on a real temporary folder that the helpers create folders and files for their owner
 * alone, and that a folder already present keeps its permissions.
 */
#include "utils/Files.h"

#include "support/TestFolder.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Mode 0700. On a folder the execute bit is the right to enter it, so the owner needs it as well.
constexpr QFile::Permissions OWNER_ONLY = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions USER_BITS = OWNER_ONLY | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                         | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

QFile::Permissions modeOf(const QString &path)
{
    // Qt adds the "User" bits, which duplicate the owner's.
    return QFileInfo(path).permissions() & USER_BITS;
}

TEST(Files, TheFoldersThatAreMadeAreTheOwnersAlone)
{
    const TestFolder folder;
    const QString data = folder.filePath("share/Vellune");
    const struct
    {
        const char *what;
        std::function<bool()> make;
        // Relative to the test folder, with every level that had to be created, since an open
        // parent would be a failure too.
        QStringList made;
    } cases[] = {
        {"a data folder", [&] { return makePrivateFolder(data + "/"); }, {"share", "share/Vellune"}},
        {"the folder of a file",
         [&] { return writePrivateFile(folder.filePath("store/data/copy.xml"), "<copy/>"); },
         {"store", "store/data"}},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.what);
        EXPECT_TRUE(each.make());
        for (const QString &made : each.made) {
            EXPECT_TRUE(QFileInfo(folder.filePath(made)).isDir()) << made.toStdString();
            EXPECT_EQ(modeOf(folder.filePath(made)), OWNER_ONLY) << made.toStdString();
        }
    }
    // The second case above wrote this file. It gets 0600, without the execute bit its folders
    // have.
    EXPECT_EQ(modeOf(folder.filePath("store/data/copy.xml")), QFile::ReadOwner | QFile::WriteOwner);
}

TEST(Files, AFolderThatIsThereIsLeftAsItIs)
{
    const TestFolder folder;
    const QString shared = folder.filePath("shared");
    ASSERT_TRUE(QDir().mkdir(shared));
    // Mode 0750 is wider than what the helpers give, so tightening it to 0700 would be noticed.
    const QFile::Permissions open = OWNER_ONLY | QFile::ReadGroup | QFile::ExeGroup;
    ASSERT_TRUE(QFile::setPermissions(shared, open));

    EXPECT_TRUE(makePrivateFolder(shared));
    EXPECT_TRUE(writePrivateFile(shared + "/settings.ini", ""));
    EXPECT_EQ(modeOf(shared), open);

    // The path is taken by a plain file, so no folder can be there; an empty path fails as well.
    EXPECT_FALSE(makePrivateFolder(shared + "/settings.ini"));
    EXPECT_FALSE(makePrivateFolder(""));
}

} // namespace

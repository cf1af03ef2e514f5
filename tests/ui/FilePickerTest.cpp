/*
 * Tries the file picker on a real temporary folder that is filled anew for each test. The tests
 * open entries or type paths, then compare the list, the folder, the problem text and the `chosen`
 * signal.
 */
#include "ui/media/FilePicker.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace testing;

namespace {

class FilePickerTest : public Test
{
protected:
    FilePickerTest()
    {
        QDir root(folder.path());
        // Mixed case shows whether sorting ignores it, and the names with a leading dot must stay
        // out of the list.
        for (const char *sub : {"b-trips", "A-holidays", ".cache"})
            root.mkdir(sub);
        for (const char *file : {"zoo.jpg", "Beach.JPG", "notes.txt", ".hidden.jpg"})
            QFile(root.filePath(file)).open(QIODevice::WriteOnly);
    }

    QStringList shown()
    {
        QStringList names;
        for (int row = 0; row < picker.entries()->count(); ++row)
            names.append(picker.entries()->data(picker.entries()->index(row), Qt::UserRole + 1).toString());
        return names;
    }

    QTemporaryDir folder;
    FilePicker picker;
};

TEST_F(FilePickerTest, ListsFoldersThenMatchingFilesAndOpensOnTheNearestFolderThatExists)
{
    // Neither part of this path exists, so the picker climbs two levels.
    picker.show(folder.filePath("gone/deeper"), "Image File", {"*.jpg"});
    EXPECT_EQ(picker.folder(), QDir::toNativeSeparators(folder.path()));
    EXPECT_THAT(shown(), ElementsAre("A-holidays", "b-trips", "Beach.JPG", "zoo.jpg"));
    EXPECT_EQ(picker.filterText(), "Image File (*.jpg)");

    picker.openEntry(0);
    EXPECT_THAT(shown(), IsEmpty());
    picker.goUp();
    EXPECT_EQ(picker.path()->text(), picker.folder());
}

TEST_F(FilePickerTest, ATypedPathLeadsToAFolderChoosesAFileOrIsRefused)
{
    picker.show(folder.path(), "Image File", {"*.jpg"});
    const QSignalSpy chosen(&picker, &FilePicker::chosen);

    // The second file exists but doesn't match the filter, so it is refused just like a missing
    // one.
    for (const char *wrong : {"nowhere", "notes.txt"}) {
        picker.path()->edit(wrong);
        picker.goToPath();
        EXPECT_EQ(picker.problem(), "There is no folder or image file there.") << wrong;
        EXPECT_TRUE(picker.isOpen());
    }
    picker.path()->edit("b-trips");
    picker.goToPath();
    EXPECT_EQ(picker.problem(), "");
    EXPECT_EQ(picker.folder(), QDir::toNativeSeparators(folder.filePath("b-trips")));

    // Relative paths start from the folder shown, now `b-trips`. The signal carries the cleaned
    // path, without the `..`.
    picker.path()->edit("../zoo.jpg");
    picker.goToPath();
    EXPECT_FALSE(picker.isOpen());
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].toString(), folder.filePath("zoo.jpg"));
}

} // namespace

#include "platform/QtTextFiles.h"
#include "support/TinyDisk.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace quillet;
using quillet::testing::TinyDisk;

// On a real file system that fills up during the replacement, the previous
// users file stays whole and the failure names its reason.
TEST(UsersFileOnAFullDisk, AReplacementThatDoesNotFitLeavesThePreviousFileWhole) {
    TinyDisk disk("64k");
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot;
    const std::string usersFile = disk.path + "/Users.quillet";
    QtTextFiles files;
    const std::string before(6000, 'a');
    ASSERT_TRUE(files.replace(usersFile, before));
    // Two pages are left: the new file gets part of its content and then no more.
    disk.fillLeaving(2);

    const std::string after(3 * 4096 + 100, 'b');
    const Result<void> result = files.replace(usersFile, after);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.reason(), "No space left on device");
    const Result<TextFiles::Content> read = files.read(usersFile, 1 << 20);
    ASSERT_TRUE(read && read.value()) << read.reason();
    EXPECT_TRUE(*read.value() == before) << "the users file now holds " << read.value()->size() << " bytes";
    EXPECT_EQ(QDir(QString::fromStdString(disk.path)).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"filler", "Users.quillet"}));

    // With room again the same replacement goes through.
    ASSERT_EQ(::unlink((disk.path + "/filler").c_str()), 0);
    ASSERT_TRUE(files.replace(usersFile, after));
    EXPECT_TRUE(files.read(usersFile, 1 << 20).value() == after);
}

TEST(UsersFileOnAFullDisk, AFolderThatCannotBeWrittenLeavesTheFileAndSaysWhy) {
    TinyDisk disk("64k", TinyDisk::Access::ReadOnly);
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot;
    const Result<void> result = QtTextFiles().replace(disk.path + "/Users.quillet", "\"x\"\r\n");
    EXPECT_FALSE(result);
    EXPECT_EQ(result.reason(), "Read-only file system");
}

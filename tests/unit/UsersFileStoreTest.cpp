#include "core/store/UsersFileStore.h"
#include "support/FakePorts.h"

#include <gtest/gtest.h>

using namespace quillet;
using quillet::testing::MemoryFiles;

namespace {

using Kept = UsersFileStore::SaveResult::Kept;

struct SaveCase {
    const char* name;
    // The users file before the run; nullptr for none.
    const char* earlier;
    bool load;
    bool unreadable;
    bool backupFails;
    bool replaceFails;
    // What the save gives.
    bool saved;
    Kept kept;
    const char* reasonPart;
};

void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.name;
}

std::string earlierUsersFile() {
    UserTable table;
    for (int row = 1; row <= 3; ++row) {
        table.cell(row, 1) = "User" + std::to_string(row);
        table.cell(row, 2) = "Lee";
        table.cell(row, 3) = "pass99";
        table.cell(row, 4) = UserTable::endMarker;
    }
    return usersfile::write(table, 3);
}

class UsersFileStoreSave : public ::testing::TestWithParam<SaveCase> {};

TEST_P(UsersFileStoreSave, NeverReplacesAFileItCouldNotKeep) {
    const SaveCase& c = GetParam();
    MemoryFiles files;
    const std::string earlier = c.earlier == nullptr                ? ""
                                : std::string(c.earlier) == "users" ? earlierUsersFile()
                                : std::string(c.earlier) == "large" ? std::string(largestUsersFile + 1, '"')
                                                                    : c.earlier;
    if (c.earlier != nullptr)
        files.files[usersFileName] = earlier;
    if (c.unreadable)
        files.unreadable.insert(usersFileName);
    if (c.backupFails)
        files.failingWrites.insert("Users.quillet.bak");
    if (c.replaceFails)
        files.failingWrites.insert(usersFileName);

    UsersFileStore store(files);
    if (c.load)
        static_cast<void>(store.load());
    UserTable table;
    table.cell(1, 1) = "Ann";
    table.cell(1, 2) = "Lee";
    table.cell(1, 3) = "pass99";
    table.cell(1, 4) = UserTable::endMarker;
    const UsersFileStore::SaveResult result = store.save(table, 1);

    EXPECT_EQ(result.saved, c.saved);
    EXPECT_EQ(result.kept, c.kept);
    EXPECT_NE(result.reason.find(c.reasonPart), std::string::npos) << result.reason;
    if (c.saved) {
        EXPECT_EQ(files.files[usersFileName], usersfile::write(table, 1));
    } else if (c.earlier != nullptr) {
        EXPECT_EQ(files.files[usersFileName], earlier);
    }
    if (c.kept != Kept::Nothing) {
        EXPECT_EQ(result.backupName, "Users.quillet.bak");
        EXPECT_EQ(files.files["Users.quillet.bak"], earlier);
    } else {
        EXPECT_EQ(files.files.count("Users.quillet.bak"), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UsersFileStoreSave,
    ::testing::Values(
        SaveCase{"LoadedFileIsReplaced", "users", true, false, false, false, true, Kept::Nothing, ""},
        SaveCase{"NoFileNeedsNoBackup", nullptr, true, false, false, false, true, Kept::Nothing, ""},
        SaveCase{"FileNotLoadedIsKept", "users", false, false, false, false, true, Kept::NotLoaded, ""},
        SaveCase{"FileNotAUsersFileIsKept", "not a users file\r\n", true, false, false, false, true,
                 Kept::Unreadable, ""},
        SaveCase{"FileLargerThanAUsersFileIsKeptWhole", "large", true, false, false, false, true,
                 Kept::Unreadable, ""},
        SaveCase{"FileUnreadableAtStartAndAtSaveIsNotReplaced", "users", true, true, false, false, false,
                 Kept::Nothing, "could not be kept as \"Users.quillet.bak\": Permission denied"},
        SaveCase{"FileUnreadableAndNotLoadedIsNotReplaced", "users", false, true, false, false, false,
                 Kept::Nothing, "Permission denied"},
        SaveCase{"BackupThatFailsStopsTheSave", "users", false, false, true, false, false, Kept::Nothing,
                 "could not be kept as \"Users.quillet.bak\": No space left on device"},
        SaveCase{"FailedReplacementSaysWhy", "users", true, false, false, true, false, Kept::Nothing,
                 "No space left on device"}),
    [](const ::testing::TestParamInfo<SaveCase>& info) { return info.param.name; });

TEST(UsersFileStoreLoad, SaysWhatItFound) {
    MemoryFiles files;
    UsersFileStore store(files);
    EXPECT_EQ(store.load().status, UsersFileStore::LoadResult::Status::Missing);

    files.files[usersFileName] = earlierUsersFile();
    const UsersFileStore::LoadResult loaded = store.load();
    ASSERT_EQ(loaded.status, UsersFileStore::LoadResult::Status::Loaded);
    ASSERT_EQ(loaded.rows.size(), 3u);
    EXPECT_EQ(loaded.rows[2][0], "User3");

    files.files[usersFileName] = "plain text\r\n";
    EXPECT_EQ(store.load().status, UsersFileStore::LoadResult::Status::NotAUsersFile);

    files.files[usersFileName] = std::string(largestUsersFile + 1, '"');
    const UsersFileStore::LoadResult large = store.load();
    EXPECT_EQ(large.status, UsersFileStore::LoadResult::Status::NotAUsersFile);
    EXPECT_EQ(large.reason, "it is larger than " + std::to_string(largestUsersFile) + " bytes");

    files.notFiles[usersFileName] = "a pipe";
    const UsersFileStore::LoadResult pipe = store.load();
    EXPECT_EQ(pipe.status, UsersFileStore::LoadResult::Status::NotAUsersFile);
    EXPECT_EQ(pipe.reason, "it is a pipe, not a regular file");
    files.notFiles.clear();

    files.unreadable.insert(usersFileName);
    const UsersFileStore::LoadResult unreadable = store.load();
    EXPECT_EQ(unreadable.status, UsersFileStore::LoadResult::Status::Unreadable);
    EXPECT_EQ(unreadable.reason, "Permission denied");
}

// A pipe, device or folder in the users file's place cannot be kept, so it is
// never replaced.
TEST(UsersFileStoreSaveOverWhatIsNoFile, IsRefusedAndSaysWhy) {
    MemoryFiles files;
    files.notFiles[usersFileName] = "a device";
    UsersFileStore store(files);
    static_cast<void>(store.load());
    const UsersFileStore::SaveResult result = store.save(UserTable{}, 0);
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.reason, "its earlier contents could not be kept as \"Users.quillet.bak\": it is a "
                             "device, not a regular file");
    EXPECT_TRUE(files.files.empty());
}

// Kept copies are never removed, so there are at most ten: with all ten names
// taken, a save that would keep another is refused; with one free, it is used.
TEST(UsersFileStoreKeptCopies, AreAtMostTenAndNoneIsRemoved) {
    MemoryFiles files;
    files.files[usersFileName] = "not read";
    for (int number = 1; number <= UsersFileStore::mostKeptCopies; ++number)
        files.files[UsersFileStore::keptCopyName(number)] = "kept " + std::to_string(number);
    const auto before = files.files;
    UsersFileStore refused(files);
    const UsersFileStore::SaveResult full = refused.save(UserTable{}, 0);
    EXPECT_FALSE(full.saved);
    EXPECT_EQ(full.reason,
              "10 earlier users files are kept already, as \"Users.quillet.bak\" to "
              "\"Users.quillet.bak10\"; move some of them elsewhere, and the users can be saved");
    EXPECT_EQ(files.files, before);

    files.files.erase("Users.quillet.bak7");
    UsersFileStore saved(files);
    const UsersFileStore::SaveResult result = saved.save(UserTable{}, 0);
    EXPECT_TRUE(result.saved) << result.reason;
    EXPECT_EQ(result.backupName, "Users.quillet.bak7");
    EXPECT_EQ(files.files["Users.quillet.bak7"], "not read");
}

} // namespace

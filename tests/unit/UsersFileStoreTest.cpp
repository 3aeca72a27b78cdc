/*
 * Tests UsersFileStore. It loads the users file through a files port and, on save, decides whether
 * the file already there must first be kept under a free backup name before it is replaced. A
 * parameterised table runs one save per SaveCase over MemoryFiles seeded with an earlier file and
 * injected failures. It then checks the result, what was kept and the bytes left. Further tests
 * cover the reasons load gives, a non-regular file in the users file's place, and the limit of ten
 * kept copies.
 */
#include "core/store/UsersFileStore.h"
#include "support/FakePorts.h"

#include <gtest/gtest.h>

using namespace quillet;
using quillet::testing::MemoryFiles;

namespace {

using Kept = UsersFileStore::Saved::Kept;

// One save scenario: the earlier file, whether load runs first, which failures the fake injects,
// and the expected outcome.
struct SaveCase {
    const char* name;
    // The users file before the run; nullptr for none.
    const char* earlier;
    // Whether load runs before save; a file this store never loaded is kept before it is replaced.
    bool load;
    bool unreadable;
    bool backupFails;
    bool replaceFails;
    // What the save gives.
    bool saved;
    Kept kept;
    // A piece of text the reason must contain; an empty piece matches any reason.
    const char* reasonPart;
};

void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.name;
}

// Three well-formed rows, each ended by the marker in cell 4.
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
    // "users" and "large" are keys into this switch. "large" gives quote characters one byte over
    // largestUsersFile, too big to read; any other text is stored as given.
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
    // The load result is discarded, because only the state it leaves in the store matters.
    if (c.load)
        static_cast<void>(store.load());
    UserTable table;
    table.cell(1, 1) = "Ann";
    table.cell(1, 2) = "Lee";
    table.cell(1, 3) = "pass99";
    table.cell(1, 4) = UserTable::endMarker;
    const Result<UsersFileStore::Saved> result = store.save(table, 1);

    EXPECT_EQ(static_cast<bool>(result), c.saved);
    // A failed result counts as keeping nothing, so the value is read only when the save
    // succeeded.
    EXPECT_EQ(result ? result.value().kept : Kept::Nothing, c.kept);
    EXPECT_NE(result.reason().find(c.reasonPart), std::string::npos) << result.reason();
    if (c.saved) {
        EXPECT_EQ(files.files[usersFileName], usersfile::write(table, 1));
    } else if (c.earlier != nullptr) {
        // A failed save leaves the earlier bytes untouched.
        EXPECT_EQ(files.files[usersFileName], earlier);
    }
    if (c.kept != Kept::Nothing) {
        EXPECT_EQ(result.value().backupName, "Users.quillet.bak");
        // The backup holds the earlier bytes exactly.
        EXPECT_EQ(files.files["Users.quillet.bak"], earlier);
    } else {
        EXPECT_EQ(files.files.count("Users.quillet.bak"), 0u);
    }
}

// A file this store loaded whole is replaced without a backup. A file that was not loaded, is not
// a users file or is too large is kept first. When the file can be neither read nor kept, or a
// write fails, nothing is replaced.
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
    // A missing file is a success with no rows, not a failure.
    const Result<std::optional<UsersFileStore::Rows>> missing = store.load();
    ASSERT_TRUE(missing) << missing.reason();
    EXPECT_EQ(missing.value(), std::nullopt);

    files.files[usersFileName] = earlierUsersFile();
    const Result<std::optional<UsersFileStore::Rows>> loaded = store.load();
    ASSERT_TRUE(loaded && loaded.value()) << loaded.reason();
    ASSERT_EQ(loaded.value()->size(), 3u);
    EXPECT_EQ((*loaded.value())[2][0], "User3");

    // Whatever stands in the way, the reason says it.
    const auto failureOf = [&store] {
        // Gives the load's failure reason, or "loaded" when the load succeeded.
        const Result<std::optional<UsersFileStore::Rows>> failed = store.load();
        return failed ? std::string("loaded") : failed.reason();
    };
    files.files[usersFileName] = "plain text\r\n";
    EXPECT_EQ(failureOf(), "it is not a users file");
    files.files[usersFileName] = std::string(largestUsersFile + 1, '"');
    EXPECT_EQ(failureOf(), "it is larger than " + std::to_string(largestUsersFile) + " bytes");
    files.notFiles[usersFileName] = "a pipe";
    EXPECT_EQ(failureOf(), "it is a pipe, not a regular file");
    // Clearing notFiles lets the unreadable case stand alone.
    files.notFiles.clear();
    files.unreadable.insert(usersFileName);
    EXPECT_EQ(failureOf(), "Permission denied");
}

// A pipe, device or folder in the users file's place cannot be kept, so it is
// never replaced.
TEST(UsersFileStoreSaveOverWhatIsNoFile, IsRefusedAndSaysWhy) {
    MemoryFiles files;
    // A device can be neither loaded nor kept, so the save stops before any write.
    files.notFiles[usersFileName] = "a device";
    UsersFileStore store(files);
    static_cast<void>(store.load());
    const Result<UsersFileStore::Saved> result = store.save(UserTable{}, 0);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.reason(), "its earlier contents could not be kept as \"Users.quillet.bak\": it is a "
                               "device, not a regular file");
    // Neither a backup nor a users file was written.
    EXPECT_TRUE(files.files.empty());
}

// Kept copies are never removed, so there are at most ten: with all ten names
// taken, a save that would keep another is refused; with one free, it is used.
TEST(UsersFileStoreKeptCopies, AreAtMostTenAndNoneIsRemoved) {
    MemoryFiles files;
    // This store never loads the file, so its save must keep the file first.
    files.files[usersFileName] = "not read";
    // Every kept name is taken, .bak through .bak10 as the expected reason shows.
    for (int number = 1; number <= UsersFileStore::mostKeptCopies; ++number)
        files.files[UsersFileStore::keptCopyName(number)] = "kept " + std::to_string(number);
    const auto before = files.files;
    UsersFileStore refused(files);
    const Result<UsersFileStore::Saved> full = refused.save(UserTable{}, 0);
    EXPECT_FALSE(full);
    EXPECT_EQ(full.reason(),
              "10 earlier users files are kept already, as \"Users.quillet.bak\" to "
              "\"Users.quillet.bak10\"; move some of them elsewhere, and the users can be saved");
    // The refused save writes nothing and removes no kept copy.
    EXPECT_EQ(files.files, before);

    // Freeing the seventh name makes it the one used. A fresh store is built, so the file is again
    // not loaded.
    files.files.erase("Users.quillet.bak7");
    UsersFileStore saved(files);
    const Result<UsersFileStore::Saved> result = saved.save(UserTable{}, 0);
    ASSERT_TRUE(result) << result.reason();
    EXPECT_EQ(result.value().backupName, "Users.quillet.bak7");
    EXPECT_EQ(files.files["Users.quillet.bak7"], "not read");
}

} // namespace

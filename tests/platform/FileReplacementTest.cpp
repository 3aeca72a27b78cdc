/*
 * Drives replaceFile against MemoryFileSystem, an in-memory file system that keeps its files in a
 * map, logs each call as a string and can be told to fail a chosen write, the flush, the close or
 * the rename. Each test sets up files, faults or path kinds, calls replaceFile once, then checks
 * the files map, the reason text, the call log and allClosed. The Replacement fixture seeds
 * Users.quillet with the old content; the other tests build their own file system.
 */
#include "platform/FileReplacement.h"
#include "support/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace quillet;
using quillet::testing::MemoryFileSystem;

namespace {

const std::string before = "the users file as it was\r\n";
// Three blocks and a bit: four writes.
const std::string after(3 * replacementBlockSize + 100, 'x');

class Replacement : public ::testing::Test {
protected:
    void SetUp() override { calls.files["Users.quillet"] = before; }
    // Fresh for each TEST_F, so counts and call logs start empty.
    MemoryFileSystem calls;
};

} // namespace

TEST_F(Replacement, AWholeWriteReplacesTheFileAndLeavesNothingBeside) {
    const Result<void> result = replaceFile(calls, "Users.quillet", after);
    EXPECT_TRUE(result) << result.reason();
    // Comparing the whole map proves the new file made beside the target was renamed away, not
    // left behind.
    EXPECT_EQ(calls.files, (std::map<std::string, std::string>{{"Users.quillet", after}}));
    // 3 × replacementBlockSize + 100 bytes gives three full blocks and a 100-byte tail, so four
    // writes.
    EXPECT_EQ(calls.writes, 4);
    EXPECT_TRUE(calls.allClosed());
}

TEST_F(Replacement, AnyFailingCallLeavesThePreviousFileWholeAndSaysWhy) {
    struct Fault {
        const char* what;
        int failingWrite;
        bool flush;
        bool close;
        bool rename;
        int error;
    };
    // failingWrite is 1-based, with 0 meaning no write fails; 4 is the last of the four writes.
    // The reason must equal strerror of the listed error, ENOSPC for the writes, flush and close,
    // EISDIR for the rename.
    const Fault faults[] = {
        {"the first write", 1, false, false, false, ENOSPC},
        {"the second write, after a short one", 2, false, false, false, ENOSPC},
        {"the last write", 4, false, false, false, ENOSPC},
        {"the flush", 0, true, false, false, ENOSPC},
        {"the close", 0, false, true, false, ENOSPC},
        {"the rename", 0, false, false, true, EISDIR},
    };
    for (const Fault& fault : faults) {
        MemoryFileSystem faulty;
        faulty.files["Users.quillet"] = before;
        faulty.failingWrite = fault.failingWrite;
        faulty.failFlush = fault.flush;
        faulty.failClose = fault.close;
        faulty.failRename = fault.rename;
        const Result<void> result = replaceFile(faulty, "Users.quillet", after);
        EXPECT_FALSE(result) << fault.what;
        EXPECT_EQ(result.reason(), std::strerror(fault.error)) << fault.what;
        // The old content must survive and no extra file may remain, whichever call failed.
        EXPECT_EQ(faulty.files, (std::map<std::string, std::string>{{"Users.quillet", before}}))
            << fault.what;
        // Even on failure every opened file must be closed.
        EXPECT_TRUE(faulty.allClosed()) << fault.what;
    }
}

TEST_F(Replacement, AnEmptyContentStillGoesThroughTheFlush) {
    calls.failFlush = true;
    // Empty content needs no write, yet the failing flush must still make the call fail.
    EXPECT_FALSE(replaceFile(calls, "Users.quillet", ""));
    EXPECT_EQ(calls.files.at("Users.quillet"), before);
}

// Only a regular file is ever replaced; anything else at the path is left alone
// with the reason, and no new file is even made.
TEST(ReplacementOfWhatIsNoFile, IsRefusedWithTheReasonAndLeavesThePathAlone) {
    using Kind = PathStatus::Kind;
    // trusted defaults to true; the untrusted case is set up in the loop below instead of the
    // table.
    const auto link = [](const std::string& target, bool trusted = true) {
        PathStatus status;
        status.kind = Kind::Link;
        status.linkTarget = target;
        status.linkTrusted = trusted;
        return status;
    };
    const auto other = [](Kind kind) {
        PathStatus status;
        status.kind = kind;
        return status;
    };
    struct Case {
        const char* what;
        std::map<std::string, PathStatus> others;
        bool readOnly;
        const char* reason;
    };
    const Case cases[] = {
        {"a folder", {{"out", other(Kind::Folder)}}, false, "it is a folder, not a regular file"},
        {"a device", {{"out", other(Kind::Device)}}, false, "it is a device, not a regular file"},
        {"a pipe", {{"out", other(Kind::Pipe)}}, false, "it is a pipe, not a regular file"},
        {"a socket", {{"out", other(Kind::Socket)}}, false, "it is a socket, not a regular file"},
        {"a link to a device",
         {{"out", link("/dev/null")}, {"/dev/null", other(Kind::Device)}},
         false,
         "it is a link to \"/dev/null\", which leads to a device, not to a regular file"},
        {"a link to standard output, a pipe",
         {{"out", link("/proc/self/fd/1")},
          {"/proc/self/fd/1", link("pipe:[1]")},
          {"pipe:[1]", other(Kind::Pipe)}},
         false,
         "it is a link to \"/proc/self/fd/1\", which leads to a pipe, not to a regular file"},
        {"a link that leads nowhere",
         {{"out", link("gone")}},
         false,
         "it is a link to \"gone\", which leads to no file"},
        {"a link another user made",
         {{"out", link("users")}},
         false,
         "it is a link to \"users\" that another user made"},
        {"a read-only file", {}, true, "it is read-only"},
    };
    for (const Case& c : cases) {
        MemoryFileSystem calls;
        calls.others = c.others;
        // The link is marked untrusted and its target made a regular file, so the refusal can come
        // only from who made the link.
        if (std::string(c.what) == "a link another user made") {
            calls.others.at("out").linkTrusted = false;
            calls.files["users"] = before;
        }
        if (c.readOnly) {
            calls.files["out"] = before;
            calls.readOnly.insert("out");
        }
        // Snapshot to prove the refusal changed no file, including the read-only one.
        const auto filesBefore = calls.files;
        const Result<void> result = replaceFile(calls, "out", after);
        EXPECT_FALSE(result) << c.what;
        EXPECT_EQ(result.reason(), c.reason) << c.what;
        EXPECT_EQ(calls.files, filesBefore) << c.what;
        // rfind with position 0 tests for a "status" prefix; zero other calls means the path was
        // only looked up, never created, opened or renamed.
        EXPECT_EQ(std::count_if(calls.calls.begin(), calls.calls.end(),
                                [](const std::string& call) { return call.rfind("status", 0) != 0; }),
                  0)
            << c.what;
    }
}

// A link to a regular file is followed: the file at its end is replaced in its
// own folder, the new file made beside it, and the link goes on naming it.
TEST(ReplacementThroughALink, ReplacesTheFileAtItsEndInItsOwnFolder) {
    MemoryFileSystem calls;
    PathStatus link;
    link.kind = PathStatus::Kind::Link;
    link.linkTarget = "data/Users.quillet";
    calls.others["Users.quillet"] = link;
    calls.files["data/Users.quillet"] = before;
    const Result<void> result = replaceFile(calls, "Users.quillet", after);
    ASSERT_TRUE(result) << result.reason();
    EXPECT_EQ(calls.files, (std::map<std::string, std::string>{{"data/Users.quillet", after}}));
    EXPECT_EQ(calls.others.at("Users.quillet").linkTarget, "data/Users.quillet");
    // Both ends of the link are looked up first; the new file is created in the target's folder
    // under a random suffix, matched by *, then renamed over the target, and that folder, data, is
    // synced.
    const std::vector<std::string> expected{"status Users.quillet", "status data/Users.quillet",
                                            "create data/Users.quillet.saving-*",
                                            "rename to data/Users.quillet", "sync folder data"};
    EXPECT_EQ(calls.calls, expected);
}

// The rename reaches the disk only when the folder's list of names does.
TEST_F(Replacement, TheFolderIsSyncedAfterTheRename) {
    ASSERT_TRUE(replaceFile(calls, "Users.quillet", after));
    ASSERT_GE(calls.calls.size(), 2u);
    // The sync must follow the rename, so the rename is second to last.
    EXPECT_EQ(calls.calls[calls.calls.size() - 2], "rename to Users.quillet");
    EXPECT_EQ(calls.calls.back(), "sync folder .");
}

TEST(LeftOverSave, IsOnlyTheNameAReplacementGivesItsNewFile) {
    // The one accepted form is the base name, ".saving-" and eight lowercase hex digits.
    EXPECT_TRUE(isLeftOverSave("Users.quillet.saving-0a1b2c3d", "Users.quillet"));
    // Seven or nine digits, uppercase digits, a different or extended base name, and path
    // characters after the suffix are all refused.
    for (const char* name :
         {"Users.quillet", "Users.quillet.saving-0a1b2c3", "Users.quillet.saving-0a1b2c3de",
          "Users.quillet.saving-0A1B2C3D", "Users.quillet.bak.saving-0a1b2c3d",
          "settings.ini.saving-0a1b2c3d", "Users.quillet.saving-../x/y/"})
        EXPECT_FALSE(isLeftOverSave(name, "Users.quillet")) << name;
}

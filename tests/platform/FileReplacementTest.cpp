#include "platform/FileReplacement.h"
#include "support/MemoryFileSystem.h"

#include <gtest/gtest.h>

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
    MemoryFileSystem calls;
};

} // namespace

TEST_F(Replacement, AWholeWriteReplacesTheFileAndLeavesNothingBeside) {
    const ReplacementResult result = replaceFile(calls, "Users.quillet", after);
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(calls.files, (std::map<std::string, std::string>{{"Users.quillet", after}}));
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
        const ReplacementResult result = replaceFile(faulty, "Users.quillet", after);
        EXPECT_FALSE(result.ok) << fault.what;
        EXPECT_EQ(result.error, std::strerror(fault.error)) << fault.what;
        EXPECT_EQ(faulty.files, (std::map<std::string, std::string>{{"Users.quillet", before}}))
            << fault.what;
        EXPECT_TRUE(faulty.allClosed()) << fault.what;
    }
}

TEST_F(Replacement, AnEmptyContentStillGoesThroughTheFlush) {
    calls.failFlush = true;
    EXPECT_FALSE(replaceFile(calls, "Users.quillet", "").ok);
    EXPECT_EQ(calls.files.at("Users.quillet"), before);
}

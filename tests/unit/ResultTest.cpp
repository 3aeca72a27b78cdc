#include "core/base/Result.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace quillet;

TEST(Result, HoldsAValueOrTheReasonWhyThereIsNone) {
    Result<std::string> read = std::string("bytes");
    ASSERT_TRUE(read);
    read.value() += "!";
    EXPECT_EQ(read.value(), "bytes!");
    EXPECT_EQ(read.reason(), "");

    const Result<std::string> failed = Result<std::string>::failure("Permission denied");
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.reason(), "Permission denied");
    // Asking a failure for its value is a fault of the caller, not a value to go on with.
    EXPECT_DEATH((void)failed.value(), "a failure has no value: Permission denied");
}

TEST(Result, AnEmptyValueIsASuccessNotAFailure) {
    // "No file of that name" is an answer: only a reason makes a failure.
    const Result<std::optional<std::string>> missing = std::nullopt;
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing.value().has_value());
    const Result<std::string> empty = std::string();
    EXPECT_TRUE(empty);
    // A failure with no words to it is still a failure.
    EXPECT_FALSE(Result<std::string>::failure(""));
}

TEST(Result, OfNothingTellsOnlyWhetherItWasDone) {
    const Result<void> done;
    EXPECT_TRUE(done);
    EXPECT_EQ(done.reason(), "");
    const Result<void> refused = Result<void>::failure("No space left on device");
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.reason(), "No space left on device");
}

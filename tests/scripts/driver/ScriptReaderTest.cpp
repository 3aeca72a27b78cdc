#include "script/ScriptReader.h"
#include "script/ScriptError.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace quillet::script;
using Words = std::vector<std::string>;

// A quote starts a quoted word only at the word's start, so in C:\x\"y" the quotes stay as
// characters, and a # after the first word is plain text.
TEST(ScriptReader, SplitsWordsAtBlanksAndKeepsQuotedBlanks) {
    const std::pair<const char*, Words> cases[] = {
        {"click Enter", {"click", "Enter"}},
        {"  key\t Text1   A  ", {"key", "Text1", "A"}},
        {R"(set Text1 "Ann Lee")", {"set", "Text1", "Ann Lee"}},
        {R"(set Text1 "a \"b\" \\c")", {"set", "Text1", R"(a "b" \c)"}},
        {R"(set Text1 "")", {"set", "Text1", ""}},
        // Only \" and \\ are escapes; any other backslash stands for itself.
        {R"("a\nb")", {R"(a\nb)"}},
        // Outside quotes every character stands for itself.
        {R"(set Text1 C:\x\"y")", {"set", "Text1", R"(C:\x\"y")"}},
        {"set Text1 #x", {"set", "Text1", "#x"}},
        {"type Text3 \"Zo\xC3\xAB\" 0.1", {"type", "Text3", "Zo\xC3\xAB", "0.1"}},
    };
    for (const auto& [line, words] : cases)
        EXPECT_EQ(splitWords(line), words) << line;
}

// A quote must close and also end its word. The line is refused when the quote is never closed, is
// followed by letters, or is closed only by an escaped quote.
TEST(ScriptReader, RefusesQuotesThatDoNotCloseAWord) {
    for (const char* line : {R"(set Text1 "abc)", R"(set Text1 "abc"def)", R"(set Text1 "abc\")"})
        EXPECT_THROW(splitWords(line), ScriptError) << line;
}

TEST(ScriptReader, SkipsBlankAndCommentLinesAndCountsEveryLine) {
    std::istringstream script("# a comment\n"
                              "\n"
                              "  click Enter\r\n"
                              "\t# an indented comment\n"
                              "   \n"
                              "key Text1 A");
    ScriptReader reader(script);

    const std::optional<ScriptLine> first = reader.next();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->number, 3);
    EXPECT_EQ(first->words, (Words{"click", "Enter"}));

    const std::optional<ScriptLine> second = reader.next();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->number, 6);
    EXPECT_EQ(second->words, (Words{"key", "Text1", "A"}));

    // At the end next() gives nothing, and the count stays at the last line read.
    EXPECT_FALSE(reader.next());
    EXPECT_EQ(reader.lineNumber(), 6);
}

// The count points at the line that failed, so the error can name it.
TEST(ScriptReader, KnowsTheLineOfAWordThatCannotBeRead) {
    std::istringstream script("click Enter\nset Text1 \"open\n");
    ScriptReader reader(script);
    reader.next();
    EXPECT_THROW(reader.next(), ScriptError);
    EXPECT_EQ(reader.lineNumber(), 2);
}

// A line of exactly maximumLineLength bytes is read whole, but one byte more is refused with the
// bound in the message. The count then stays on that long line.
TEST(ScriptReader, RefusesALineLongerThanItsBoundAtThatLine) {
    std::istringstream script("click Enter\n" + std::string(maximumLineLength, 'x') + "\n" +
                              std::string(maximumLineLength + 1, 'y'));
    ScriptReader reader(script);
    reader.next();
    EXPECT_EQ(reader.next()->words.at(0).size(), maximumLineLength);
    try {
        reader.next();
        FAIL() << "a line longer than the bound was read";
    } catch (const ScriptError& error) {
        EXPECT_NE(error.message().find("longer than 65536 bytes"), std::string::npos) << error.message();
    }
    EXPECT_EQ(reader.lineNumber(), 3);
}

// The message keeps its NUL byte and its full length of 24. printableMessage writes NUL as \0,
// writes other control bytes and DEL as \x with two hex digits, and leaves bytes of 0x80 and above
// unchanged.
TEST(ScriptError, KeepsTheWholeMessageAndShowsControlCharactersAsEscapes) {
    const ScriptError error(std::string("unknown command \"cl\0ick\"", 24));
    EXPECT_EQ(error.message().size(), 24u);
    EXPECT_EQ(printableMessage(error.message()), "unknown command \"cl\\0ick\"");
    EXPECT_EQ(printableMessage("a\tb\nc\x7f" "d\xC3\xAB"), "a\\x09b\\x0ac\\x7fd\xC3\xAB");
}

/*
 * Checks how texts are quoted for a transcript, and that each written line gets a newline, with a
 * failed stream raising ScriptError.
 */
#include "script/Transcript.h"
#include "script/ScriptError.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace quillet::script;

TEST(Transcript, QuotesTextsEscapingQuotesBackslashesAndLineBreaks) {
    const std::pair<const char*, const char*> cases[] = {
        {"Quillet", R"("Quillet")"},
        {"", R"("")"},
        {R"(say "hi")", R"("say \"hi\"")"},
        {R"(C:\dir)", R"("C:\\dir")"},
        {"An invalid key.\r\nEntries ignored.", R"("An invalid key.\r\nEntries ignored.")"},
        {"\\r", R"("\\r")"},
    };
    // The last case is a backslash followed by an r, not a line break, so only the backslash is
    // doubled.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(quoted(text), expected) << text;
}

TEST(Transcript, CanLeaveLineBreaksAsTheyAre) {
    // AsTheyAre still escapes quotes and backslashes but lets CR and LF through raw.
    EXPECT_EQ(quoted("a\"b\\c\r\nd", LineBreaks::AsTheyAre), "\"a\\\"b\\\\c\r\nd\"");
}

TEST(Transcript, WritesOneLineAtATime) {
    std::ostringstream out;
    Transcript transcript(out);
    transcript.write("show Form5 \"Quillet\"");
    transcript.write("end");
    EXPECT_EQ(out.str(), "show Form5 \"Quillet\"\nend\n");
}

TEST(Transcript, ALineThatCouldNotBeWrittenStopsTheRun) {
    std::ostringstream out;
    // The stream is failed before the first write, so write must throw rather than drop the line.
    out.setstate(std::ios::badbit);
    Transcript transcript(out);
    EXPECT_THROW(transcript.write("end"), ScriptError);
}

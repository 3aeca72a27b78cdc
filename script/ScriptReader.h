#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet::script {

// One command of a script: its words, the command first.
struct ScriptLine {
    int number = 0;
    std::vector<std::string> words;
};

// The words of one line: separated by blanks; a word in double quotes may hold
// blanks, with \" and \\ standing for a quote and a backslash (any other backslash
// stands for itself). Outside quotes every character stands for itself. Throws
// ScriptError for a quote that is not closed or that runs into the next word.
std::vector<std::string> splitWords(std::string_view line);

// The longest line a script may have, line feed not counted: a script that has
// no line end (such as /dev/zero) is refused instead of filling the memory.
inline constexpr std::size_t maximumLineLength = 65536;

// Reads a script one line at a time, so that commands run as they arrive on a
// pipe. Blank lines and comment lines (first non-blank character '#') are skipped.
class ScriptReader {
public:
    explicit ScriptReader(std::istream& in) : m_in(in) {}

    // The next command, or nothing at the end of the script. Throws ScriptError
    // for a line longer than maximumLineLength and when the script cannot be read.
    std::optional<ScriptLine> next();
    // The number of the line read last, counted from 1; 0 before the first.
    int lineNumber() const { return m_lineNumber; }

private:
    // The next line without its line feed; nothing at the end of the script.
    std::optional<std::string> readLine();

    std::istream& m_in;
    int m_lineNumber = 0;
};

} // namespace quillet::script

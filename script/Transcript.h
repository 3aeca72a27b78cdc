#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace quillet::script {

enum class LineBreaks { Escaped, AsTheyAre };

// The text in double quotes, a quote written \" and a backslash \\; with
// LineBreaks::Escaped also a carriage return \r and a line feed \n.
std::string quoted(std::string_view text, LineBreaks lineBreaks = LineBreaks::Escaped);

// The message for a transcript that could not be written, with the reason when
// the error number (errno) tells it.
std::string transcriptFailure(int error);

// The transcript: one line for each thing the program shows, flushed at once so
// that a reader on a pipe follows the run as it happens.
class Transcript {
public:
    explicit Transcript(std::ostream& out) : m_out(out) {}

    // Throws ScriptError when the line could not be written whole (a full disk).
    void write(std::string_view line);

private:
    std::ostream& m_out;
};

} // namespace quillet::script

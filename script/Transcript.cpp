/*
 * Quotes text for transcript lines and writes each line to the transcript stream, flushed at once.
 * A failed write becomes a ScriptError whose message carries the system's reason when errno holds
 * one.
 */
#include "script/Transcript.h"

#include "script/ScriptError.h"

#include <cerrno>
#include <cstring>

namespace quillet::script {

std::string quoted(std::string_view text, LineBreaks lineBreaks) {
    const bool escapeLineBreaks = lineBreaks == LineBreaks::Escaped;
    std::string result = "\"";
    for (const char c : text) {
        // The quote and the backslash are always escaped; line breaks are escaped only on request.
        if (c == '"' || c == '\\') {
            result += '\\';
            result += c;
        } else if (c == '\r' && escapeLineBreaks) {
            result += "\\r";
        } else if (c == '\n' && escapeLineBreaks) {
            result += "\\n";
        } else {
            result += c;
        }
    }
    return result + '"';
}

void Transcript::write(std::string_view line) {
    // errno is cleared first so a value left by an earlier call is not reported as this failure's
    // reason; if it stays 0, transcriptFailure adds no reason.
    errno = 0;
    m_out << line << '\n' << std::flush;
    if (!m_out)
        throw ScriptError(transcriptFailure(errno));
}

std::string transcriptFailure(int error) {
    std::string message = "the transcript could not be written";
    if (error != 0)
        message += std::string(": ") + std::strerror(error);
    return message;
}

} // namespace quillet::script
